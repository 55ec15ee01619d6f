-- The state of the nation war, its reset, and the influence rates.

SCHEMA game
CREATE TABLE td_InfluenceWar (
    InfluenceType tinyint PRIMARY KEY, ServerGroupID int, WartimeStage tinyint DEFAULT 0,
    ContributionPoint int DEFAULT 0, ConsecutiveVictories int DEFAULT 0
);
CREATE TABLE td_StrategyPointLevel (Level tinyint, LevelRange tinyint);
-- The items in td_Store that came with a leader's office.
CREATE TABLE td_LeaderItem (ItemUniqueNumber bigint PRIMARY KEY);
-- Whom a city's leader allows to warp to its outpost.
CREATE TABLE td_WarpableUser (MapIndex int, CharacterUniqueNumber int);
-- The guild that rules a city; none where the nation's leader does.
CREATE TABLE td_CityLeader (MapIndex int PRIMARY KEY, InfluenceType tinyint, GuildUniqueNumber int DEFAULT 0);
CREATE TABLE td_MothershipWarResult (AttackInfluence tinyint, WinInfluence tinyint, EndTime datetime);
CREATE TABLE td_StrategyPointWarResult (MapIndex int, WinInfluence tinyint, EndTime datetime);

-- The levels 0 to 0 stand for all.
CREATE TABLE td_InfluenceRate (
    MinLevel tinyint, MaxLevel tinyint, AllowablePercent int, UpdateDate datetime, NormalUsers int DEFAULT 0,
    CRUUsers int DEFAULT 0, OSNUsers int DEFAULT 0, PRIMARY KEY (MinLevel, MaxLevel)
);
GO

DATA game
INSERT INTO td_InfluenceWar
VALUES (2, 10060 + database_number(), 3, 184250, 2), (4, 10060 + database_number(), 2, 171900, 0);
INSERT INTO td_StrategyPointLevel VALUES (91, 5);
INSERT INTO td_WarpableUser VALUES (2001, 104);
INSERT INTO td_CityLeader VALUES (2001, 2, 1), (2002, 4, 0);
INSERT INTO td_MothershipWarResult VALUES (2, 2, ago(12 * 86400)), (4, 2, ago(11 * 86400));
INSERT INTO td_StrategyPointWarResult VALUES (3002, 4, ago(86400));
GO

FIXTURE game
INSERT INTO td_InfluenceRate (MinLevel, MaxLevel, AllowablePercent) VALUES (1, 60, 20), (61, 120, 10);
GO

DEMO game
INSERT INTO td_InfluenceRate (MinLevel, MaxLevel, AllowablePercent)
SELECT 10 * n - 9, 10 * n, 30 - (n - 1) / 2 * 5 FROM numbers WHERE n <= 12;

INSERT INTO td_LeaderItem SELECT 6100000000 + InfluenceType FROM td_InfluenceLeader;
INSERT INTO td_Store (UniqueNumber, AccountUniqueNumber, Possess, ItemWindowIndex, ItemNum, CreatedTime)
SELECT 6100000000 + l.InfluenceType, AccountUniqueNumber, Leader, 160, 7103303, ago(20 * 86400)
FROM td_InfluenceLeader l JOIN td_Character c ON c.UniqueNumber = Leader;
GO

-- The state of the war for each nation, with its leaders.
PROCEDURE vorn_PROCEDURE_080827_0007 ()
RETURNS (InfluenceType tinyint, ServerGroupID int, WartimeStage tinyint, ContributionPoint int, Leader int,
    LeaderName varchar(20), SubLeader1 int, SubLeader1Name varchar(20), SubLeader2 int, SubLeader2Name varchar(20),
    ConsecutiveVictories int)
