-- The game's reference data: items, enchant cards, rare options and monsters.

SCHEMA account
CREATE TABLE ti_Item (
    ItemNum int PRIMARY KEY, Kind tinyint, ItemName varchar(40),
    Column4 real, Column5 real, Column6 smallint, Column7 smallint, Column8 smallint, Column9 smallint,
    Column10 smallint, Column11 smallint, Column12 smallint,
    ReqUnitKind smallint DEFAULT -1, Column14 tinyint, Column15 tinyint, ReqItemKind tinyint DEFAULT 40,
    Column17 smallint, Column18 real, Column19 tinyint, Column20 real, Column21 tinyint, Column22 tinyint,
    Column23 smallint, Column24 tinyint, Column25 tinyint,
    LifetimeHours real DEFAULT 0, Column27 smallint, WeaponCount smallint DEFAULT 0,
    Column29 tinyint, Column30 smallint, Column31 int, Column32 int,
    DesParameter1 smallint DEFAULT 0, ParameterValue1 real DEFAULT 0,
    DesParameter2 smallint DEFAULT 0, ParameterValue2 real DEFAULT 0,
    DesParameter3 smallint, ParameterValue3 real, DesParameter4 smallint, ParameterValue4 real,
    DesParameter5 smallint, ParameterValue5 real, DesParameter6 smallint, ParameterValue6 real,
    DesParameter7 smallint, ParameterValue7 real, DesParameter8 smallint, ParameterValue8 real,
    Column49 int, Time int DEFAULT 0, Column51 smallint, Column52 smallint, Column53 smallint, Column54 real,
    Column55 tinyint, ShapeNumber int DEFAULT 0, Column57 tinyint, Column58 smallint, Column59 smallint,
    Column60 tinyint, Column61 tinyint, Column62 smallint, Column63 tinyint, Column64 int, Column65 int,
    CollectionLevel tinyint DEFAULT 0, Column67 smallint, Column68 tinyint, Column69 tinyint, Column70 tinyint,
    Column71 tinyint, ItemAttribute bigint DEFAULT 0, Column73 real, Column74 int, Column75 int,
    Description varchar(300) DEFAULT '', Column77 tinyint, Column78 int, Column79 int
);

-- Columns 4 to 43 are the chances, per 10000, of the first to the fortieth card.
CREATE TABLE ti_EnchantInfo (
    EnchantItemNum int PRIMARY KEY, Column2 int, Column3 int,
    Column4 smallint, Column5 smallint, Column6 smallint, Column7 smallint, Column8 smallint, Column9 smallint,
    Column10 smallint, Column11 smallint, Column12 smallint, Column13 smallint, Column14 smallint, Column15 smallint,
    Column16 smallint, Column17 smallint, Column18 smallint, Column19 smallint, Column20 smallint, Column21 smallint,
    Column22 smallint, Column23 smallint, Column24 smallint, Column25 smallint, Column26 smallint, Column27 smallint,
    Column28 smallint, Column29 smallint, Column30 smallint, Column31 smallint, Column32 smallint, Column33 smallint,
    Column34 smallint, Column35 smallint, Column36 smallint, Column37 smallint, Column38 smallint, Column39 smallint,
    Column40 smallint, Column41 smallint, Column42 smallint, Column43 smallint
);

-- Codes below 5000 are prefixes, the others suffixes.
CREATE TABLE ti_RareItemInfo (
    RareCode int PRIMARY KEY, RareName varchar(30), Column3 int, Column4 int, Column5 int, ReqItemKind tinyint,
    Column7 smallint, Column8 smallint, Column9 smallint, Column10 smallint, Column11 smallint, Column12 smallint,
    DesParameter1 tinyint, ParameterValue1 real, DesParameter2 tinyint, ParameterValue2 real,
    DesParameter3 tinyint, ParameterValue3 real, DesParameter4 tinyint, ParameterValue4 real,
    DesParameter5 tinyint, ParameterValue5 real, DesParameter6 tinyint, ParameterValue6 real,
    DesParameter7 tinyint, ParameterValue7 real, DesParameter8 tinyint, ParameterValue8 real,
    DesParameter9 tinyint, ParameterValue9 real, Column31 int
);

