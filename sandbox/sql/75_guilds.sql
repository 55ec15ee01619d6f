-- Guilds' members, storage and marks.

SCHEMA game
-- The members who hold a rank; the commander is named in td_Guild.
CREATE TABLE td_GuildRank (CharacterUniqueNumber int PRIMARY KEY, GuildRank tinyint);
GO

DATA game
-- A mark is a BMP file of 24 x 12 pixels: the headers, two colours, and a bit for each pixel.
WITH shapes(Shape, Pixels) AS (VALUES
    (0, x'00000000003C000000FF000003FFC0000FFFF0003FFFFC003FFFFC000FFFF00003FFC00000FF0000003C000000000000'),
    (1, x'0000000080000100E0000700F8001F00FE007F007F81FE001FE7F80007FFE00001FF8000007E00000018000000000000'),
    (2, x'003C000003FFC0000FFFF0001F81F8003E007C003E007C003E007C003E007C001F81F8000FFFF00003FFC000003C0000'),
    (3, x'003C0000003C0000003C0000003C0000FFFFFF00FFFFFF00FFFFFF00FFFFFF00003C0000003C0000003C0000003C0000'))
UPDATE td_Guild SET MarkVersion = 1 + UniqueNumber % 3, MarkState = iif(UniqueNumber % 3 = 1, 2, 1), Mark = CAST(
    x'424D6E000000000000003E00000028000000180000000C00000001000100000000003000000000000000000000000000000000000000'
    || pick(x'00000000', x'F0F0F000', x'50301000') || pick(x'2020D000', x'D0701000', x'30A02000', x'10B0F000') || Pixels AS BLOB)
FROM shapes WHERE Shape = UniqueNumber % 4 AND UniqueNumber <= 10;
GO

FIXTURE game
UPDATE td_Guild SET BattleWins = 7, BattleLosses = 3, TotalFame = 5400, MonthlyFame = 320, MemberCardCashPrice = 900;
GO

DEMO game
UPDATE td_Guild SET MemberCapacity = pick(30, 40, 60), BattleWins = rnd(0, 40), BattleLosses = rnd(0, 40),
    TotalFame = rnd(2000, 90000), MonthlyFame = rnd(0, 1900), MemberCardCashPrice = pick(0, 900, 1800);
UPDATE td_Guild SET GuildState = 1, DismemberDate = ago(-2 * 86400) WHERE UniqueNumber = 12;
INSERT INTO td_GuildRank
SELECT UniqueNumber, pick(2, 3, 4, 4, 5, 6, 6) FROM td_Character WHERE GuildUniqueNumber > 0 AND Level > 70;

WITH held AS (SELECT row_number() OVER (ORDER BY ItemNum) AS Place, ItemNum, Kind, WeaponCount FROM ti_Item
              WHERE ItemNum BETWEEN 7100001 AND 7102599)
INSERT INTO td_Store (UniqueNumber, AccountUniqueNumber, Possess, ItemStorage, CurrentCount, ItemNum, PrefixCodeNum,
    SuffixCodeNum, CreatedTime)
SELECT 6000000000 + 1000 * UniqueNumber + Place, 0, UniqueNumber, 2,
       CASE WHEN Kind <= 15 THEN WeaponCount WHEN Kind IN (18, 19, 20, 21, 23, 24) THEN rnd(1, 900) ELSE 1 END, ItemNum,
       iif(Kind <= 7, pick(0, 1, 2), 0), iif(Kind <= 11, pick(0, 5004), 0), ago(rnd(3600, 60 * 86400))
FROM td_Guild, held WHERE Place % 8 = UniqueNumber % 8;
INSERT INTO td_Enchant
SELECT UniqueNumber, ItemNum, 7102101 FROM td_Store, numbers WHERE ItemStorage = 2 AND ItemNum < 7100800 AND n <= UniqueNumber % 5;
UPDATE td_Store SET NumOfEnchants = (SELECT count(*) FROM td_Enchant WHERE TargetItemUniqueNumber = UniqueNumber)
WHERE ItemStorage = 2;
GO

-- The guild that has the name or the number.
PROCEDURE vorn_PROCEDURE_080827_0017 (@GuildName varchar(30), @Guild int)
RETURNS (UniqueNumber int, GuildName varchar(30), CommanderUniqueNumber int, MemberCapacity int, GuildState tinyint,
    DismemberDate datetime, MarkVersion int, MarkSize int, BattleWins int, BattleLosses int, TotalFame int,
    MonthlyFame int, Mark varbinary(1600), MarkState tinyint, MemberCardCashPrice int)
