-- Characters, their guilds and their leaders.

SCHEMA game
-- The client reads these columns by their position: what else belongs to a character goes in a table of its own.
CREATE TABLE td_Character (
    UniqueNumber integer PRIMARY KEY, CharacterName varchar(20) NOT NULL UNIQUE, AccountName varchar(20) NOT NULL,
    AccountUniqueNumber int NOT NULL, Gender tinyint DEFAULT 0, Race smallint DEFAULT 2, UnitKind smallint DEFAULT 1,
    InfluenceType tinyint DEFAULT 1, SelectableInfluence tinyint DEFAULT 6, Column10 tinyint DEFAULT 0,
    Column11 tinyint DEFAULT 0, AutoStatType tinyint DEFAULT 0,
    AttackPart smallint DEFAULT 3, DefensePart smallint DEFAULT 3, FuelPart smallint DEFAULT 3,
    SoulPart smallint DEFAULT 3, ShieldPart smallint DEFAULT 3, DodgePart smallint DEFAULT 3,
    GuildName varchar(30), GuildUniqueNumber int DEFAULT 0,
    Level tinyint DEFAULT 1, Experience float DEFAULT 0, DownExperience float DEFAULT 0, DownSPI int DEFAULT 0,
    BodyCondition bigint DEFAULT 0, Propensity int DEFAULT 0, Status tinyint DEFAULT 0, PvPWin smallint DEFAULT 0,
    PvPLose smallint DEFAULT 0, StartCityMapIndex smallint DEFAULT 2001,
    HP smallint DEFAULT 900, DP smallint DEFAULT 600, SP smallint DEFAULT 120, EP smallint DEFAULT 200,
    Column35 varchar(40), Column36 tinyint DEFAULT 0, Column37 float DEFAULT 0,
    PositionX real DEFAULT 5000, PositionY real DEFAULT 800, PositionZ real DEFAULT 4200,
    MapIndex smallint DEFAULT 2001, ChannelIndex smallint DEFAULT 0, MaxLevel tinyint DEFAULT 1,
    CurrentHP real DEFAULT 900, CurrentDP real DEFAULT 600, CurrentSP smallint DEFAULT 120, CurrentEP real DEFAULT 200,
    BonusStat tinyint DEFAULT 0, BonusStatPoint tinyint DEFAULT 0, Column50 bigint DEFAULT 0,
    RacingPoint int DEFAULT 0, TotalPlayTime bigint DEFAULT 0, CreatedTime datetime, LastConnectedTime datetime,
    Column55 datetime, ArenaWP int DEFAULT 0, ArenaCWP int DEFAULT 0, ArenaWin int DEFAULT 0, ArenaLose int DEFAULT 0,
    ArenaDisconnect int DEFAULT 0, PCBangTotalPlayTime bigint DEFAULT 0, Column62 int DEFAULT 0, NickName varchar(20)
);
CREATE INDEX ix_Character_Account ON td_Character (AccountUniqueNumber);

-- A deleted character waits here, and keeps its items, until it is restored or deleted for good.
CREATE TABLE td_DeletedCharacter LIKE td_Character;

CREATE TABLE td_Guild (
    UniqueNumber integer PRIMARY KEY,
    GuildName varchar(30) NOT NULL UNIQUE,
    InfluenceType tinyint,
    CommanderUniqueNumber int,
    MemberCapacity int DEFAULT 30, GuildState tinyint DEFAULT 0, DismemberDate datetime,
    MarkVersion int DEFAULT 0, Mark varbinary(1600), MarkState tinyint DEFAULT 0, -- 0 none, 1 waiting, 2 approved.
    BattleWins int DEFAULT 0, BattleLosses int DEFAULT 0, TotalFame int DEFAULT 0, MonthlyFame int DEFAULT 0,
    MemberCardCashPrice int DEFAULT 0
);