AS
    SELECT w.InfluenceType, ServerGroupID, WartimeStage, ContributionPoint, Leader, a.CharacterName, SubLeader1,
           b.CharacterName, SubLeader2, c.CharacterName, ConsecutiveVictories
    FROM td_InfluenceWar w LEFT JOIN td_InfluenceLeader l ON l.InfluenceType = w.InfluenceType
        LEFT JOIN td_Character a ON a.UniqueNumber = Leader
        LEFT JOIN td_Character b ON b.UniqueNumber = SubLeader1
        LEFT JOIN td_Character c ON c.UniqueNumber = SubLeader2
    ORDER BY w.InfluenceType;
GO

-- Starts the war anew, without leaders.
PROCEDURE vorn_PROCEDURE_080827_0008 ()
AS
    UPDATE td_InfluenceWar SET WartimeStage = 0, ContributionPoint = 0, ConsecutiveVictories = 0;
    UPDATE td_InfluenceLeader SET Leader = 0, SubLeader1 = 0, SubLeader2 = 0;
GO

-- Sets the level of the strategy points.
PROCEDURE vorn_InitSPLevel (@Level tinyint, @LevelRange tinyint)
AS
    UPDATE td_StrategyPointLevel SET Level = @Level, LevelRange = @LevelRange;
GO

-- Takes back the items that came with a leader's office.
PROCEDURE vorn_DeleteLeaderItem ()
AS
    DELETE FROM td_Store WHERE UniqueNumber IN (SELECT ItemUniqueNumber FROM td_LeaderItem);
    DELETE FROM td_LeaderItem;
GO

-- Withdraws every leave to warp.
PROCEDURE vorn_deleteAllWarpableUserList ()
AS
    DELETE FROM td_WarpableUser;
GO

-- Hands each city back to its nation's leader.
PROCEDURE vorn_InitCityLeaderForInflLeader ()
AS
    UPDATE td_CityLeader SET GuildUniqueNumber = 0;
GO

-- Forgets the results of the mothership wars.
PROCEDURE vorn_log_InitMSWar ()
AS
    DELETE FROM td_MothershipWarResult;
GO

-- Forgets the results of the strategy-point wars.
PROCEDURE vorn_log_InitSPWar ()
AS
    DELETE FROM td_StrategyPointWarResult;
GO

-- Clears every guild's monthly fame.
PROCEDURE vorn_PROCEDURE_080827_0009 ()
AS
    UPDATE td_Guild SET MonthlyFame = 0;
GO

-- Counts, for each range of levels, the characters that have played since that day; a negative one lies back.
PROCEDURE vorn_Rearrange_InfluenceRate (@Days int)
AS
    UPDATE td_InfluenceRate SET UpdateDate = getdate(), (NormalUsers, CRUUsers, OSNUsers) = (
        SELECT total(InfluenceType = 1), total(InfluenceType = 2), total(InfluenceType = 4) FROM td_Character c
        WHERE LastConnectedTime >= ago(0 - @Days * 86400)
            AND (td_InfluenceRate.MaxLevel = 0 OR c.Level BETWEEN MinLevel AND td_InfluenceRate.MaxLevel));
GO

-- The rates.
PROCEDURE vorn_Load_InfluenceRate ()
RETURNS ROWS OF td_InfluenceRate
AS
    SELECT * FROM td_InfluenceRate ORDER BY MinLevel;
GO

-- Sets the proportion of a range of levels, and adds the range if it is new.
PROCEDURE vorn_Update_AllowablePercent (@MinLevel tinyint, @MaxLevel tinyint, @Percent int)
AS
    INSERT OR IGNORE INTO td_InfluenceRate (MinLevel, MaxLevel) VALUES (@MinLevel, @MaxLevel);
    UPDATE td_InfluenceRate SET AllowablePercent = @Percent, UpdateDate = getdate()
    WHERE MinLevel = @MinLevel AND MaxLevel = @MaxLevel;
GO

-- Removes a range of levels.
PROCEDURE vorn_Delete_InfluenceRate (@MinLevel tinyint, @MaxLevel tinyint)
AS
    DELETE FROM td_InfluenceRate WHERE MinLevel = @MinLevel AND MaxLevel = @MaxLevel;
GO
