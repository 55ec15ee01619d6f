-- Happy hours. DayOfWeek 0 to 6 is a weekly event, 7 the period of an influence, and 8 the event of the PC rooms.

SCHEMA game
CREATE TABLE ti_HappyHourEvent (
    EventUID integer PRIMARY KEY, ServerGroupID int DEFAULT 0, DayOfWeek int, StartTime datetime, EndTime datetime,
    EXPRate real DEFAULT 0, SPIRate real DEFAULT 0, EXPRepairRate real DEFAULT 0, DropItemRate real DEFAULT 0,
    DropRareItemRate real DEFAULT 0, WarPointRate real DEFAULT 0,
    InfluenceType tinyint DEFAULT 255, MinLevel int DEFAULT 0, MaxLevel int DEFAULT 0,
    HPRecoveryRate real DEFAULT 0, DPRecoveryRate real DEFAULT 0, SPRecoveryRate real DEFAULT 0,
    WeaponEnchantRate real DEFAULT 0, ArmorEnchantRate real DEFAULT 0, EtcEnchantRate real DEFAULT 0,
    SPIDiscountRate real DEFAULT 0, WPDiscountRate real DEFAULT 0
);
GO

FIXTURE game
INSERT INTO ti_HappyHourEvent (EventUID, ServerGroupID, DayOfWeek, StartTime, EndTime, InfluenceType, MinLevel, MaxLevel, EXPRate) VALUES
    (1, 10061, 6, '2020-01-04 10:00:00', '2020-01-04 12:00:00', 2, 1, 115, 1),
    (2, 0, 7, '2020-01-01 00:00:00', '2020-12-31 23:59:00', 2, 0, 0, 0);
GO

DEMO game
INSERT INTO ti_HappyHourEvent (ServerGroupID, DayOfWeek, StartTime, EndTime, InfluenceType, MinLevel, MaxLevel, EXPRate,
                               SPIRate, DropItemRate, DropRareItemRate, WarPointRate, WeaponEnchantRate, SPIDiscountRate)
SELECT column1, column2, date(ago(86400 * 20)) || ' ' || column3 || ':00', date(ago(86400 * 20)) || ' ' || column4 || ':00',
       column5, column6, column7, column8, column9, column10, column11, column12, column13, column14
FROM (VALUES
    (0, 0, '14:00', '18:00', 255, 1, 115, 1, 1, 0.5, 0.5, 0, 0, 0),
    (0, 1, '19:00', '21:00', 1, 1, 30, 3, 1, 0, 0, 0, 0, 0.2),
    (10061, 3, '20:00', '22:00', 2, 40, 115, 0.5, 0, 0, 0, 1, 0, 0),
    (10062, 3, '20:00', '22:00', 4, 40, 115, 0.5, 0, 0, 0, 1.5, 0, 0),
    (0, 5, '18:00', '23:30', 255, 1, 115, 0, 0, 1, 1, 0, 0.1, 0),
    (0, 6, '10:00', '13:00', 255, 1, 115, 2, 0.5, 0, 0, 0, 0, 0),
    (0, 6, '19:00', '23:00', 255, 60, 115, 1, 1, 1, 2, 0.5, 0, 0.1));

INSERT INTO ti_HappyHourEvent (DayOfWeek, InfluenceType, StartTime, EndTime)
SELECT 7, column1, date(ago(86400 * 20)) || ' 00:00:00', date(ago(-86400 * column2)) || ' 23:59:00'
FROM (VALUES (1, 70), (2, 25), (4, 25), (255, 40));

INSERT INTO ti_HappyHourEvent (DayOfWeek, StartTime, EndTime, EXPRate, SPIRate, DropItemRate, HPRecoveryRate, WPDiscountRate)
VALUES (8, date(ago(86400 * 9)) || ' 06:00:00', date(ago(-86400 * 50)) || ' 06:00:00', 0.5, 0.3, 0.2, 1, 0.1);
GO

-- Every happy-hour row.
PROCEDURE vorn_PROCEDURE_080827_0025
RETURNS ROWS OF ti_HappyHourEvent
AS
    SELECT * FROM ti_HappyHourEvent ORDER BY DayOfWeek, time(StartTime), EventUID;
GO

-- Adds a weekly happy hour.
PROCEDURE vorn_PROCEDURE_080827_0026 (@ServerGroupID int, @DayOfWeek int, @StartTime varchar(30), @EndTime varchar(30),
    @EXP real, @SPI real, @EXPRepair real, @DropItem real, @DropRareItem real, @WarPoint real,
    @InfluenceType tinyint, @MinLevel int, @MaxLevel int,
    @HP real, @DP real, @SP real, @Weapon real, @Armor real, @Etc real, @SPIDiscount real, @WPDiscount real)
AS
    SET @StartTime = convert_to('datetime', @StartTime);
    SET @EndTime = convert_to('datetime', @EndTime);
    INSERT INTO ti_HappyHourEvent VALUES (
        NULL, @ServerGroupID, @DayOfWeek, @StartTime, @EndTime, @EXP, @SPI, @EXPRepair, @DropItem, @DropRareItem, @WarPoint,
        @InfluenceType, @MinLevel, @MaxLevel, @HP, @DP, @SP, @Weapon, @Armor, @Etc, @SPIDiscount, @WPDiscount);
