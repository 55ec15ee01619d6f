-- The rankings by level, fame and PvP. A game database holds its own rankers and copies of the other services'.

SCHEMA game, ranking
CREATE TABLE td_WrkLevelRanking (
    ServiceUID int, Scope tinyint, ServerGroupID int, ServerGroupName varchar(20), CharacterUID int,
    CharacterName varchar(20), UnitKind int, InfluenceType tinyint, Level tinyint, Experience float,
    LevelUpTime datetime
);
CREATE TABLE td_WrkFameRanking (
    ServiceUID int, Scope tinyint, ServerGroupID int, ServerGroupName varchar(20), CharacterUID int,
    CharacterName varchar(20), UnitKind int, InfluenceType tinyint, Level tinyint, Fame int
);
CREATE TABLE td_WrkPVPRanking (
    ServiceUID int, Scope tinyint, ServerGroupID int, ServerGroupName varchar(20), CharacterUID int,
    CharacterName varchar(20), UnitKind int, InfluenceType tinyint, Level tinyint, Wins int, Losses int, Score int
);
GO

FIXTURE ranking
INSERT INTO td_WrkLevelRanking VALUES
    (2042, 1, 7, 'Meridian-East', -2000000001, '먼하늘', 4096, 2, 110, 91234567890.625, '2024-03-05 07:08:09'),
    (2042, 1, 8, 'Meridian-West', 512, 'NineteenLettersLong', 16, 4, 108, 80000000000.5, '2024-02-29 23:59:59');
GO

DEMO ranking
INSERT INTO td_WrkLevelRanking
SELECT 2042, 1, 7, 'Meridian-East', 9000 + n, pick('Sol', 'Nova', 'Rook', 'Ivo', 'Pax') || pick('rin', 'mar', 'eth') || n,
       pick(1, 16, 256, 4096), pick(2, 4), 110 - n / 3, level_experience(110 - n / 3) + 5000 - n, ago(rnd(3600, 60 * 86400))
FROM numbers WHERE n <= 30;
GO

DATA ranking
INSERT INTO td_WrkFameRanking
SELECT ServiceUID, Scope, ServerGroupID, ServerGroupName, CharacterUID, CharacterName, UnitKind, InfluenceType, Level,
       rnd(3000, 9000)
FROM td_WrkLevelRanking;
INSERT INTO td_WrkPVPRanking
SELECT ServiceUID, Scope, ServerGroupID, ServerGroupName, CharacterUID, CharacterName, UnitKind, InfluenceType, Level,
       3 * Level, Level, 5 * Level
FROM td_WrkLevelRanking;
GO

-- Removes a server group's own level ranking.
PROCEDURE vorn_wrk_delete_selfAllLevelRanking (@ServiceUID int, @ServerGroupID int)
AS
    DELETE FROM td_WrkLevelRanking WHERE ServiceUID = @ServiceUID AND ServerGroupID = @ServerGroupID;
GO

-- Ranks the hundred best characters by level.
PROCEDURE vorn_wrk_arrange_selfAllLevelRanking (@ServiceUID int, @ServerGroupID int, @ServerGroupName varchar(20))
AS
    INSERT INTO td_WrkLevelRanking
    SELECT @ServiceUID, 1, @ServerGroupID, @ServerGroupName, UniqueNumber, CharacterName, UnitKind, InfluenceType,
           Level, Experience, coalesce(LastConnectedTime, getdate())
    FROM td_Character ORDER BY Experience DESC, UniqueNumber LIMIT 100;
GO

-- A service's level rankers.
PROCEDURE vorn_wrk_get_LevelRanking (@ServiceUID int, @Scope tinyint)
RETURNS ROWS OF td_WrkLevelRanking
AS
    SELECT * FROM td_WrkLevelRanking WHERE ServiceUID = @ServiceUID AND Scope = @Scope;
GO

-- Removes the other services' level rankers.
PROCEDURE vorn_wrk_delete_otherAllLevelRanking (@ServiceUID int)
AS
    DELETE FROM td_WrkLevelRanking WHERE ServiceUID <> @ServiceUID;
GO

-- Adds a level ranker to the game's database.
PROCEDURE vorn_wrk_insert_LevelRanker (
    @ServiceUID int, @Scope tinyint, @ServerGroupID int, @ServerGroupName varchar(20), @CharacterUID int,
    @CharacterName varchar(20), @UnitKind int, @InfluenceType tinyint, @Level tinyint, @Experience float,
    @LevelUpTime varchar(30))