-- The character numbers of each nation's leader and sub-leaders; 0 where the seat is empty.
CREATE TABLE td_InfluenceLeader (
    InfluenceType tinyint PRIMARY KEY, Leader int DEFAULT 0, SubLeader1 int DEFAULT 0, SubLeader2 int DEFAULT 0
);
GO

DATA game
INSERT INTO td_Guild (UniqueNumber, GuildName, InfluenceType, CommanderUniqueNumber)
VALUES (1, '푸른하늘', 2, 101), (2, 'Night Herons', 4, 103);

INSERT INTO td_Character (UniqueNumber, CharacterName, AccountName, AccountUniqueNumber, Gender, UnitKind,
    InfluenceType, GuildName, GuildUniqueNumber, Level, NickName)
VALUES (101, 'Aria', 'alice', 11, 1, 4096, 2, '푸른하늘', 1, 82, 'Skylark'),
       (102, 'Brisk', 'alice', 11, 0, 1, 2, NULL, 0, 24, NULL),
       (103, 'Bolt', 'bob', 12, 0, 256, 4, 'Night Herons', 2, 67, NULL),
       (104, 'Cinder', 'carl', 13, 1, 16, 2, '푸른하늘', 1, 55, NULL);
UPDATE td_Character SET MaxLevel = Level, Experience = (level_experience(Level) + level_experience(Level + 1)) / 2,
    TotalPlayTime = 90061 * (UniqueNumber - 100), CreatedTime = ago(300 * 86400), LastConnectedTime = ago(7200);

INSERT INTO td_InfluenceLeader VALUES (2, 101, 0, 0), (4, 0, 103, 0);
GO

DEMO game
INSERT INTO td_Guild (UniqueNumber, GuildName, InfluenceType) VALUES
    (3, 'Copper Kites', 2), (4, 'Long Contrail', 4), (5, '새벽편대', 2), (6, 'Quiet Thunder', 4), (7, 'Paper Comets', 2),
    (8, '은하수', 4), (9, 'Last Lantern', 2), (10, 'Salt and Steel', 4), (11, 'Ninth Wind', 2), (12, 'Glass Hornets', 4);

-- One to three characters for each account, all of one nation.
INSERT INTO td_Character (UniqueNumber, CharacterName, AccountName, AccountUniqueNumber, Gender, UnitKind,
    InfluenceType, GuildUniqueNumber, Level)
SELECT 10 * AccountUniqueNumber + n,
       pick('Ash', 'Vel', 'Kor', 'Mira', 'Tam', 'Oru', 'Zeph', 'Nim', '하늘', '바람', '달빛')
           || pick('ra', 'dan', 'wick', 'iel', 'os', 'tor', '별') || (10 * AccountUniqueNumber + n),
       AccountName, AccountUniqueNumber, rnd(0, 1), pick(1, 16, 256, 4096), 2 + AccountUniqueNumber % 2 * 2,
       iif(n = 1 AND AccountUniqueNumber % 3 > 0, 2 * rnd(0, 5) + 1 + AccountUniqueNumber % 2, 0), rnd(11, 110)
FROM td_Account, numbers WHERE AccountUniqueNumber > 100 AND n <= 3 AND n <= 1 + AccountUniqueNumber % 5 / 2;

UPDATE td_Character SET
    GuildName = (SELECT GuildName FROM td_Guild WHERE td_Guild.UniqueNumber = GuildUniqueNumber),
    MaxLevel = Level, Experience = rnd(level_experience(Level), level_experience(Level + 1) - 1),
    AttackPart = rnd(3, 2 * Level), DefensePart = rnd(3, 2 * Level), FuelPart = rnd(3, Level), SoulPart = rnd(3, Level),
    ShieldPart = rnd(3, Level), DodgePart = rnd(3, 2 * Level), Propensity = rnd(0, 60 * Level), Status = Level / 8,
    PvPWin = rnd(0, 3 * Level), PvPLose = rnd(0, 3 * Level), HP = 60 * Level, CurrentHP = rnd(20 * Level, 60 * Level),
    StartCityMapIndex = 2000 + InfluenceType / 2, MapIndex = pick(2000 + InfluenceType / 2, 3002, 3003, 3017, 3024),
    PositionX = rnd(500, 9500), PositionY = rnd(200, 1800), PositionZ = rnd(500, 9500),
    TotalPlayTime = rnd(3000, 30000) * Level, CreatedTime = ago(rnd(100 * 86400, 200 * 86400)),
    LastConnectedTime = ago(rnd(600, 20 * 86400)), ArenaWP = rnd(0, 40 * Level), ArenaCWP = rnd(40 * Level, 90 * Level),
    ArenaWin = rnd(0, Level), ArenaLose = rnd(0, Level), ArenaDisconnect = rnd(0, 5)
