-- Item events with their sub-conditions, and the lucky machines' drop counts.

SCHEMA game
CREATE TABLE ti_ItemEvent (
    ItemEventUID integer PRIMARY KEY, ItemEventType int, OnlyPCBang int DEFAULT 0, InfluenceType tinyint DEFAULT 255,
    ItemNum int, Count int DEFAULT 1, StartTime datetime, EndTime datetime, MemberShip bit DEFAULT 0,
    ReqLevel tinyint DEFAULT 0, NewMember bit DEFAULT 0, UnitKind int DEFAULT 65535, Prefix int DEFAULT 0,
    Suffix int DEFAULT 0, UseLastGameEndDate int DEFAULT 0, LastGameEndDate datetime,
    CheckWithCharacterUID int DEFAULT 0, iLevelMin int DEFAULT 0, iLevelMax int DEFAULT 0,
    LoginCheckNumber int DEFAULT 0, UseFixedPeriod int DEFAULT 0, FixedPeriod_DAY int DEFAULT 0,
    GiveItemAtTime datetime DEFAULT '1899-12-30 00:00:00', ChannelingServerID int DEFAULT 0
);

CREATE TABLE ti_ItemEventSubType (
    ItemEventUID int PRIMARY KEY, UseSubEvent bit, SubParamType1 smallint, SubParamValue1 int,
    SubParamType2 smallint, SubParamValue2 int, SubParamType3 smallint, SubParamValue3 int
);

CREATE TABLE td_LuckyItemDropCount (ServerGroupID int, ItemNum int, DropCount int);
GO

DATA game
INSERT INTO td_LuckyItemDropCount VALUES (10061, 7103503, 14), (10062, 7103503, 9);
GO

FIXTURE game
INSERT INTO ti_ItemEvent (ItemEventUID, ItemEventType, ItemNum, StartTime, EndTime, LastGameEndDate, Prefix, Suffix)
VALUES (1, 2, 7100001, '2020-01-01 00:00:00', '2090-01-01 00:00:00', '2020-01-01 00:00:00', 1, 5001);
INSERT INTO ti_ItemEventSubType VALUES (1, 1, 1, 30, 0, 0, 0, 0);
GO

DEMO game
INSERT INTO ti_ItemEvent (ItemEventUID, ItemEventType, ItemNum, Count, StartTime, EndTime, LastGameEndDate)
SELECT column1, column2, column3, column4, date(ago(86400 * column5)) || ' 00:00:00',
       date(ago(-86400 * column6)) || ' 23:59:59', date(ago(86400 * 90)) || ' 00:00:00'
FROM (VALUES
    (1, 1, 7103501, 3, 60, -30), (2, 1, 7100002, 1, 14, 45), (3, 2, 7101802, 20, 7, 21), (4, 3, 7103301, 1, 30, 60),
    (5, 4, 7101603, 1, 30, 90), (6, 5, 7103202, 1, 3, 11), (7, 7, 7103101, 2, 5, 25), (8, 8, 7103502, 5, 20, 70),
    (9, 9, 7103401, 1, 1, 6));
UPDATE ti_ItemEvent SET Prefix = 1, Suffix = 5001, UseLastGameEndDate = 1, iLevelMin = 20, iLevelMax = 80 WHERE ItemEventUID = 2;
UPDATE ti_ItemEvent SET OnlyPCBang = 1 WHERE ItemEventUID = 3;
UPDATE ti_ItemEvent SET InfluenceType = 4, CheckWithCharacterUID = 1 WHERE ItemEventUID = 4;
UPDATE ti_ItemEvent SET ReqLevel = 60, UnitKind = 3855, Prefix = 4, CheckWithCharacterUID = 1 WHERE ItemEventUID = 5;
UPDATE ti_ItemEvent SET LoginCheckNumber = 7, NewMember = 1 WHERE ItemEventUID = 7;
UPDATE ti_ItemEvent SET GiveItemAtTime = '1899-12-30 20:30:00' WHERE ItemEventUID = 9;
INSERT INTO ti_ItemEventSubType VALUES (3, 1, 1, 60, 2, 7101901, 3, 5), (4, 1, 2, 7102401, 3, 1, 0, 0);
GO

-- Every item event.
PROCEDURE vorn_PROCEDURE_080827_0029
RETURNS ROWS OF ti_ItemEvent
AS
    SELECT * FROM ti_ItemEvent ORDER BY ItemEventUID;
GO

-- The sub-conditions of an item event; no row if it never had any.
PROCEDURE vorn_GetItemEventSubType (@ItemEventUID int)
RETURNS (UseSubEvent bit, SubParamType1 smallint, SubParamValue1 int, SubParamType2 smallint, SubParamValue2 int,
         SubParamType3 smallint, SubParamValue3 int)
AS
    SELECT UseSubEvent, SubParamType1, SubParamValue1, SubParamType2, SubParamValue2, SubParamType3, SubParamValue3
    FROM ti_ItemEventSubType WHERE ItemEventUID = @ItemEventUID;
GO

-- Adds an item event, and returns its key.
PROCEDURE vorn_PROCEDURE_080827_0266 (@Type int, @OnlyPCBang int, @InfluenceType tinyint, @ItemNum int, @Count int,
    @StartTime varchar(30), @EndTime varchar(30), @MemberShip bit, @ReqLevel tinyint, @NewMember bit, @UnitKind int,
    @Prefix int, @Suffix int, @UseLastGameEndDate int, @LastGameEndDate varchar(30),
    @CheckWith int, @LevelMin int, @LevelMax int, @LoginCheckNumber int, @UseFixedPeriod int, @FixedDays int,
    @GiveItemAtTime varchar(30), @ChannelingServerID int)
