-- The game's logs, and the procedures that write and search them. Old rows move from a live table to its backup twin.

SCHEMA account
CREATE TABLE vorn_log_connection (
    LogType tinyint, Time datetime, AccountName varchar(20), IPAddress varbinary(4), ServerName varchar(20)
);
CREATE TABLE vorn_backup_log_connection LIKE vorn_log_connection;

CREATE TABLE vorn_log_blockedAccount (
    LogType tinyint, Time datetime, AccountName varchar(20), BlockedType tinyint, StartDate datetime, EndDate datetime,
    AdminAccountName varchar(20), BlockedReason varchar(200), BlockedReasonForOnlyAdmin varchar(200)
);
GO

SCHEMA game
CREATE TABLE vorn_log_type_info (LogType tinyint PRIMARY KEY, LogStringKO varchar(30));

CREATE TABLE vorn_log_user_game_start_end (
    LogType tinyint, Time datetime, CharacterUniqueNumber int, MapIndex smallint,
    Position_X smallint, Position_Y smallint, Position_Z smallint,
    CharacterName varchar(20), AccountUniqueNumber int, AccountName varchar(20),
    PlayTime int, TotalPlayTime bigint, PCBangUID int, PCBangPlayTime int
);
CREATE TABLE vorn_backup_log_user_game_start_end LIKE vorn_log_user_game_start_end;

-- A level: the old one, the new one and the seconds played. A stat: its kind and the points left.
CREATE TABLE vorn_log_user_level_stat (
    LogType tinyint, Time datetime, CharacterUniqueNumber int, MapIndex smallint,
    Position_X smallint, Position_Y smallint, Position_Z smallint, Param1 int, Param2 int, Param3 int
);
CREATE TABLE vorn_backup_log_user_level_stat LIKE vorn_log_user_level_stat;

-- The change and the total.
CREATE TABLE vorn_log_user_exp (
    LogType tinyint, Time datetime, CharacterUniqueNumber int, MapIndex smallint,
    Position_X smallint, Position_Y smallint, Position_Z smallint, Param1 bigint, Param2 bigint
);
CREATE TABLE vorn_backup_log_user_exp LIKE vorn_log_user_exp;

-- The quest, the other character or the cause of death.
CREATE TABLE vorn_log_user_quest_pk_dead (
    LogType tinyint, Time datetime, CharacterUniqueNumber int, MapIndex smallint,
    Position_X smallint, Position_Y smallint, Position_Z smallint, Param1 int
);
CREATE TABLE vorn_backup_log_user_quest_pk_dead LIKE vorn_log_user_quest_pk_dead;

CREATE TABLE vorn_log_user_warp (
    LogType tinyint, Time datetime, CharacterUniqueNumber int, MapIndex smallint,
    Position_X smallint, Position_Y smallint, Position_Z smallint,
    TargetMapIndex smallint, TargetPosition_X smallint, TargetPosition_Z smallint
);
CREATE TABLE vorn_backup_log_user_warp LIKE vorn_log_user_warp;

CREATE TABLE vorn_log_user_speed_hack (
    LogType tinyint, Time datetime, CharacterUniqueNumber int, MapIndex smallint,
    Position_X smallint, Position_Y smallint, Position_Z smallint,
    CheckType tinyint, ReceivedMoveCounts int, CurrentSpeed real
);
CREATE TABLE vorn_backup_log_user_speed_hack LIKE vorn_log_user_speed_hack;

CREATE TABLE vorn_log_user_memory_hack (
    LogType tinyint, Time datetime, CharacterUniqueNumber int, MapIndex smallint,
    Position_X smallint, Position_Y smallint, Position_Z smallint,
    ItemKind tinyint, ItemNum int, ItemUniqueNumber bigint, MemoryHackCheckType tinyint,
    ValidValue real, CurrentValue real, Param1 int
);
CREATE TABLE vorn_backup_log_user_memory_hack LIKE vorn_log_user_memory_hack;