WHERE UniqueNumber > 1000;

UPDATE td_Guild SET CommanderUniqueNumber = (
    SELECT c.UniqueNumber FROM td_Character c WHERE c.GuildUniqueNumber = td_Guild.UniqueNumber ORDER BY Level DESC)
WHERE CommanderUniqueNumber IS NULL;
UPDATE td_InfluenceLeader SET Leader = (SELECT CommanderUniqueNumber FROM td_Guild WHERE UniqueNumber = 4) WHERE Leader = 0;
GO

DEMO account
INSERT INTO td_Session
SELECT AccountName, CharacterName, 'Aurora', MapIndex, ChannelIndex, pick(5, 6, 6, 6) FROM td_Character
WHERE UniqueNumber > 1000 AND UniqueNumber % 70 = 1 AND AccountName NOT IN (SELECT AccountName FROM td_BlockedAccounts);
GO

-- Every character of the account that one of the four arguments points to; the others are empty or 0.
PROCEDURE vorn_PROCEDURE_080827_0037 (@AccountName varchar(20), @AccountUniqueNumber int, @CharacterName varchar(20),
    @CharacterUniqueNumber int)
RETURNS (AccountName varchar(20), AccountUniqueNumber int, CharacterName varchar(20))
AS
    SELECT AccountName, AccountUniqueNumber, CharacterName FROM td_Character
    WHERE AccountUniqueNumber IN (
        SELECT AccountUniqueNumber FROM td_Character
        WHERE AccountName = @AccountName OR AccountUniqueNumber = @AccountUniqueNumber
            OR CharacterName = @CharacterName OR UniqueNumber = @CharacterUniqueNumber)
    ORDER BY UniqueNumber;
GO

-- One character.
PROCEDURE vorn_admin_GetCharacterByCharacterName (@CharacterName varchar(20))
RETURNS ROWS OF td_Character
AS
    SELECT * FROM td_Character WHERE CharacterName = @CharacterName;
GO

-- A nation's leader.
PROCEDURE vorn_PROCEDURE_080827_0042 (@InfluenceType tinyint)
RETURNS (CharacterName varchar(20), UniqueNumber int)
AS
    SELECT CharacterName, UniqueNumber FROM td_Character
    WHERE UniqueNumber = (SELECT Leader FROM td_InfluenceLeader WHERE InfluenceType = @InfluenceType);
GO

-- Its first sub-leader.
PROCEDURE vorn_PROCEDURE_080827_0043 (@InfluenceType tinyint)
RETURNS (CharacterName varchar(20), UniqueNumber int)
AS
    SELECT CharacterName, UniqueNumber FROM td_Character
    WHERE UniqueNumber = (SELECT SubLeader1 FROM td_InfluenceLeader WHERE InfluenceType = @InfluenceType);
GO

-- Its second sub-leader.
PROCEDURE vorn_PROCEDURE_080827_0044 (@InfluenceType tinyint)
RETURNS (CharacterName varchar(20), UniqueNumber int)
AS
    SELECT CharacterName, UniqueNumber FROM td_Character
    WHERE UniqueNumber = (SELECT SubLeader2 FROM td_InfluenceLeader WHERE InfluenceType = @InfluenceType);
GO
