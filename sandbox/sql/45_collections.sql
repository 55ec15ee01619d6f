-- The armor shapes that an account has collected.

SCHEMA game
CREATE TABLE td_Collection (
    CollectionType int, AccountUniqueNumber int, CharacterUniqueNumber int, ShapeNum int, ShapeItemNum int,
    Level tinyint, RemainSeconds int, OptionItemNum int, OptionEnd datetime
);
GO

DATA account
-- Four looks, and the items that give them (parameter 390, and 501 for the minutes).
INSERT INTO ti_Item (ItemNum, Kind, ItemName, ReqUnitKind) VALUES
    (7050001, 16, 'Heron Plumage', 15), (7050002, 16, 'Lantern Shell', 240), (7050003, 16, 'Granite Coat', 3840),
    (7050004, 16, 'Comet Tail', -4096);
INSERT INTO ti_Item (ItemNum, Kind, ItemName, DesParameter1, DesParameter2, ParameterValue2, ShapeNumber, CollectionLevel)
SELECT ItemNum + 1000, 20, ItemName || ' Pattern', 390, 501, 1440 * (ItemNum % 10), ItemNum, ItemNum % 10 FROM ti_Item
WHERE ItemNum BETWEEN 7050001 AND 7050004;
GO

DEMO game
INSERT INTO td_Collection
SELECT 1, AccountUniqueNumber, 0, column1, column1 + 1000, rnd(1, 10), rnd(3600, 30 * 86400), column2,
       iif(column2 = 0, NULL, ago(-rnd(86400, 20 * 86400)))
FROM td_Account, (VALUES (7050001, 7311001), (7050004, 0)) WHERE AccountUniqueNumber IN (11, 13) OR AccountUniqueNumber % 5 = 0;
GO

-- An account's collection of one type.
PROCEDURE vorn_GetCollectionList (@CollectionType int, @AccountUniqueNumber int)
RETURNS ROWS OF td_Collection
AS
    SELECT * FROM td_Collection WHERE CollectionType = @CollectionType AND AccountUniqueNumber = @AccountUniqueNumber
    ORDER BY ShapeNum;
GO

-- Adds or replaces an entry; level 0 deletes it. The option's end is empty where there is no option.
PROCEDURE vorn_UpdateCollectionInfo (@CollectionType int, @AccountUniqueNumber int, @Character int, @ShapeNum int,
    @ShapeItemNum int, @Level tinyint, @RemainSeconds int, @OptionItemNum int, @OptionEnd varchar(30))
AS
    DELETE FROM td_Collection WHERE CollectionType = @CollectionType AND AccountUniqueNumber = @AccountUniqueNumber
        AND CharacterUniqueNumber = @Character AND ShapeNum = @ShapeNum;
    IF (@Level = 0) RETURN;
    INSERT INTO td_Collection VALUES (@CollectionType, @AccountUniqueNumber, @Character, @ShapeNum, @ShapeItemNum, @Level,
        @RemainSeconds, @OptionItemNum, convert_to('datetime', nullif(@OptionEnd, '')));
GO
