-- Partners: pets that a character owns as an item.

SCHEMA account
CREATE TABLE ti_PetLevel (
    PetIndex int, Level int, NeedExperience float, UseWeaponIndex int DEFAULT 0, SlotCount int DEFAULT 1,
    KitLevelHP int DEFAULT 0, KitLevelShield int DEFAULT 0, KitLevelSP int DEFAULT 0, ItemNum int DEFAULT 0
);
GO

SCHEMA game
-- UniqueNumber and the sockets are those of rows of td_Store. The client reads these columns by their position.
CREATE TABLE td_PetInfo (
    UniqueNumber bigint PRIMARY KEY, PetIndex int, Name varchar(40), Level int DEFAULT 1, Experience float DEFAULT 0,
    Column6 tinyint DEFAULT 0, Column7 tinyint DEFAULT 0,
    Socket1 bigint DEFAULT 0, Socket2 bigint DEFAULT 0, Socket3 bigint DEFAULT 0, Socket4 bigint DEFAULT 0,
    Socket5 bigint DEFAULT 0, Socket6 bigint DEFAULT 0,
    Column14 bigint DEFAULT 0, Column15 real DEFAULT 0, Column16 bigint DEFAULT 0, Column17 real DEFAULT 0,
    Column18 bigint DEFAULT 0, Column19 real DEFAULT 0, Column20 bigint DEFAULT 0, Column21 bigint DEFAULT 0,
    Column22 bigint DEFAULT 0, Column23 bigint DEFAULT 0, Column24 bigint DEFAULT 0, Column25 bigint DEFAULT 0
);

CREATE TABLE vorn_log_pet_info_update (
    Time datetime, AccountUniqueNumber int, CharacterUniqueNumber int, AdminName varchar(20), PetUniqueNumber bigint,
    PetIndex int, OldName varchar(40), NewName varchar(40), OldLevel int, NewLevel int, OldExperience float,
    NewExperience float, OldSocket1 bigint, NewSocket1 bigint, OldSocket2 bigint, NewSocket2 bigint, OldSocket3 bigint,
    NewSocket3 bigint, OldSocket4 bigint, NewSocket4 bigint, OldSocket5 bigint, NewSocket5 bigint, OldSocket6 bigint,
    NewSocket6 bigint
);
GO

DATA account
INSERT INTO ti_Item (ItemNum, Kind, ItemName) VALUES
    (7230000, 38, 'Paper Drone'), (7230010, 38, 'Brass Finch'), (7230020, 38, 'Cobalt Ray'),
    (7032500, 249, 'Auto Kit Socket'), (7032510, 249, 'Auto Buff Socket');

INSERT INTO ti_PetLevel (PetIndex, Level, NeedExperience)
SELECT column1, n, 1000 * n * n FROM (VALUES (1001), (1002)), numbers WHERE n <= 25;
GO

DEMO game
-- A partner with a kit in its socket, and a buff to put in its place.
INSERT INTO td_Store (UniqueNumber, AccountUniqueNumber, Possess, ItemWindowIndex, ItemNum, CreatedTime)
SELECT 5000000000 + 100 * UniqueNumber + column1, AccountUniqueNumber, UniqueNumber, column2, column3, ago(40 * 86400)
FROM td_Character, (VALUES (50, 130, 7230010), (51, 98, 7032500), (52, 131, 7032510))
WHERE UniqueNumber IN (101, 104) OR UniqueNumber % 40 = 1;

INSERT INTO td_PetInfo (UniqueNumber, PetIndex, Name, Level, Socket1, Column14, Column15)
SELECT UniqueNumber, 1001, pick('Pip', 'Tock', 'Marble', '방울이'), rnd(3, 20), UniqueNumber + 1, UniqueNumber - 40, 0.5
FROM td_Store WHERE ItemNum = 7230010;
UPDATE td_PetInfo SET Experience = rnd(1000 * (Level - 1) * (Level - 1), 1000 * Level * Level - 1);
GO

-- One partner.
PROCEDURE vorn_Load_td_petInfo (@Pet bigint)
RETURNS ROWS OF td_PetInfo
AS
    SELECT * FROM td_PetInfo WHERE UniqueNumber = @Pet;
