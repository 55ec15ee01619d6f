-- What operators change of a character: its values, its office, its nation, and whether it exists.

SCHEMA game
-- When each row of td_DeletedCharacter came there.
CREATE TABLE td_CharacterDeletion (UniqueNumber int PRIMARY KEY, DeletedTime datetime);
GO

DEMO game
INSERT INTO td_Character (UniqueNumber, CharacterName, AccountName, AccountUniqueNumber, InfluenceType, Level, MaxLevel,
    Experience, CreatedTime, LastConnectedTime)
SELECT column1, column2, column3, column4, 2, column5, column5, level_experience(column5), ago(200 * 86400), ago(column5 * 86400)
FROM (VALUES (105, 'Ashling', 'alice', 11, 31), (106, 'Clinker', 'carl', 13, 47), (107, '잿불', 'carl', 13, 12));
INSERT INTO td_DeletedCharacter SELECT * FROM td_Character WHERE UniqueNumber BETWEEN 105 AND 107;
INSERT INTO td_CharacterDeletion SELECT UniqueNumber, LastConnectedTime FROM td_DeletedCharacter;
DELETE FROM td_Character WHERE UniqueNumber BETWEEN 105 AND 107;
GO

-- The number of the character that has the name, even if it is deleted.
PROCEDURE vorn_PROCEDURE_080827_0047 (@CharacterName varchar(20))
RETURNS (UniqueNumber int)
AS
    SELECT UniqueNumber FROM td_Character WHERE CharacterName = @CharacterName
    UNION ALL
    SELECT UniqueNumber FROM td_DeletedCharacter WHERE CharacterName = @CharacterName;
GO

-- Sets what the character editor offers.
PROCEDURE vorn_PROCEDURE_080827_0048 (@CharacterName varchar(20), @MapIndex smallint, @ChannelIndex smallint,
    @PositionX float, @PositionZ float, @Race smallint, @InfluenceType tinyint, @Level tinyint, @Experience float,
    @HP smallint, @DP smallint, @SP smallint, @EP smallint, @CurrentHP float, @CurrentDP float, @CurrentSP smallint,
    @CurrentEP float, @AttackPart smallint, @DefensePart smallint, @FuelPart smallint, @SoulPart smallint,
    @ShieldPart smallint, @DodgePart smallint, @BonusStat tinyint, @BonusStatPoint tinyint, @Propensity int,
    @RacingPoint int, @ArenaWP int, @ArenaCWP int, @ArenaWin int, @ArenaLose int, @ArenaDisconnect int,
    @PCBangTotalPlayTime bigint, @UniqueNumber int)
AS
    UPDATE td_Character SET CharacterName = @CharacterName, MapIndex = @MapIndex, ChannelIndex = @ChannelIndex,
        PositionX = @PositionX, PositionZ = @PositionZ, Race = @Race, InfluenceType = @InfluenceType, Level = @Level,
        Experience = @Experience, HP = @HP, DP = @DP, SP = @SP, EP = @EP, CurrentHP = @CurrentHP,
        CurrentDP = @CurrentDP, CurrentSP = @CurrentSP, CurrentEP = @CurrentEP, AttackPart = @AttackPart,
        DefensePart = @DefensePart, FuelPart = @FuelPart, SoulPart = @SoulPart, ShieldPart = @ShieldPart,
        DodgePart = @DodgePart, BonusStat = @BonusStat, BonusStatPoint = @BonusStatPoint, Propensity = @Propensity,
        RacingPoint = @RacingPoint, ArenaWP = @ArenaWP, ArenaCWP = @ArenaCWP, ArenaWin = @ArenaWin,
        ArenaLose = @ArenaLose, ArenaDisconnect = @ArenaDisconnect, PCBangTotalPlayTime = @PCBangTotalPlayTime
    WHERE UniqueNumber = @UniqueNumber;
GO

