-- Strategy points, and when they are summoned.

SCHEMA game
-- MapInfluence 1000 to 1999 is CRU's, and any other OSN's.
CREATE TABLE ti_StrategyPointMap (MapIndex int PRIMARY KEY, MapName varchar(40), MapInfluence smallint);
CREATE TABLE td_StrategyPointSummonTime (
    DayOfWeek tinyint PRIMARY KEY, StartTime datetime, EndTime datetime, CRUCount tinyint, OSNCount tinyint
);
CREATE TABLE td_StrategyPointSummonInfo (
    MapIndex int PRIMARY KEY, SummonFlag tinyint DEFAULT 0, SummonTime datetime, SummonState tinyint DEFAULT 0
);
GO

DATA game
INSERT INTO ti_StrategyPointMap
VALUES (3002, 'Amber Flats', 1000), (3003, 'Kiln Valley', 1999), (3017, 'Frost Shelf', 2000), (3024, 'Heron Marsh', 999);
INSERT INTO td_StrategyPointSummonTime
SELECT n - 1, iif(n IN (1, 7), '1900-01-01 14:00:00', '1900-01-01 19:00:00'), '1900-01-01 23:00:00', 2, 2
FROM numbers WHERE n <= 7;
GO

FIXTURE game
INSERT INTO td_StrategyPointSummonInfo
VALUES (3002, 1, '2024-06-05 19:20:00', 1), (3003, 0, NULL, 0), (3017, 1, '2024-06-05 22:10:00', 1);
GO

DEMO game
INSERT INTO ti_StrategyPointMap VALUES (3005, 'Copper Steps', 1001), (3008, 'Lantern Coast', 1002),
    (3011, '바람의 언덕', 1003), (3026, 'Salt Basin', 2001), (3029, 'Thunder Gap', 2002), (3031, 'Glass Dunes', 2003);
INSERT INTO td_StrategyPointSummonInfo (MapIndex) SELECT MapIndex FROM ti_StrategyPointMap;
UPDATE td_StrategyPointSummonInfo SET SummonFlag = 1, SummonState = 1, SummonTime = date(getdate()) || column2
FROM (VALUES (3003, ' 19:12:40'), (3026, ' 20:21:05'), (3017, ' 21:03:51'), (3008, ' 22:27:18')) WHERE MapIndex = column1;
GO

-- The maps that have a strategy point.
PROCEDURE vorn_LoadRenewalStrategyPointMapInfluenceInfo ()
RETURNS ROWS OF ti_StrategyPointMap
AS
    SELECT * FROM ti_StrategyPointMap ORDER BY MapIndex;
GO

-- Each weekday's window and counts; day 0 is Sunday.
PROCEDURE vorn_LoadRenewalStrategyPointSummonTime ()
RETURNS ROWS OF td_StrategyPointSummonTime
AS
    SELECT * FROM td_StrategyPointSummonTime ORDER BY DayOfWeek;
GO

-- The planned summons.
PROCEDURE vorn_LoadAllStrategyPointSummonInfo ()
RETURNS ROWS OF td_StrategyPointSummonInfo
AS
    SELECT * FROM td_StrategyPointSummonInfo ORDER BY MapIndex;
GO

-- Sets a weekday's window and counts.
PROCEDURE vorn_UpdateRenewalStrategyPointSummonTime (@DayOfWeek tinyint, @Start varchar(30), @End varchar(30),
    @CRUCount tinyint, @OSNCount tinyint)
AS
    SET @Start = convert_to('datetime', @Start);
    SET @End = convert_to('datetime', @End);
    REPLACE INTO td_StrategyPointSummonTime VALUES (@DayOfWeek, @Start, @End, @CRUCount, @OSNCount);
GO

-- Sets a map's summon. A time of nothing but zeros is none.
PROCEDURE vorn_UpdateRenewalStrategyPointSummonInfo (@MapIndex smallint, @SummonFlag tinyint, @SummonTime varchar(30),
    @SummonState tinyint)
AS
    REPLACE INTO td_StrategyPointSummonInfo
    VALUES (@MapIndex & 65535, @SummonFlag, convert_to('datetime', nullif(@SummonTime, '00000000 00:00:00.000')), @SummonState);
GO