GO

-- The levels of a type of partner, each with the total experience at which it ends.
PROCEDURE vorn_Load_ti_petLevel (@PetIndex int)
RETURNS ROWS OF ti_PetLevel
AS
    SELECT * FROM ti_PetLevel WHERE PetIndex = @PetIndex ORDER BY Level;
GO

-- Gives a character a partner. The result is its item's unique number.
PROCEDURE vorn_InsertStorePetItem (@AccountUniqueNumber int, @Character int, @ItemStorage tinyint, @Wear tinyint,
    @Count int, @ItemWindowIndex int, @ItemNum int, @NumOfEnchants smallint, @Prefix int, @Suffix int, @Endurance float,
    @EffectItemNum int, @UsingTimeStamp int, @PetIndex int)
RETURNS (UniqueNumber bigint)
AS
    SET @Item = SELECT coalesce(max(UniqueNumber), 0) + 1 FROM td_Store;
    INSERT INTO td_Store VALUES (@Item, @AccountUniqueNumber, @Character, @ItemStorage, @Wear, @Count, @ItemWindowIndex,
        @ItemNum, @NumOfEnchants, @Prefix, @Suffix, @Endurance, @EffectItemNum, 0, @UsingTimeStamp, getdate());
    INSERT INTO td_PetInfo (UniqueNumber, PetIndex, Name)
    VALUES (@Item, @PetIndex, (SELECT ItemName FROM ti_Item WHERE ItemNum = @ItemNum));
    SELECT @Item;
GO

-- Sets a partner's sockets.
PROCEDURE vorn_Update_PetSocket (@Pet bigint, @Socket1 bigint, @Socket2 bigint, @Socket3 bigint, @Socket4 bigint,
    @Socket5 bigint, @Socket6 bigint)
AS
    UPDATE td_PetInfo SET Socket1 = @Socket1, Socket2 = @Socket2, Socket3 = @Socket3, Socket4 = @Socket4,
        Socket5 = @Socket5, Socket6 = @Socket6
    WHERE UniqueNumber = @Pet;
GO

-- Sets all else of a partner but its type.
PROCEDURE vorn_Update_PetInfo (@Pet bigint, @Experience float, @Level int, @Name varchar(40), @Column6 tinyint,
    @Column7 tinyint, @Column14 bigint, @Column15 float, @Column16 bigint, @Column17 float, @Column18 bigint,
    @Column19 float, @Column20 bigint, @Column21 bigint, @Column22 bigint, @Column23 bigint, @Column24 bigint,
    @Column25 bigint)
AS
    UPDATE td_PetInfo SET Experience = @Experience, Level = @Level, Name = @Name, Column6 = @Column6, Column7 = @Column7,
        Column14 = @Column14, Column15 = @Column15, Column16 = @Column16, Column17 = @Column17, Column18 = @Column18,
        Column19 = @Column19, Column20 = @Column20, Column21 = @Column21, Column22 = @Column22, Column23 = @Column23,
        Column24 = @Column24, Column25 = @Column25
    WHERE UniqueNumber = @Pet;
GO

-- Logs what an operator changed of a partner.
PROCEDURE vorn_log_Insert_pet_info_updata (@AccountUniqueNumber int, @Character int, @AdminName varchar(20), @Pet bigint,
    @PetIndex int, @OldName varchar(40), @NewName varchar(40), @OldLevel int, @NewLevel int, @OldExperience float,
    @NewExperience float, @Old1 bigint, @New1 bigint, @Old2 bigint, @New2 bigint, @Old3 bigint, @New3 bigint,
    @Old4 bigint, @New4 bigint, @Old5 bigint, @New5 bigint, @Old6 bigint, @New6 bigint)
AS
    INSERT INTO vorn_log_pet_info_update VALUES (getdate(), @AccountUniqueNumber, @Character, @AdminName, @Pet, @PetIndex,
        @OldName, @NewName, @OldLevel, @NewLevel, @OldExperience, @NewExperience, @Old1, @New1, @Old2, @New2, @Old3, @New3,
        @Old4, @New4, @Old5, @New5, @Old6, @New6);
GO