RETURNS (ItemEventUID int)
AS
    SET @StartTime = convert_to('datetime', @StartTime);
    SET @EndTime = convert_to('datetime', @EndTime);
    SET @LastGameEndDate = convert_to('datetime', @LastGameEndDate);
    SET @GiveItemAtTime = convert_to('datetime', @GiveItemAtTime);
    INSERT INTO ti_ItemEvent VALUES (
        NULL, @Type, @OnlyPCBang, @InfluenceType, @ItemNum, @Count, @StartTime, @EndTime, @MemberShip, @ReqLevel,
        @NewMember, @UnitKind, @Prefix, @Suffix, @UseLastGameEndDate, @LastGameEndDate, @CheckWith, @LevelMin, @LevelMax,
        @LoginCheckNumber, @UseFixedPeriod, @FixedDays, @GiveItemAtTime, @ChannelingServerID);
    SELECT last_insert_rowid() WHERE changes() > 0;
GO

-- Changes an item event.
PROCEDURE vorn_PROCEDURE_080827_0268 (@Type int, @OnlyPCBang int, @InfluenceType tinyint, @ItemNum int, @Count int,
    @StartTime varchar(30), @EndTime varchar(30), @MemberShip bit, @ReqLevel tinyint, @NewMember bit, @UnitKind int,
    @Prefix int, @Suffix int, @UseLastGameEndDate int, @LastGameEndDate varchar(30), @ItemEventUID int,
    @CheckWith int, @LevelMin int, @LevelMax int, @LoginCheckNumber int, @UseFixedPeriod int, @FixedDays int,
    @GiveItemAtTime varchar(30), @ChannelingServerID int)
AS
    SET @StartTime = convert_to('datetime', @StartTime);
    SET @EndTime = convert_to('datetime', @EndTime);
    SET @LastGameEndDate = convert_to('datetime', @LastGameEndDate);
    SET @GiveItemAtTime = convert_to('datetime', @GiveItemAtTime);
    UPDATE ti_ItemEvent SET
        ItemEventType = @Type, OnlyPCBang = @OnlyPCBang, InfluenceType = @InfluenceType, ItemNum = @ItemNum,
        Count = @Count, StartTime = @StartTime, EndTime = @EndTime, MemberShip = @MemberShip, ReqLevel = @ReqLevel,
        NewMember = @NewMember, UnitKind = @UnitKind, Prefix = @Prefix, Suffix = @Suffix,
        UseLastGameEndDate = @UseLastGameEndDate, LastGameEndDate = @LastGameEndDate, CheckWithCharacterUID = @CheckWith,
        iLevelMin = @LevelMin, iLevelMax = @LevelMax, LoginCheckNumber = @LoginCheckNumber,
        UseFixedPeriod = @UseFixedPeriod, FixedPeriod_DAY = @FixedDays, GiveItemAtTime = @GiveItemAtTime,
        ChannelingServerID = @ChannelingServerID
    WHERE ItemEventUID = @ItemEventUID;
GO

-- Removes an item event and its sub-conditions.
PROCEDURE vorn_PROCEDURE_080827_0267 (@ItemEventUID int)
AS
    DELETE FROM ti_ItemEventSubType WHERE ItemEventUID = @ItemEventUID;
    DELETE FROM ti_ItemEvent WHERE ItemEventUID = @ItemEventUID;
GO

-- Sets the sub-conditions of an item event.
PROCEDURE vorn_InsertItemEventSubType (@ItemEventUID int, @UseSubEvent bit, @Type1 smallint, @Value1 int,
    @Type2 smallint, @Value2 int, @Type3 smallint, @Value3 int)
AS
    REPLACE INTO ti_ItemEventSubType VALUES (@ItemEventUID, @UseSubEvent, @Type1, @Value1, @Type2, @Value2, @Type3, @Value3);
GO

-- How many other events of the two types have not ended yet.
PROCEDURE vorn_PROCEDURE_080827_0030 (@ItemEventUID int, @Type1 int, @Type2 int)
RETURNS (EventCount int)
AS
    SELECT count(*) FROM ti_ItemEvent
    WHERE ItemEventUID <> @ItemEventUID AND ItemEventType IN (@Type1, @Type2) AND EndTime > getdate();
GO

-- The item's number, if there is such an item.
PROCEDURE vorn_PROCEDURE_080827_0049 (@ItemNum int)
RETURNS (ItemNum int)
AS
    SELECT ItemNum FROM ti_Item WHERE ItemNum = @ItemNum;
GO

-- Starts the lucky machines' drop counts anew on every server group.
PROCEDURE vorn_Update_LuckyItem_DropCount_AllReset_ByAdminTool
AS
    UPDATE td_LuckyItemDropCount SET DropCount = 0;
GO

-- The same on one server group.
PROCEDURE vorn_Update_LuckyItem_DropCount_ServerGroupIDReset_ByAdminTool (@ServerGroupID int)
AS
    UPDATE td_LuckyItemDropCount SET DropCount = 0 WHERE ServerGroupID = @ServerGroupID;
GO