CREATE TABLE vorn_log_item_charac_use (
    LogType tinyint, Time datetime, CharacterUniqueNumber int, MapIndex smallint, ItemUniqueNumber bigint, ItemNum int,
    CurrentCount int, Param1 int
);
CREATE TABLE vorn_backup_log_item_charac_use LIKE vorn_log_item_charac_use;

CREATE TABLE vorn_log_item_get_throw (
    LogType tinyint, Time datetime, CharacterUniqueNumber int, MapIndex smallint, ItemUniqueNumber bigint, ItemNum int,
    ChangeCount int, CurrentCount int
);
CREATE TABLE vorn_backup_log_item_get_throw LIKE vorn_log_item_get_throw;

CREATE TABLE vorn_log_item_trade (
    LogType tinyint, Time datetime, CharacterUniqueNumber int, MapIndex smallint, ItemUniqueNumber bigint, ItemNum int,
    ChangeCount int, CurrentCount int, PeerCharacterName varchar(20), PeerCharacterUniqueNumber int
);
CREATE TABLE vorn_backup_log_item_trade LIKE vorn_log_item_trade;

CREATE TABLE vorn_log_item_buy_sell (
    LogType tinyint, Time datetime, CharacterUniqueNumber int, MapIndex smallint, ItemUniqueNumber bigint, ItemNum int,
    ChangeCount int, RemainedMoney int
);
CREATE TABLE vorn_backup_log_item_buy_sell LIKE vorn_log_item_buy_sell;

CREATE TABLE vorn_log_item_Enchant_Change_By_Admin (
    LogType tinyint, Time datetime, CharacterUniqueNumber int, ItemUniqueNumber bigint, ItemNum int,
    EnchantCardNumber int, ChangeEnchantCount int, ResultEnchantCount int, PeerCharacterName varchar(20)
);
CREATE TABLE vorn_backup_log_item_Enchant_Change_By_Admin LIKE vorn_log_item_Enchant_Change_By_Admin;

CREATE TABLE vorn_log_item_Try_Enchant_Info (
    LogType tinyint, Time datetime, CharacterUniqueNumber int, ItemUniqueNumber bigint, ItemNum int,
    ResultType tinyint, CardList varchar(400)
);
CREATE TABLE vorn_backup_log_item_Try_Enchant_Info LIKE vorn_log_item_Try_Enchant_Info;

CREATE TABLE vorn_log_item_mix (
    LogType tinyint, Time datetime, CharacterUniqueNumber int, ItemUniqueNumber bigint, ItemNum int,
    CurrentCount int, Param1 int
);

-- The client reads these columns by their position.
CREATE TABLE vorn_log_GuildItem (
    LogType tinyint, Time datetime, GuildUID int, GuildName varchar(30), AccountUID int, AccountName varchar(20),
    CharacterUID int, CharacterName varchar(20), ItemUID bigint, ItemNum int, PrefixCodeNum int, SuffixCodeNum int,
    ResultCount int, ChangeCount int
);
CREATE TABLE vorn_backup_log_GuildItem LIKE vorn_log_GuildItem;

CREATE TABLE vorn_log_integration (
    AccountUID int, AccountName varchar(20), SourceDBNum int, SourceCharacterUID int, SourceCharacterName varchar(20),
    TargetDBNum int, TargetCharacterUID int, TargetCharacterName varchar(20), Time datetime, LogType tinyint
);

CREATE TABLE vorn_log_Live_Deleted_Character (
    LogType tinyint, Time datetime, AccountUniqueNumber int, AccountName varchar(20), CharacterUniqueNumber int,
    CharacterName varchar(20)
);
GO

