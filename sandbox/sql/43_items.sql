-- Listing, adding, changing and deleting a character's items and their cards.

DATA account
-- A hyper card: it has no chance at the first ten levels.
INSERT INTO ti_Item (ItemNum, Kind, ItemName, ReqItemKind, DesParameter1, ParameterValue1)
VALUES (7102107, 21, 'Hyper Attack Card', 43, 71, 0.05);
INSERT INTO ti_EnchantInfo (EnchantItemNum, Column2, Column3, Column14, Column15) VALUES (7102107, 1, 50000, 3000, 2000);

-- Shapes (parameter 194), which lend the look of another item, and effects (195).
INSERT INTO ti_Item (ItemNum, Kind, ItemName, ReqItemKind, DesParameter1, ShapeNumber) VALUES
    (7040001, 20, 'Heron Skin', 44, 194, 7100403), (7040002, 20, 'Bastion Skin', 16, 194, 7101603),
    (7041001, 20, 'Blue Tracer', 43, 195, 0), (7041002, 20, 'Ember Trail', 43, 195, 0);
GO

DEMO game
UPDATE td_Store SET ShapeItemNum = 7100403, EffectItemNum = 7041001 WHERE ItemNum = 7100002 AND Possess % 3 = 2;
UPDATE td_Store SET UsingTimeStamp = rnd(0, 1) * rnd(60, 3000) WHERE ItemNum BETWEEN 7103201 AND 7103203;
GO

-- A character's items in the two kinds of storage.
PROCEDURE vorn_PROCEDURE_080827_0045 (@CharacterName varchar(20), @Storage1 tinyint, @Storage2 tinyint)
RETURNS (UniqueNumber bigint, ItemNum int, PrefixCodeNum int, SuffixCodeNum int, ItemStorage tinyint, Wear tinyint,
    ItemWindowIndex int, CurrentCount int, EffectItemNum int, CurrentEndurance int, CreatedTime datetime,
    ShapeItemNum int, UsingTimeStamp int)
AS
    SELECT UniqueNumber, ItemNum, PrefixCodeNum, SuffixCodeNum, ItemStorage, Wear, ItemWindowIndex, CurrentCount,
           EffectItemNum, CurrentEndurance, CreatedTime, ShapeItemNum, UsingTimeStamp
    FROM td_Store WHERE ItemStorage IN (@Storage1, @Storage2)
        AND Possess = (SELECT UniqueNumber FROM td_Character WHERE CharacterName = @CharacterName)
    ORDER BY UniqueNumber;
GO

-- The number of cards on an item.
PROCEDURE vorn_PROCEDURE_080827_0046 (@Item bigint)
RETURNS (NumOfEnchants int)
AS
    SELECT count(*) FROM td_Enchant WHERE TargetItemUniqueNumber = @Item;
GO

-- The cards on an item, each with a number that gives their order.
PROCEDURE vorn_GetEnchantBYItemUID (@Item bigint)
RETURNS (TargetItemNum int, EnchantItemNum int, SequenceNumber bigint)
AS
    SELECT TargetItemNum, EnchantItemNum, rowid FROM td_Enchant WHERE TargetItemUniqueNumber = @Item ORDER BY rowid;
GO

-- How many rows of an item a character carries.
PROCEDURE vorn_PROCEDURE_080827_0032 (@CharacterName varchar(20), @ItemNum int)
RETURNS (Held int)
AS
    SELECT count(*) FROM td_Store WHERE ItemNum = @ItemNum AND ItemStorage = 0
        AND Possess = (SELECT UniqueNumber FROM td_Character WHERE CharacterName = @CharacterName);
GO

-- Gives a character an item. The result is its unique number, or 0 if there is no such character.
PROCEDURE vorn_admin_InsertStoreItemCountable_DB (@CharacterName varchar(20), @ItemNum int, @Count int)
RETURNS (UniqueNumber bigint)
AS
    SET @Item = SELECT coalesce(max(UniqueNumber), 0) + 1 FROM td_Store;
    INSERT INTO td_Store (UniqueNumber, AccountUniqueNumber, Possess, CurrentCount, ItemWindowIndex, ItemNum, CreatedTime)
    SELECT @Item, AccountUniqueNumber, UniqueNumber, @Count, 99, @ItemNum, getdate() FROM td_Character
    WHERE CharacterName = @CharacterName;
    SELECT coalesce(max(UniqueNumber), 0) FROM td_Store WHERE UniqueNumber = @Item;
GO

-- Deletes an account's item, and the partner that it may be.
PROCEDURE vorn_DeleteStoreItem (@AccountUniqueNumber int, @Item bigint)
AS
    DELETE FROM td_Store WHERE UniqueNumber = @Item AND AccountUniqueNumber = @AccountUniqueNumber;
    DELETE FROM td_PetInfo WHERE UniqueNumber = @Item AND @Item NOT IN (SELECT UniqueNumber FROM td_Store);
GO

-- Deletes an item, whoever owns it.
PROCEDURE vorn_PROCEDURE_080827_0033 (@Item bigint)
AS
    DELETE FROM td_Store WHERE UniqueNumber = @Item;
GO

-- Deletes an item's cards.
PROCEDURE vorn_PROCEDURE_080827_0034 (@Item bigint)
AS
    DELETE FROM td_Enchant WHERE TargetItemUniqueNumber = @Item;
GO

-- Sets what the item editor offers.
PROCEDURE vorn_PROCEDURE_080827_0035 (@Item bigint, @Count int, @EffectItemNum int, @Prefix int, @Suffix int,
    @ShapeItemNum int)
AS
    UPDATE td_Store SET CurrentCount = @Count, EffectItemNum = @EffectItemNum, PrefixCodeNum = @Prefix,
        SuffixCodeNum = @Suffix, ShapeItemNum = @ShapeItemNum
    WHERE UniqueNumber = @Item;
GO

-- Puts one card on an item.
PROCEDURE vorn_PROCEDURE_080827_0036 (@Item bigint, @ItemNum int, @EnchantItemNum int)
AS
    INSERT INTO td_Enchant VALUES (@Item, @ItemNum, @EnchantItemNum);
    UPDATE td_Store SET NumOfEnchants = NumOfEnchants + 1 WHERE UniqueNumber = @Item;
GO

-- Takes up to so many of one card off an item, the latest first.
PROCEDURE vorn_PROCEDURE_121121_001 (@Item bigint, @Count int, @EnchantItemNum int)
AS
    DELETE FROM td_Enchant WHERE rowid IN (
        SELECT rowid FROM td_Enchant WHERE TargetItemUniqueNumber = @Item AND EnchantItemNum = @EnchantItemNum
        ORDER BY rowid DESC LIMIT @Count);
    UPDATE td_Store SET NumOfEnchants = (SELECT count(*) FROM td_Enchant WHERE TargetItemUniqueNumber = @Item)
    WHERE UniqueNumber = @Item;
GO

-- Moves an item to another place of the inventory window; 98 hides it.
PROCEDURE vorn_UpdateItemWindowList (@Item bigint, @Wear tinyint, @ItemWindowIndex int)
AS
    UPDATE td_Store SET Wear = @Wear, ItemWindowIndex = @ItemWindowIndex WHERE UniqueNumber = @Item;
GO