CREATE TABLE ti_Monster (
    MonsterUnitKind int PRIMARY KEY, MonsterName varchar(40), Column3 tinyint, Column4 bigint, Column5 int,
    Column6 smallint, Column7 tinyint, Column8 int, Column9 int, Column10 int, Column11 int, Column12 int, Column13 int,
    Column14 int, Column15 int, Column16 int, Column17 int, Column18 int, Column19 int, Column20 int, Column21 int,
    Column22 int, Column23 int, Column24 smallint, Column25 tinyint, Column26 smallint, Column27 tinyint,
    Column28 smallint, Column29 tinyint, Column30 real, Column31 real, Column32 tinyint, Column33 tinyint,
    Column34 smallint, Column35 smallint, Column36 smallint, Column37 smallint, Column38 real, Column39 tinyint,
    Column40 int, Column41 tinyint, Column42 tinyint, Column43 smallint, Column44 bigint, Column45 tinyint,
    Column46 tinyint, Column47 smallint, Column48 real, Column49 tinyint, Column50 tinyint, Column51 int, Column52 int,
    Column53 int, Column54 int, Column55 varchar(50), Column56 int, Column57 int
);

CREATE TABLE ti_ChannelingServer (ServerID int PRIMARY KEY, ServerCode varchar(1), ServerName varchar(20));
GO

DATA account
-- Three grades of each kind that a character can hold: 7100000 + 100 * kind + grade.
WITH kinds(Kind, Name) AS (VALUES
    (0, 'Hailstorm'), (1, 'Wasp Vulcan'), (2, 'Twin Fang'), (3, 'Bellow Cannon'), (4, 'Heron Rifle'),
    (5, 'Rattle Gatling'), (6, 'Ember Launcher'), (7, 'Anvil Driver'), (8, 'Swift Rocket'), (9, 'Kestrel Missile'),
    (10, 'Thistle Bundle'), (11, 'Urchin Mine'), (12, 'Halo Shield'), (13, 'Straw Dummy'), (14, 'Tinker Fixer'),
    (15, 'Moth Decoy'), (16, 'Bastion Armor'), (17, 'Gale Engine'), (18, 'Repair Kit'), (19, 'Dusk Ore'),
    (20, 'Travel Card'), (22, 'Fuel Tank'), (23, 'Ammunition Box'), (24, 'Sealed Letter'), (25, 'Owl Radar'),
    (26, 'Abacus Computer'), (27, 'Wager Card'), (28, 'Keepsake Card'), (29, 'Flare Blaster'), (30, 'Needle Rail Gun'),
    (31, 'Comet Charm'), (32, 'Hourglass Charm'), (33, 'Rally Banner'), (34, 'Festival Horn'), (35, 'Mystery Crate'),
    (36, 'Wing Mark'), (37, 'Drill Manual'))
INSERT INTO ti_Item (ItemNum, Kind, ItemName, WeaponCount, Time, ItemAttribute, Description)
SELECT 7100000 + 100 * Kind + n, Kind, Name || ' Mk' || n, iif(Kind <= 15, 500 * n, 0), iif(Kind = 32, 3600000 * n, 0),
       iif(Kind = 32, 524288, 0), 'Grade ' || n || ' of the ' || Name || ' line.'
FROM kinds, numbers WHERE n <= 3;

INSERT INTO ti_Item (ItemNum, Kind, ItemName) VALUES (7000022, 19, 'SPI'), (7101904, 19, '별빛 광석');

INSERT INTO ti_Item (ItemNum, Kind, ItemName, ReqItemKind, DesParameter1, ParameterValue1) VALUES
    (7102101, 21, 'Min Attack Card', 44, 18, 0.02), (7102102, 21, 'Max Attack Card', 44, 71, 0.02),
    (7102103, 21, 'Warhead Card', 47, 19, 0.02), (7102104, 21, 'Hull Card', 16, 13, 100),
    (7102105, 21, 'Energy Card', 16, 15, 50), (7102106, 21, 'Clean Slate Card', 40, 105, 0);

INSERT INTO ti_EnchantInfo (EnchantItemNum, Column2, Column3, Column4, Column5, Column6, Column7, Column8)
SELECT ItemNum, 1, 5000, 10000, 10000, 9000, 7500, 5000 FROM ti_Item WHERE Kind = 21;