DATA game
INSERT INTO vorn_log_type_info VALUES
    (0, 'Login'), (1, 'Logout'), (16, 'Level change'), (17, 'Experience change'), (18, 'Stat used'), (19, 'Game start'),
    (20, 'Game end'), (21, 'Quest completed'), (22, 'PvP win'), (23, 'PvP defeat'), (24, 'Explosion'), (25, 'Warp'),
    (26, 'Speed hack'), (27, 'Character created'), (28, 'Character deleted'), (29, 'Memory hack'), (30, 'PvE win'),
    (31, 'PvE defeat'), (32, 'Item at start'), (33, 'Picked up'), (34, 'Trade, gave'), (35, 'Trade, received'),
    (36, 'Thrown away'), (37, 'Bought'), (38, 'Sold'), (39, 'Item used'), (40, 'Energy used'), (41, 'Enchant used'),
    (42, 'Added by operator'), (43, 'Deleted by operator'), (44, 'Added by command'), (45, 'Into storage'),
    (46, 'Out of storage'), (47, 'Item in storage'), (48, 'Mixed'), (49, 'Old name'), (50, 'New name'),
    (51, 'Bazaar, sent'), (52, 'Bazaar, received'), (53, 'Into guild storage'), (54, 'Out of guild storage'),
    (67, 'Character restored'), (71, 'Enchanted by operator'), (72, 'Disenchanted by operator'), (75, 'Enchant tried'),
    (76, 'Dissolved'), (88, 'Character deleted by operator'), (176, 'Gift, sent'), (177, 'Gift, received'),
    (178, 'Rearranged, deleted'), (179, 'Rearranged, kept'), (208, 'Account blocked'), (209, 'Account unblocked');
GO

-- Logs the start or the end of a game, or of a character.
PROCEDURE vorn_log_insert_user_game_start_end (@LogType tinyint, @CharacterUniqueNumber int, @MapIndex smallint,
    @X smallint, @Y smallint, @Z smallint, @CharacterName varchar(20), @AccountUniqueNumber int,
    @AccountName varchar(20), @PlayTime int, @TotalPlayTime bigint, @PCBangUID int, @PCBangPlayTime int)
AS
    INSERT INTO vorn_log_user_game_start_end
    VALUES (@LogType, getdate(), @CharacterUniqueNumber, @MapIndex, @X, @Y, @Z, @CharacterName, @AccountUniqueNumber,
            @AccountName, @PlayTime, @TotalPlayTime, @PCBangUID, @PCBangPlayTime);
GO

-- Logs the cards that an operator put on an item, or took off it.
PROCEDURE vorn_log_insert_item_Enchant_Change_By_Admin (@LogType tinyint, @CharacterUniqueNumber int,
    @ItemUniqueNumber bigint, @ItemNum int, @CardNumber int, @ChangeCount int, @ResultCount int, @AdminName varchar(20))
AS
    INSERT INTO vorn_log_item_Enchant_Change_By_Admin
    VALUES (@LogType, getdate(), @CharacterUniqueNumber, @ItemUniqueNumber, @ItemNum, @CardNumber, @ChangeCount,
            @ResultCount, @AdminName);
GO

-- Logs an item that came from somebody else, or went to them; also a change of name.
PROCEDURE vorn_log_insert_item_trade (@LogType tinyint, @CharacterUniqueNumber int, @MapIndex smallint,
    @ItemUniqueNumber bigint, @ItemNum int, @ChangeCount int, @CurrentCount int, @PeerName varchar(20),
    @PeerUniqueNumber int)
AS
    INSERT INTO vorn_log_item_trade
    VALUES (@LogType, getdate(), @CharacterUniqueNumber, @MapIndex, @ItemUniqueNumber, @ItemNum, @ChangeCount,
            @CurrentCount, @PeerName, @PeerUniqueNumber);
GO

-- Logs a deleted character that was brought back.
PROCEDURE Insert_vorn_log_Live_Deleted_Character (@LogType tinyint, @AccountUniqueNumber int, @AccountName varchar(20),
    @CharacterUniqueNumber int, @CharacterName varchar(20))
AS
    INSERT INTO vorn_log_Live_Deleted_Character
    VALUES (@LogType, getdate(), @AccountUniqueNumber, @AccountName, @CharacterUniqueNumber, @CharacterName);
GO
