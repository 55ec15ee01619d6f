-- Monthly armor events, and the items that they are made of. An armor's skill level is its item's Column14.

SCHEMA game
CREATE TABLE ti_MonthlyArmorEvent (
    EventNum integer PRIMARY KEY, StartTime datetime, EndTime datetime, ArmorItemNum int, ArmorExtraNum int,
    OptionItemNum int, OptionDays int
);
GO

DATA account
-- Effect 194 marks an armor that can take part, and 391 one that takes only the options with effect 601.
INSERT INTO ti_Item (ItemNum, Kind, ItemName, ReqUnitKind, Column14, Column49, DesParameter1, DesParameter2) VALUES
    (7310001, 16, 'Aurora Veil', 1, 20, 9101, 194, 0), (7310002, 16, 'Basalt Guard', 256, 45, 9102, 194, 0),
    (7310003, 16, 'Aurora Crown', 15, 70, 9103, 194, 391);

INSERT INTO ti_Item (ItemNum, Kind, ItemName, ReqUnitKind, DesParameter1) VALUES
    (7311001, 20, 'Hull Blessing', -1, 600), (7311002, 20, 'Siege Blessing', 3840, 602),
    (7311003, 20, 'Crown Blessing', -1, 601), (7311004, 20, 'Bomber Blessing', 2, 602);
GO

DEMO account
INSERT INTO ti_Item (ItemNum, Kind, ItemName, ReqUnitKind, Column14, Column49, DesParameter1, DesParameter2)
SELECT 7310003 + column1, 16, column2, column3, column4, 9103 + column1, 194, column5 FROM (VALUES
    (1, 'Meadow Mantle', 240, 25, 0), (2, 'Squall Plating', -4096, 32, 0), (3, 'Harvest Mantle', 240, 54, 0),
    (4, 'Glacier Guard', 3840, 62, 0), (5, 'Zephyr Plating', -4096, 78, 0), (6, 'Solstice Crown', -4096, 90, 391),
    (7, 'Ember Veil', 15, 84, 0));

INSERT INTO ti_Item (ItemNum, Kind, ItemName, ReqUnitKind, DesParameter1) VALUES
    (7311005, 20, 'Medic Blessing', 240, 602), (7311006, 20, 'Ace Blessing', -4096, 602);
GO

DATA account
-- The same effect makes each of them a shape, which the item editor offers for other armors.
UPDATE ti_Item SET ReqItemKind = 16, ShapeNumber = ItemNum WHERE Kind = 16 AND DesParameter1 = 194;
GO

FIXTURE game
INSERT INTO ti_MonthlyArmorEvent VALUES (1, '2020-03-01 06:00:00', '2020-03-20 18:59:59', 7310002, 9102, 7311002, 25);
GO

DEMO game
INSERT INTO ti_MonthlyArmorEvent
SELECT NULL, date(ago(86400 * column1)) || ' 00:00:00', date(ago(86400 * (column1 - 29))) || ' 23:59:59',
       7310000 + column2, 9100 + column2, 7311000 + column3, column4
FROM (VALUES (42, 2, 2, 30), (12, 6, 5, 45), (12, 9, 3, 30), (-18, 8, 6, 60));
GO

-- Every monthly armor event, with the names of its two items.
PROCEDURE vorn_GetMonthlyArmorEventByTool
RETURNS (EventNum int, StartTime datetime, EndTime datetime, ArmorItemNum int, ArmorExtraNum int, OptionItemNum int,
         ArmorName varchar(40), OptionName varchar(40), OptionDays int)
AS
    SELECT EventNum, StartTime, EndTime, ArmorItemNum, ArmorExtraNum, OptionItemNum, a.ItemName, o.ItemName, OptionDays
    FROM ti_MonthlyArmorEvent
    LEFT JOIN ti_Item a ON a.ItemNum = ArmorItemNum
    LEFT JOIN ti_Item o ON o.ItemNum = OptionItemNum
    ORDER BY EventNum;
GO

-- The armors that have the effect, from a skill level up.
PROCEDURE vorn_GetMonthlyArmorList (@Effect int, @MinSkillLevel tinyint)
RETURNS (SkillLevel tinyint, ItemIndex int, ArmorExtraNum int, ArmorName varchar(40), UnitKindMask int)
AS
    SELECT Column14, ItemNum, Column49, ItemName, ReqUnitKind & 65535 FROM ti_Item
    WHERE Kind = 16 AND @Effect IN (DesParameter1, DesParameter2) AND Column14 >= @MinSkillLevel
    ORDER BY Column14, ItemNum;
GO

-- The items that have one of the three effects.
PROCEDURE vorn_GetMonthlyOptionList (@Effect1 int, @Effect2 int, @Effect3 int)
RETURNS (OptionItemNum int, OptionName varchar(40), UnitKindMask int)
AS
    SELECT ItemNum, ItemName, ReqUnitKind & 65535 FROM ti_Item
    WHERE DesParameter1 IN (@Effect1, @Effect2, @Effect3) ORDER BY ItemNum;
GO

-- Adds an event (number 0) or changes one. Returns 0 if there is no event of that number.
PROCEDURE vorn_InsertMonthlyArmorEvent (@EventNum int, @StartTime varchar(30), @EndTime varchar(30), @ArmorItemNum int,
    @ArmorExtraNum int, @OptionItemNum int, @OptionDays int)
RETURNS (Stored int)
AS
    SET @StartTime = convert_to('datetime', @StartTime);
    SET @EndTime = convert_to('datetime', @EndTime);
    SET @Stored = SELECT @EventNum = 0 OR EXISTS (SELECT 1 FROM ti_MonthlyArmorEvent WHERE EventNum = @EventNum);
    IF (@Stored) REPLACE INTO ti_MonthlyArmorEvent
        VALUES (nullif(@EventNum, 0), @StartTime, @EndTime, @ArmorItemNum, @ArmorExtraNum, @OptionItemNum, @OptionDays);
    SELECT @Stored;
GO

-- Removes an event.
PROCEDURE vorn_DeleteMonthlyArmorEvent (@EventNum int)
AS
    DELETE FROM ti_MonthlyArmorEvent WHERE EventNum = @EventNum;
GO