AS
    SELECT UniqueNumber, GuildName, CommanderUniqueNumber, MemberCapacity, GuildState, DismemberDate, MarkVersion,
           length(Mark), BattleWins, BattleLosses, TotalFame, MonthlyFame, Mark, MarkState, MemberCardCashPrice
    FROM td_Guild WHERE GuildName = @GuildName OR UniqueNumber = @Guild;
GO

-- A guild's members, the commander first.
PROCEDURE vorn_PROCEDURE_080827_0019 (@Guild int)
RETURNS (AccountName varchar(20), CharacterName varchar(20), UnitKind varchar(10), InfluenceType tinyint, Level tinyint,
    Fame int, PvPWin smallint, PvPLose smallint, GuildRank tinyint)
AS
    SET @Commander = SELECT CommanderUniqueNumber FROM td_Guild WHERE UniqueNumber = @Guild;
    SELECT AccountName, CharacterName,
           CASE WHEN UnitKind & 15 THEN 'B' WHEN UnitKind & 240 THEN 'M' WHEN UnitKind & 3840 THEN 'A' ELSE 'I' END,
           InfluenceType, Level, Propensity, PvPWin, PvPLose, iif(UniqueNumber = @Commander, 1, coalesce(GuildRank, 0))
    FROM td_Character LEFT JOIN td_GuildRank ON CharacterUniqueNumber = UniqueNumber
    WHERE GuildUniqueNumber = @Guild ORDER BY UniqueNumber <> @Commander, Level DESC;
GO

-- The items that an owner has in one kind of storage; 2 is a guild's.
PROCEDURE vorn_PROCEDURE_080827_0020 (@Possess int, @ItemStorage tinyint)
RETURNS (UniqueNumber bigint, ItemNum int, PrefixCodeNum int, SuffixCodeNum int, ItemStorage tinyint, Wear tinyint,
    ItemWindowIndex int, CurrentCount int, EffectItemNum int, UsingTimeStamp int, CreatedTime datetime, ShapeItemNum int)
AS
    SELECT UniqueNumber, ItemNum, PrefixCodeNum, SuffixCodeNum, ItemStorage, Wear, ItemWindowIndex, CurrentCount,
           EffectItemNum, UsingTimeStamp, CreatedTime, ShapeItemNum
    FROM td_Store WHERE Possess = @Possess AND ItemStorage = @ItemStorage ORDER BY UniqueNumber;
GO

-- The number of cards on an item.
PROCEDURE vorn_PROCEDURE_080827_0021 (@Item bigint)
RETURNS (EnchantCount int)
AS
    SELECT count(*) FROM td_Enchant WHERE TargetItemUniqueNumber = @Item;
GO

-- A row, if a guild has the name.
PROCEDURE vorn_PROCEDURE_080827_0022 (@GuildName varchar(30))
RETURNS (UniqueNumber int)
AS
    SELECT UniqueNumber FROM td_Guild WHERE GuildName = @GuildName;
GO

-- Sets a guild's name and the state of its mark.
PROCEDURE vorn_PROCEDURE_080827_0023 (@Guild int, @GuildName varchar(30), @MarkState tinyint)
AS
    UPDATE td_Guild SET GuildName = @GuildName, MarkState = @MarkState WHERE UniqueNumber = @Guild;
GO

-- Sets the guild's name in its members' records.
PROCEDURE vorn_PROCEDURE_080827_0024 (@Guild int, @GuildName varchar(30))
AS
    UPDATE td_Character SET GuildName = @GuildName WHERE GuildUniqueNumber = @Guild;
GO

-- The marks that are in a state.
PROCEDURE vorn_PROCEDURE_080827_0054 (@MarkState tinyint)
RETURNS (UniqueNumber int, GuildName varchar(30), Mark varbinary(1600), MarkState tinyint)
AS
    SELECT UniqueNumber, GuildName, Mark, MarkState FROM td_Guild WHERE MarkState = @MarkState ORDER BY UniqueNumber;
GO

-- Sets the state of a guild's mark.
PROCEDURE vorn_PROCEDURE_080827_0055 (@Guild int, @MarkState tinyint)
AS
    UPDATE td_Guild SET MarkState = @MarkState WHERE UniqueNumber = @Guild;
GO