INSERT INTO ti_RareItemInfo (RareCode, RareName, ReqItemKind, DesParameter1, ParameterValue1, DesParameter2, ParameterValue2) VALUES
    (1, 'Keen', 44, 18, 0.05, 71, 0.05), (2, 'Steady', 44, 20, 4, 0, 0), (3, 'Heavy', 47, 19, 0.07, 72, 0.07),
    (4, 'Stout', 16, 13, 300, 0, 0), (5, 'Bright', 43, 20, 2, 0, 0),
    (5001, 'of Dawn', 44, 71, 0.09, 0, 0), (5002, 'of Thunder', 47, 72, 0.09, 0, 0),
    (5003, 'of the Wall', 16, 22, 5, 23, 5), (5004, 'of Echoes', 43, 20, 3, 0, 0);

INSERT INTO ti_Monster (MonsterUnitKind, MonsterName, Column3, Column5)
SELECT 2000000 + 100 * column1, column2, 9 * column1, 800 * column1 * column1 FROM (VALUES
    (1, 'Dust Skimmer'), (2, 'Rust Beetle'), (3, 'Canyon Ray'), (4, 'Frost Warden'), (5, 'Cinder Drake'),
    (6, 'Storm Matron'), (7, 'Hollow Sentry'), (8, '구름 고래'), (9, 'Iron Leviathan'));

INSERT INTO ti_ChannelingServer VALUES (1, 'A', 'Portal Alder'), (2, 'B', 'Portal Birch');
GO

-- Every item.
PROCEDURE vorn_PROCEDURE_080827_0056
RETURNS ROWS OF ti_Item
AS
    SELECT * FROM ti_Item ORDER BY ItemNum;
GO

-- Every enchant card.
PROCEDURE vorn_PROCEDURE_080827_0057
RETURNS ROWS OF ti_EnchantInfo
AS
    SELECT * FROM ti_EnchantInfo ORDER BY EnchantItemNum;
GO

-- Every rare option.
PROCEDURE vorn_PROCEDURE_080827_0059
RETURNS ROWS OF ti_RareItemInfo
AS
    SELECT * FROM ti_RareItemInfo ORDER BY RareCode;
GO

-- Every monster.
PROCEDURE vorn_PROCEDURE_080827_0062
RETURNS ROWS OF ti_Monster
AS
    SELECT * FROM ti_Monster ORDER BY MonsterUnitKind;
GO

-- The portals through which players come to the game.
PROCEDURE vorn_GetChannelingServerInfo
RETURNS (ServerID int, ServerCode varchar(1), ServerName varchar(20))
AS
    SELECT ServerID, ServerCode, ServerName FROM ti_ChannelingServer ORDER BY ServerID;
GO

-- The sandbox's own: the lines of its localization files, for English.
PROCEDURE sandbox_GetLocalization
RETURNS (FileName varchar(40), Line varchar(1000))
AS
    SET @Start = '1' || char(9);
    SELECT 'ti_Item.cfg', @Start || ItemNum || char(9) || replace(ItemName, '별빛 광석', 'Starlight Ore') || char(9) || Description
    FROM ti_Item
    UNION ALL
    SELECT 'ti_Monster.cfg', @Start || MonsterUnitKind || char(9) || replace(MonsterName, '구름 고래', 'Cloud Whale') FROM ti_Monster
    UNION ALL
    SELECT 'ti_RareItemInfo.cfg', @Start || RareCode || char(9) || RareName FROM ti_RareItemInfo
    UNION ALL
    SELECT column1, @Start || replace(column2, '|', char(9)) FROM (VALUES
        ('ti_BuildingNPC.cfg', '1|Quartermaster Ilse|What do you need, pilot?'),
        ('ti_MapInfo.cfg', '2001|Carthen Harbour|The capital of Carthen.'),
        ('ti_LuckyMachine.cfg', '1|Try your luck.'),
        ('ti_HPAction.cfg', '1|You will not pass.'),
        ('ti_Cinema.cfg', '1|1|0|The gate opens.'),
        ('ti_OperatorAction.cfg', '7230010|1|Ready when you are.'));
GO