-- Seats a nation's leader, who leaves any other seat; 0 empties the seat.
PROCEDURE vorn_PROCEDURE_080827_0004 (@InfluenceType tinyint, @Character int)
AS
    UPDATE td_InfluenceLeader SET Leader = @Character, SubLeader1 = iif(SubLeader1 = @Character, 0, SubLeader1),
        SubLeader2 = iif(SubLeader2 = @Character, 0, SubLeader2)
    WHERE InfluenceType = @InfluenceType;
GO

-- The same for its first sub-leader.
PROCEDURE vorn_PROCEDURE_080827_0005 (@InfluenceType tinyint, @Character int)
AS
    UPDATE td_InfluenceLeader SET SubLeader1 = @Character, Leader = iif(Leader = @Character, 0, Leader),
        SubLeader2 = iif(SubLeader2 = @Character, 0, SubLeader2)
    WHERE InfluenceType = @InfluenceType;
GO

-- The same for its second sub-leader.
PROCEDURE vorn_PROCEDURE_080827_0006 (@InfluenceType tinyint, @Character int)
AS
    UPDATE td_InfluenceLeader SET SubLeader2 = @Character, Leader = iif(Leader = @Character, 0, Leader),
        SubLeader1 = iif(SubLeader1 = @Character, 0, SubLeader1)
    WHERE InfluenceType = @InfluenceType;
GO

-- Gives a new leader the item of the office.
PROCEDURE vorn_InsertLeaderItem (@InfluenceType tinyint, @AccountUniqueNumber int, @Character int)
AS
    SET @Item = SELECT coalesce(max(UniqueNumber), 0) + 1 FROM td_Store;
    INSERT INTO td_Store (UniqueNumber, AccountUniqueNumber, Possess, ItemNum, CreatedTime)
    VALUES (@Item, @AccountUniqueNumber, @Character, 7103303, getdate());
    REPLACE INTO td_LeaderItem VALUES (@Item);
GO

-- Hands the nation's cities that no guild rules to the new leader's guild.
PROCEDURE vorn_UpdateCityLeaderByLeaderSet (@InfluenceType tinyint, @Character int)
AS
    UPDATE td_CityLeader SET GuildUniqueNumber = (SELECT GuildUniqueNumber FROM td_Character WHERE UniqueNumber = @Character)
    WHERE InfluenceType = @InfluenceType AND GuildUniqueNumber = 0;
GO

-- Takes the nation's cities from the guild of a leader who steps down.
PROCEDURE vorn_InitCityLeader (@InfluenceType tinyint, @Character int)
AS
    UPDATE td_CityLeader SET GuildUniqueNumber = 0 WHERE InfluenceType = @InfluenceType
        AND GuildUniqueNumber = (SELECT GuildUniqueNumber FROM td_Character WHERE UniqueNumber = @Character);
GO

-- 0 if an account may leave its nation, and otherwise the game's error code.
PROCEDURE vorn_check_enableChangeInfluence (@AccountUniqueNumber int)
RETURNS (ErrorCode int)
AS
    WITH own AS (SELECT UniqueNumber FROM td_Character WHERE AccountUniqueNumber = @AccountUniqueNumber)
    SELECT CASE
        WHEN EXISTS (SELECT 1 FROM td_InfluenceLeader WHERE Leader IN own OR SubLeader1 IN own OR SubLeader2 IN own) THEN 16657
        WHEN EXISTS (SELECT 1 FROM td_LeaderCandidate WHERE CharacterUniqueNumber IN own AND Withdrawn = 0) THEN 16460
        WHEN EXISTS (SELECT 1 FROM td_Guild WHERE CommanderUniqueNumber IN own) THEN 16462
        ELSE 0 END;
GO

-- Makes an account's characters neutral, which takes them out of their guilds.
PROCEDURE vorn_Init_InfluenceType_ByAccountUID (@AccountUniqueNumber int)
AS
    UPDATE td_Character SET InfluenceType = 1, GuildName = NULL, GuildUniqueNumber = 0
    WHERE AccountUniqueNumber = @AccountUniqueNumber;