AS
    SET @LevelUpTime = convert_to('datetime', @LevelUpTime);
    INSERT INTO td_WrkLevelRanking VALUES (
        @ServiceUID, @Scope, @ServerGroupID, @ServerGroupName, @CharacterUID, @CharacterName, @UnitKind, @InfluenceType,
        @Level, @Experience, @LevelUpTime);
GO

-- Removes a service's level rankers from the world ranking.
PROCEDURE vorn_wrkR_delete_LevelRankingList_from_WRankingServer (@ServiceUID int) ON ranking
AS
    DELETE FROM td_WrkLevelRanking WHERE ServiceUID = @ServiceUID;
GO

-- Adds a level ranker to the world ranking.
PROCEDURE vorn_wrkR_insert_LevelRanker_to_WRankingServer (
    @ServiceUID int, @Scope tinyint, @ServerGroupID int, @ServerGroupName varchar(20), @CharacterUID int,
    @CharacterName varchar(20), @UnitKind int, @InfluenceType tinyint, @Level tinyint, @Experience float,
    @LevelUpTime varchar(30)) ON ranking
AS
    SET @LevelUpTime = convert_to('datetime', @LevelUpTime);
    INSERT INTO td_WrkLevelRanking VALUES (
        @ServiceUID, @Scope, @ServerGroupID, @ServerGroupName, @CharacterUID, @CharacterName, @UnitKind, @InfluenceType,
        @Level, @Experience, @LevelUpTime);
GO

-- Every service's level rankers.
PROCEDURE vorn_wrkR_get_LevelRanking_from_WRankingServer () ON ranking
RETURNS ROWS OF td_WrkLevelRanking
AS
    SELECT * FROM td_WrkLevelRanking;
GO

-- Removes a server group's own fame ranking.
PROCEDURE vorn_wrk_delete_selfAllFameRanking (@ServiceUID int, @ServerGroupID int)
AS
    DELETE FROM td_WrkFameRanking WHERE ServiceUID = @ServiceUID AND ServerGroupID = @ServerGroupID;
GO

-- Ranks the hundred best characters by fame.
PROCEDURE vorn_wrk_arrange_selfAllFameRanking (@ServiceUID int, @ServerGroupID int, @ServerGroupName varchar(20))
AS
    INSERT INTO td_WrkFameRanking
    SELECT @ServiceUID, 1, @ServerGroupID, @ServerGroupName, UniqueNumber, CharacterName, UnitKind, InfluenceType,
           Level, Propensity
    FROM td_Character ORDER BY Propensity DESC, UniqueNumber LIMIT 100;
GO

-- A service's fame rankers.
PROCEDURE vorn_wrk_get_FameRanking (@ServiceUID int, @Scope tinyint)
RETURNS ROWS OF td_WrkFameRanking
AS
    SELECT * FROM td_WrkFameRanking WHERE ServiceUID = @ServiceUID AND Scope = @Scope;
GO

-- Removes the other services' fame rankers.
PROCEDURE vorn_wrk_delete_otherAllFameRanking (@ServiceUID int)
AS
    DELETE FROM td_WrkFameRanking WHERE ServiceUID <> @ServiceUID;
GO

-- Adds a fame ranker to the game's database.
PROCEDURE vorn_wrk_insert_FameRanker (
    @ServiceUID int, @Scope tinyint, @ServerGroupID int, @ServerGroupName varchar(20), @CharacterUID int,
    @CharacterName varchar(20), @UnitKind int, @InfluenceType tinyint, @Level tinyint, @Fame int)
AS
    INSERT INTO td_WrkFameRanking VALUES (
        @ServiceUID, @Scope, @ServerGroupID, @ServerGroupName, @CharacterUID, @CharacterName, @UnitKind, @InfluenceType,
        @Level, @Fame);
GO

-- Removes a service's fame rankers from the world ranking.
PROCEDURE vorn_wrkR_delete_FameRankingList_from_WRankingServer (@ServiceUID int) ON ranking
AS
    DELETE FROM td_WrkFameRanking WHERE ServiceUID = @ServiceUID;
GO