GO

-- Changes a weekly happy hour.
PROCEDURE vorn_PROCEDURE_080827_0027 (@ServerGroupID int, @DayOfWeek int, @StartTime varchar(30), @EndTime varchar(30),
    @EXP real, @SPI real, @EXPRepair real, @DropItem real, @DropRareItem real, @WarPoint real,
    @InfluenceType tinyint, @MinLevel int, @MaxLevel int, @EventUID int,
    @HP real, @DP real, @SP real, @Weapon real, @Armor real, @Etc real, @SPIDiscount real, @WPDiscount real)
AS
    SET @StartTime = convert_to('datetime', @StartTime);
    SET @EndTime = convert_to('datetime', @EndTime);
    UPDATE ti_HappyHourEvent SET
        ServerGroupID = @ServerGroupID, DayOfWeek = @DayOfWeek, StartTime = @StartTime, EndTime = @EndTime,
        EXPRate = @EXP, SPIRate = @SPI, EXPRepairRate = @EXPRepair, DropItemRate = @DropItem,
        DropRareItemRate = @DropRareItem, WarPointRate = @WarPoint,
        InfluenceType = @InfluenceType, MinLevel = @MinLevel, MaxLevel = @MaxLevel,
        HPRecoveryRate = @HP, DPRecoveryRate = @DP, SPRecoveryRate = @SP, WeaponEnchantRate = @Weapon,
        ArmorEnchantRate = @Armor, EtcEnchantRate = @Etc, SPIDiscountRate = @SPIDiscount, WPDiscountRate = @WPDiscount
    WHERE EventUID = @EventUID;
GO

-- Removes a happy-hour row.
PROCEDURE vorn_PROCEDURE_080827_0261 (@EventUID int)
AS
    DELETE FROM ti_HappyHourEvent WHERE EventUID = @EventUID;
GO

-- Sets the period in which an influence has its happy hours.
PROCEDURE vorn_PROCEDURE_080827_0028 (@DayOfWeek int, @InfluenceType tinyint, @StartTime varchar(30), @EndTime varchar(30))
AS
    SET @StartTime = convert_to('datetime', @StartTime);
    SET @EndTime = convert_to('datetime', @EndTime);
    SET @EventUID = SELECT EventUID FROM ti_HappyHourEvent WHERE DayOfWeek = @DayOfWeek AND InfluenceType = @InfluenceType;
    REPLACE INTO ti_HappyHourEvent (EventUID, DayOfWeek, InfluenceType, StartTime, EndTime)
    VALUES (@EventUID, @DayOfWeek, @InfluenceType, @StartTime, @EndTime);
GO

-- Adds the event of the PC rooms.
PROCEDURE vorn_PROCEDURE_080827_0264 (@DayOfWeek int, @StartTime varchar(30), @EndTime varchar(30),
    @EXP real, @SPI real, @EXPRepair real, @DropItem real, @DropRareItem real, @WarPoint real,
    @HP real, @DP real, @SP real, @Weapon real, @Armor real, @Etc real, @SPIDiscount real, @WPDiscount real)
AS
    SET @StartTime = convert_to('datetime', @StartTime);
    SET @EndTime = convert_to('datetime', @EndTime);
    INSERT INTO ti_HappyHourEvent VALUES (
        NULL, 0, @DayOfWeek, @StartTime, @EndTime, @EXP, @SPI, @EXPRepair, @DropItem, @DropRareItem, @WarPoint,
        255, 0, 0, @HP, @DP, @SP, @Weapon, @Armor, @Etc, @SPIDiscount, @WPDiscount);
GO

-- Changes the event of the PC rooms.
PROCEDURE vorn_PROCEDURE_080827_0265 (@StartTime varchar(30), @EndTime varchar(30),
    @EXP real, @SPI real, @EXPRepair real, @DropItem real, @DropRareItem real, @WarPoint real, @EventUID int,
    @HP real, @DP real, @SP real, @Weapon real, @Armor real, @Etc real, @SPIDiscount real, @WPDiscount real)
AS
    SET @StartTime = convert_to('datetime', @StartTime);
    SET @EndTime = convert_to('datetime', @EndTime);
    UPDATE ti_HappyHourEvent SET
        StartTime = @StartTime, EndTime = @EndTime, EXPRate = @EXP, SPIRate = @SPI, EXPRepairRate = @EXPRepair,
        DropItemRate = @DropItem, DropRareItemRate = @DropRareItem, WarPointRate = @WarPoint,
        HPRecoveryRate = @HP, DPRecoveryRate = @DP, SPRecoveryRate = @SP, WeaponEnchantRate = @Weapon,
        ArmorEnchantRate = @Armor, EtcEnchantRate = @Etc, SPIDiscountRate = @SPIDiscount, WPDiscountRate = @WPDiscount
    WHERE EventUID = @EventUID;
GO
