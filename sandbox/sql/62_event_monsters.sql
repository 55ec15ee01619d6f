-- The monsters that are summoned during events.

SCHEMA game
CREATE TABLE td_EventMonster (
    EventMonsterUID integer PRIMARY KEY, ServerGroupID int, StartTime datetime, EndTime datetime, MapIndex smallint,
    ReqMinLevel tinyint, ReqMaxLevel tinyint, ExceptMonster int, MonsterNum int, MonsterCount int, DelayTime smallint,
    Probability smallint
);
GO

FIXTURE game
INSERT INTO td_EventMonster VALUES (1, 0, '2020-01-01 00:00:00', '2020-02-01 00:00:00', 0, 0, 0, 7, 2000100, 1, 10, 500);
GO

DEMO game
INSERT INTO td_EventMonster
SELECT NULL, column1, date(ago(86400 * column2)) || ' 10:00:00', date(ago(-86400 * column3)) || ' 22:00:00', column4,
       column5, column6, column7, column8, column9, column10, column11
FROM (VALUES
    (0, 40, -26, 0, 0, 0, 7, 2000100, 5, 10, 800), (0, 6, 8, 0, 20, 60, 7, 2000400, 2, 30, 250),
    (10061, 2, 12, 3002, 70, 115, 3, 2000600, 1, 120, 50), (10062, 2, 12, 3002, 70, 115, 3, 2000800, 1, 120, 50),
    (0, -10, 13, 3005, 90, 115, 1, 2000900, 1, 600, 5));
GO

-- Every event monster.
PROCEDURE vorn_PROCEDURE_080827_0073
RETURNS ROWS OF td_EventMonster
AS
    SELECT * FROM td_EventMonster ORDER BY EventMonsterUID;
GO

-- Adds an event monster.
PROCEDURE vorn_PROCEDURE_080827_0051 (@ServerGroupID int, @StartTime varchar(30), @EndTime varchar(30), @MapIndex smallint,
    @MinLevel tinyint, @MaxLevel tinyint, @ExceptMonster int, @MonsterNum int, @Count int, @Delay int, @Probability int)
AS
    SET @StartTime = convert_to('datetime', @StartTime);
    SET @EndTime = convert_to('datetime', @EndTime);
    INSERT INTO td_EventMonster VALUES (NULL, @ServerGroupID, @StartTime, @EndTime, @MapIndex, @MinLevel, @MaxLevel,
                                        @ExceptMonster, @MonsterNum, @Count, @Delay, @Probability);
GO

-- Changes an event monster.
PROCEDURE vorn_PROCEDURE_080827_0052 (@ServerGroupID int, @StartTime varchar(30), @EndTime varchar(30), @MapIndex smallint,
    @MinLevel tinyint, @MaxLevel tinyint, @ExceptMonster int, @MonsterNum int, @Count int, @Delay int, @Probability int,
    @EventMonsterUID int)
AS
    SET @StartTime = convert_to('datetime', @StartTime);
    SET @EndTime = convert_to('datetime', @EndTime);
    UPDATE td_EventMonster SET
        ServerGroupID = @ServerGroupID, StartTime = @StartTime, EndTime = @EndTime, MapIndex = @MapIndex,
        ReqMinLevel = @MinLevel, ReqMaxLevel = @MaxLevel, ExceptMonster = @ExceptMonster, MonsterNum = @MonsterNum,
        MonsterCount = @Count, DelayTime = @Delay, Probability = @Probability
    WHERE EventMonsterUID = @EventMonsterUID;
GO

-- Removes an event monster.
PROCEDURE vorn_PROCEDURE_080827_0053 (@EventMonsterUID int)
AS
    DELETE FROM td_EventMonster WHERE EventMonsterUID = @EventMonsterUID;
GO