-- Adds a fame ranker to the world ranking.
PROCEDURE vorn_wrkR_insert_FameRanker_to_WRankingServer (
    @ServiceUID int, @Scope tinyint, @ServerGroupID int, @ServerGroupName varchar(20), @CharacterUID int,
    @CharacterName varchar(20), @UnitKind int, @InfluenceType tinyint, @Level tinyint, @Fame int) ON ranking
AS
    INSERT INTO td_WrkFameRanking VALUES (
        @ServiceUID, @Scope, @ServerGroupID, @ServerGroupName, @CharacterUID, @CharacterName, @UnitKind, @InfluenceType,
        @Level, @Fame);
GO

-- Every service's fame rankers.
PROCEDURE vorn_wrkR_get_FameRanking_from_WRankingServer () ON ranking
RETURNS ROWS OF td_WrkFameRanking
AS
    SELECT * FROM td_WrkFameRanking;
GO

-- Removes a server group's own PvP ranking.
PROCEDURE vorn_wrk_delete_selfAllPVPRanking (@ServiceUID int, @ServerGroupID int)
AS
    DELETE FROM td_WrkPVPRanking WHERE ServiceUID = @ServiceUID AND ServerGroupID = @ServerGroupID;
GO

-- Ranks the hundred best characters by PvP.
PROCEDURE vorn_wrk_arrange_selfAllPVPRanking (@ServiceUID int, @ServerGroupID int, @ServerGroupName varchar(20))
AS
    INSERT INTO td_WrkPVPRanking
    SELECT @ServiceUID, 1, @ServerGroupID, @ServerGroupName, UniqueNumber, CharacterName, UnitKind, InfluenceType,
           Level, PvPWin, PvPLose, 2 * PvPWin - PvPLose
    FROM td_Character ORDER BY 2 * PvPWin - PvPLose DESC, UniqueNumber LIMIT 100;
GO

-- A service's PvP rankers.
PROCEDURE vorn_wrk_get_PVPRanking (@ServiceUID int, @Scope tinyint)
RETURNS ROWS OF td_WrkPVPRanking
AS
    SELECT * FROM td_WrkPVPRanking WHERE ServiceUID = @ServiceUID AND Scope = @Scope;
GO

-- Removes the other services' PvP rankers.
PROCEDURE vorn_wrk_delete_otherAllPVPRanking (@ServiceUID int)
AS
    DELETE FROM td_WrkPVPRanking WHERE ServiceUID <> @ServiceUID;
GO

-- Adds a PvP ranker to the game's database.
PROCEDURE vorn_wrk_insert_PVPRanker (
    @ServiceUID int, @Scope tinyint, @ServerGroupID int, @ServerGroupName varchar(20), @CharacterUID int,
    @CharacterName varchar(20), @UnitKind int, @InfluenceType tinyint, @Level tinyint, @Wins int, @Losses int,
    @Score int)
AS
    INSERT INTO td_WrkPVPRanking VALUES (
        @ServiceUID, @Scope, @ServerGroupID, @ServerGroupName, @CharacterUID, @CharacterName, @UnitKind, @InfluenceType,
        @Level, @Wins, @Losses, @Score);
GO

-- Removes a service's PvP rankers from the world ranking.
PROCEDURE vorn_wrkR_delete_PVPRankingList_from_WRankingServer (@ServiceUID int) ON ranking
AS
    DELETE FROM td_WrkPVPRanking WHERE ServiceUID = @ServiceUID;
GO

-- Adds a PvP ranker to the world ranking.
PROCEDURE vorn_wrkR_insert_PVPRanker_to_WRankingServer (
    @ServiceUID int, @Scope tinyint, @ServerGroupID int, @ServerGroupName varchar(20), @CharacterUID int,
    @CharacterName varchar(20), @UnitKind int, @InfluenceType tinyint, @Level tinyint, @Wins int, @Losses int,
    @Score int) ON ranking
AS
    INSERT INTO td_WrkPVPRanking VALUES (
        @ServiceUID, @Scope, @ServerGroupID, @ServerGroupName, @CharacterUID, @CharacterName, @UnitKind, @InfluenceType,
        @Level, @Wins, @Losses, @Score);
GO

-- Every service's PvP rankers.
PROCEDURE vorn_wrkR_get_PVPRanking_from_WRankingServer () ON ranking
RETURNS ROWS OF td_WrkPVPRanking
AS
    SELECT * FROM td_WrkPVPRanking;
GO
