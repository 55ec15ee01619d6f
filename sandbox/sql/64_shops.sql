-- The cash shop and the war-point shop. Of a cash item's flags, 16 is "Recommand" and 32 "NEW".

SCHEMA game
CREATE TABLE ti_CashShop (
    ItemNum int PRIMARY KEY, SortValue int, Flags tinyint, LimitedEdition int, RecommendOrder tinyint DEFAULT 0
);
CREATE TABLE ti_WPShop (ItemNum int PRIMARY KEY, Price int);
CREATE TABLE td_WPShopHiddenItem (ItemNum int PRIMARY KEY);
GO

DATA account
INSERT INTO ti_Item (ItemNum, Kind, ItemName) VALUES (7320001, 60, 'Crimson Paint');
GO

FIXTURE game
INSERT INTO ti_CashShop VALUES
    (7103501, 30, 17, NULL, 1), (7103201, 10, 48, 500, 2), (7103101, 20, 2, NULL, 0), (7320001, 40, 0, NULL, 0),
    (7103401, 50, 16, NULL, 0);
INSERT INTO ti_WPShop VALUES (7101801, 120), (7102101, 900), (7103301, 2500);
INSERT INTO td_WPShopHiddenItem VALUES (7102101);
GO

DEMO game
WITH stock(ItemNum, n) AS (
    SELECT 7100000 + 100 * kinds.column1 + n, 3 * kinds.column2 + n
    FROM (VALUES (31, 0), (32, 1), (35, 2), (18, 3), (20, 4), (34, 5), (36, 6), (37, 7), (27, 8)) AS kinds, numbers
    WHERE n <= 3)
INSERT INTO ti_CashShop
SELECT ItemNum, 10 * n, iif(n % 4 = 1, 16, 0) + iif(n % 5 = 0, 32, 0), iif(n % 9 = 0, 100 * n / 3, NULL), n / 4 FROM stock;
INSERT INTO ti_CashShop VALUES (7320001, 900, 0, NULL, 0);

INSERT INTO ti_WPShop
SELECT 7100000 + 100 * column1 + n, column2 * n * n
FROM (VALUES (0, 1500), (9, 1800), (16, 2400), (18, 40), (21, 650), (25, 900), (33, 300)), numbers WHERE n <= 3;
INSERT INTO td_WPShopHiddenItem VALUES (7100003), (7100903), (7101603), (7103302);
GO

-- Every item of the cash shop.
PROCEDURE vorn_Load_CashShopBit
RETURNS (ItemNum int, ItemName varchar(40), SortValue int, Flags tinyint, LimitedEdition int)
AS
    SELECT ItemNum, ItemName, SortValue, Flags, LimitedEdition FROM ti_CashShop LEFT JOIN ti_Item USING (ItemNum)
    ORDER BY ItemNum;
GO

-- Sets a cash item's flags and its limited edition, which is -1 for none.
PROCEDURE vorn_Update_CashShopBit (@ItemNum int, @Flags tinyint, @LimitedEdition int)
AS
    UPDATE ti_CashShop SET Flags = @Flags, LimitedEdition = nullif(@LimitedEdition, -1) WHERE ItemNum = @ItemNum;
GO

-- The recommended items of the cash shop.
PROCEDURE vorn_Load_Realignment_CashShop
RETURNS (ItemNum int, ItemName varchar(40), Flags tinyint, LimitedEdition int, RecommendOrder int)
AS
    SELECT ItemNum, ItemName, Flags, LimitedEdition, RecommendOrder FROM ti_CashShop LEFT JOIN ti_Item USING (ItemNum)
    WHERE Flags & 16 ORDER BY ItemNum;
GO

-- Sets a recommended item's place, from 0.
PROCEDURE vorn_Update_Realignment_CashShop (@ItemNum int, @RecommendOrder tinyint)
AS
    UPDATE ti_CashShop SET RecommendOrder = @RecommendOrder WHERE ItemNum = @ItemNum;
GO

-- Every item of the war-point shop. The third column is NULL unless the item is hidden.
PROCEDURE vorn_LoadWPShopItemList
RETURNS (ItemNum int, Price int, HiddenItemNum int)
AS
    SELECT shop.ItemNum, Price, hidden.ItemNum
    FROM ti_WPShop shop LEFT JOIN td_WPShopHiddenItem hidden ON hidden.ItemNum = shop.ItemNum ORDER BY shop.ItemNum;
GO

-- Empties the list of hidden items.
PROCEDURE vorn_DeleteWPShopItemList
AS
    DELETE FROM td_WPShopHiddenItem;
GO

-- Hides an item.
PROCEDURE vorn_InsertWPShopItemList (@ItemNum int)
AS
    INSERT INTO td_WPShopHiddenItem VALUES (@ItemNum);
GO
