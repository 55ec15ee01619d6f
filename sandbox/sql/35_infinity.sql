-- The infinity fields to which a character is bound.

SCHEMA game
CREATE TABLE td_InfinityImpute (CharacterUniqueNumber int, InfinityMapIndex smallint, EntranceCount tinyint);
GO

DATA game
INSERT INTO td_InfinityImpute
SELECT UniqueNumber, 9200 + UniqueNumber % 3, 1 + UniqueNumber % 2 FROM td_Character WHERE Level >= 50;
GO

-- Frees every character.
PROCEDURE vorn_Reset_All_InfinityImpute
AS
    DELETE FROM td_InfinityImpute;
GO
