-- The arena's twelve source characters.

SCHEMA game
CREATE TABLE td_StoreSkill (AccountUniqueNumber int, Possess int, ItemWindowIndex int, ItemNum int, CreatedTime datetime);
GO

DEMO game
-- Their accounts are left out, so that the other tools take them for no players.
WITH gears(Gear, Letter, UnitKind) AS (VALUES (0, 'B', 1), (1, 'M', 16), (2, 'I', 4096), (3, 'A', 256)),
     builds(Build, Name) AS (VALUES (1, 'Att'), (2, 'Def'), (3, 'Dod'))
INSERT INTO td_Character (UniqueNumber, CharacterName, AccountName, AccountUniqueNumber, UnitKind, Level, MaxLevel,
    Experience, AttackPart, DefensePart, DodgePart, HP, CurrentHP, CreatedTime, LastConnectedTime)
SELECT 900 + 10 * Gear + Build, 'Tamor34122' || Letter || Name, 'Tamor_34122_' || Letter || '_Copy1', 90 + Gear, UnitKind,
       100, 100, level_experience(100), iif(Build = 1, 300, 60), iif(Build = 2, 300, 60), iif(Build = 3, 300, 60), 6000,
       6000, ago(500 * 86400), ago(60 * 86400)
FROM gears, builds;

INSERT INTO td_StoreSkill
SELECT AccountUniqueNumber, UniqueNumber, 99, 7800000 + 10 * n + UniqueNumber % 10, CreatedTime FROM td_Character, numbers
WHERE CharacterName LIKE 'Tamor34122%' AND n <= 4;

INSERT INTO td_Store (UniqueNumber, AccountUniqueNumber, Possess, Wear, CurrentCount, ItemWindowIndex, ItemNum,
    NumOfEnchants, CreatedTime)
SELECT 5000000000 + 100 * UniqueNumber + column1, AccountUniqueNumber, UniqueNumber, 1, column2, column1, column3, 5, CreatedTime
FROM td_Character, (VALUES (2, 1500, 7100003), (4, 1, 7101603)) WHERE CharacterName LIKE 'Tamor34122%';

INSERT INTO td_Enchant
SELECT UniqueNumber, ItemNum, iif(ItemNum = 7100003, 7102101, 7102104) + (n > 3) FROM td_Store, numbers
WHERE Possess BETWEEN 901 AND 933 AND n <= 5;
GO

-- A source character's values.
PROCEDURE arena_Get_Arena_SoruceCharacterInfo (@CharacterName varchar(20))
RETURNS (UniqueNumber int, Race smallint, UnitKind smallint, AttackPart smallint, DefensePart smallint,
    FuelPart smallint, SoulPart smallint, ShieldPart smallint, DodgePart smallint, Level tinyint, Experience float,
    BodyCondition bigint, Propensity int, Status tinyint, HP smallint, DP smallint, SP smallint, EP smallint,
    BonusStat tinyint, BonusStatPoint tinyint)
AS
    SELECT UniqueNumber, Race, UnitKind, AttackPart, DefensePart, FuelPart, SoulPart, ShieldPart, DodgePart, Level,
           Experience, BodyCondition, Propensity, Status, HP, DP, SP, EP, BonusStat, BonusStatPoint
    FROM td_Character WHERE CharacterName = @CharacterName;
GO

-- Its skills.
PROCEDURE arena_Get_Arena_SoruceCharacterInfo_Skill (@Character int)
RETURNS (ItemNum int)
AS
    SELECT ItemNum FROM td_StoreSkill WHERE Possess = @Character ORDER BY ItemNum;
GO

-- Its items.
PROCEDURE arena_Get_Arena_SoruceCharacterInfo_Item (@Character int)
RETURNS (UniqueNumber bigint, ItemStorage tinyint, Wear tinyint, CurrentCount int, ItemWindowIndex int, ItemNum int,
    PrefixCodeNum int, SuffixCodeNum int, CurrentEndurance real)
AS
    SELECT UniqueNumber, ItemStorage, Wear, CurrentCount, ItemWindowIndex, ItemNum, PrefixCodeNum, SuffixCodeNum,
           CurrentEndurance
    FROM td_Store WHERE Possess = @Character AND ItemStorage < 2 ORDER BY UniqueNumber;
GO

-- The cards on one of its items, counted by kind.
PROCEDURE arena_Get_Arena_SoruceCharacterInfo_Enchant (@Item bigint)
RETURNS (CardCount int, EnchantItemNum int)
AS
    SELECT count(*), EnchantItemNum FROM td_Enchant WHERE TargetItemUniqueNumber = @Item GROUP BY EnchantItemNum;
GO
