-- What characters and guilds own.

SCHEMA game
-- Possess is the character's number, or the guild's where ItemStorage is 2; ItemStorage 1 is the account's storage.
CREATE TABLE td_Store (
    UniqueNumber bigint PRIMARY KEY, AccountUniqueNumber int, Possess int, ItemStorage tinyint DEFAULT 0,
    Wear tinyint DEFAULT 0, CurrentCount int DEFAULT 1, ItemWindowIndex int DEFAULT 100, ItemNum int,
    NumOfEnchants smallint DEFAULT 0, PrefixCodeNum int DEFAULT 0, SuffixCodeNum int DEFAULT 0,
    CurrentEndurance smallint DEFAULT 0, EffectItemNum int DEFAULT 0, ShapeItemNum int DEFAULT 0,
    UsingTimeStamp int DEFAULT 0, CreatedTime datetime
);
CREATE INDEX ix_Store_Possess ON td_Store (Possess);

-- One row for each card on an item.
CREATE TABLE td_Enchant (TargetItemUniqueNumber bigint, TargetItemNum int, EnchantItemNum int);
CREATE INDEX ix_Enchant_Target ON td_Enchant (TargetItemUniqueNumber);
GO

DATA game
-- Everybody has money, a weapon and an armor. An item's number is 5000000000 + 100 * its owner's + its place.
INSERT INTO td_Store (UniqueNumber, AccountUniqueNumber, Possess, Wear, CurrentCount, ItemWindowIndex, ItemNum,
    PrefixCodeNum, SuffixCodeNum, CreatedTime)
SELECT 5000000000 + 100 * UniqueNumber + column1, AccountUniqueNumber, UniqueNumber, column2,
       iif(column1 = 1, 1500 * Level * Level, column3), column4, column5, column6, column7, CreatedTime
FROM td_Character, (VALUES (1, 0, 0, 100, 7000022, 0, 0), (2, 1, 1000, 2, 7100002, 1, 5001), (3, 1, 1, 4, 7101601, 4, 0));

INSERT INTO td_Enchant SELECT UniqueNumber, ItemNum, 7102101 FROM td_Store, (VALUES (1), (2)) WHERE ItemNum = 7100002;
GO

DEMO game
-- And a dozen other things, some of them in storage.
WITH held AS (SELECT row_number() OVER (ORDER BY ItemNum) AS Place, ItemNum, Kind, WeaponCount FROM ti_Item
              WHERE ItemNum BETWEEN 7100003 AND 7103799 AND ItemNum <> 7101601)
INSERT INTO td_Store (UniqueNumber, AccountUniqueNumber, Possess, ItemStorage, CurrentCount, ItemWindowIndex, ItemNum,
    PrefixCodeNum, SuffixCodeNum, CreatedTime)
SELECT 5000000000 + 100 * UniqueNumber + 10 + Place / 9, AccountUniqueNumber, UniqueNumber, pick(0, 0, 0, 1),
       CASE WHEN Kind <= 15 THEN WeaponCount WHEN Kind IN (18, 19, 20, 21, 23, 24, 27, 28, 33, 34) THEN rnd(1, 250) ELSE 1 END,
       101 + Place / 9, ItemNum, CASE WHEN Kind <= 7 THEN pick(0, 1, 2) WHEN Kind <= 11 THEN pick(0, 3) ELSE 0 END,
       iif(Kind <= 11, pick(0, 0, 5004), 0), ago(rnd(3600, 90 * 86400))
FROM td_Character, held WHERE Place % 9 = UniqueNumber % 9;

INSERT INTO td_Enchant
SELECT UniqueNumber, ItemNum, 7102104 FROM td_Store, (VALUES (0), (1), (2), (3)) WHERE ItemNum = 7101601 AND column1 < Possess % 5;
GO

DATA game
UPDATE td_Store SET NumOfEnchants = (SELECT count(*) FROM td_Enchant WHERE TargetItemUniqueNumber = UniqueNumber);
GO