GO

-- Makes every character neutral, and empties the leaders' seats.
PROCEDURE vorn_Init_InfluenceType_AllCharacter
AS
    UPDATE td_Character SET InfluenceType = 1;
    UPDATE td_InfluenceLeader SET Leader = 0, SubLeader1 = 0, SubLeader2 = 0;
GO

-- Frees one character from its infinity fields.
PROCEDURE vorn_Reset_Character_InfinityImpute (@Character int)
AS
    DELETE FROM td_InfinityImpute WHERE CharacterUniqueNumber = @Character;
GO

-- The guild that a character commands, if any.
PROCEDURE vorn_PROCEDURE_080827_0077 (@Character int)
RETURNS (GuildUniqueNumber int)
AS
    SELECT UniqueNumber FROM td_Guild WHERE CommanderUniqueNumber = @Character;
GO

-- Deletes a character so that it can be restored.
PROCEDURE vorn_DeleteCharacter (@Character int)
AS
    INSERT INTO td_DeletedCharacter SELECT * FROM td_Character WHERE UniqueNumber = @Character;
    REPLACE INTO td_CharacterDeletion VALUES (@Character, getdate());
    DELETE FROM td_Character WHERE UniqueNumber = @Character;
GO

-- An account's deleted characters.
PROCEDURE vorn_admin_GetAllDeletedCharacter (@AccountName varchar(20))
RETURNS (AccountUniqueNumber int, AccountName varchar(20), UniqueNumber int, CharacterName varchar(20),
    InfluenceType tinyint, SelectableInfluence tinyint, DeletedTime datetime)
AS
    SELECT AccountUniqueNumber, AccountName, UniqueNumber, CharacterName, InfluenceType, SelectableInfluence, DeletedTime
    FROM td_DeletedCharacter JOIN td_CharacterDeletion USING (UniqueNumber)
    WHERE AccountName = @AccountName ORDER BY UniqueNumber;
GO

-- Restores a character. 0: done; 10: it is not deleted; 20: the account has three characters.
PROCEDURE vorn_LiveDeletedCharacter (@AccountUniqueNumber int, @Character int)
RETURNS (Result int)
AS
    SET @Result = SELECT CASE
        WHEN NOT EXISTS (SELECT 1 FROM td_DeletedCharacter WHERE UniqueNumber = @Character) THEN 10
        WHEN (SELECT count(*) FROM td_Character WHERE AccountUniqueNumber = @AccountUniqueNumber) >= 3 THEN 20
        ELSE 0 END;
    SELECT @Result;
    IF (@Result <> 0) RETURN;
    INSERT INTO td_Character SELECT * FROM td_DeletedCharacter WHERE UniqueNumber = @Character;
    DELETE FROM td_DeletedCharacter WHERE UniqueNumber = @Character;
    DELETE FROM td_CharacterDeletion WHERE UniqueNumber = @Character;
GO

-- Deletes a deleted character for good, with what it carried. 0: done; 1: there is no such character.
PROCEDURE vorn_admin_DeleteDeletedCharacter (@CharacterName varchar(20), @Character int)
RETURNS (Result int)
AS
    SET @Result = SELECT count(*) = 0 FROM td_DeletedCharacter WHERE UniqueNumber = @Character AND CharacterName = @CharacterName;
    SELECT @Result;
    IF (@Result <> 0) RETURN;
    DELETE FROM td_Enchant
    WHERE TargetItemUniqueNumber IN (SELECT UniqueNumber FROM td_Store WHERE Possess = @Character AND ItemStorage = 0);
    DELETE FROM td_Store WHERE Possess = @Character AND ItemStorage = 0;
    DELETE FROM td_DeletedCharacter WHERE UniqueNumber = @Character;
    DELETE FROM td_CharacterDeletion WHERE UniqueNumber = @Character;
GO
