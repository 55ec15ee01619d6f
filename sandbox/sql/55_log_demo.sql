-- The demo world's logs. Each kind has rows from today and from the last weeks, and few enough that a tab's default
-- search stays below its limit.

DEMO game
CREATE TEMP TABLE actors AS
SELECT row_number() OVER (ORDER BY UniqueNumber) AS Place, * FROM td_Character WHERE GuildUniqueNumber > 0 LIMIT 40;
CREATE TEMP TABLE goods AS
SELECT row_number() OVER (ORDER BY ItemNum) AS Place, ItemNum, Kind, ItemName FROM ti_Item WHERE ItemNum > 7100000 LIMIT 100;

-- Events 1 and 2 of each type are from today, and the others from before yesterday. They all go to the live tables,
-- and those at even places, event 2 among them, then move to the backup tables.
CREATE TEMP TABLE draws AS
SELECT LogType, n, ago(iif(n <= 2, rnd(0, unixepoch(getdate()) % 86400), rnd(2 * 86400, 45 * 86400))) AS Time,
       rnd(1, 40) AS Actor, rnd(1, 39) AS Distance, rnd(1, 100) AS Good, rnd(500, 9500) AS X, rnd(500, 9500) AS Z,
       rnd(1, 20) AS Moved, rnd(20, 250) AS Held
FROM vorn_log_type_info, numbers WHERE n <= 40;
CREATE TEMP VIEW events AS
SELECT LogType, n, Time, X, Z, Moved, Held, a.UniqueNumber AS Who, a.CharacterName, a.AccountName,
       a.AccountUniqueNumber, a.GuildUniqueNumber, a.GuildName, a.MapIndex, a.Level, p.UniqueNumber AS Peer,
       p.CharacterName AS PeerName, ItemNum, Kind, 5000000000 + 100 * a.UniqueNumber + Good % 30 AS ItemUID
FROM draws JOIN actors a ON a.Place = Actor JOIN actors p ON p.Place = (Actor + Distance - 1) % 40 + 1
    JOIN goods g ON g.Place = Good;

INSERT INTO vorn_log_user_game_start_end
SELECT LogType, Time, Who, MapIndex, X, 800, Z, CharacterName, AccountUniqueNumber, AccountName,
       iif(LogType = 20, rnd(300, 14400), 0), rnd(20000, 2000000), 0, 0
FROM events WHERE LogType IN (19, 20, 27, 28, 88) ORDER BY LogType, n;
INSERT INTO vorn_log_user_level_stat
SELECT LogType, Time, Who, MapIndex, X, 800, Z, iif(LogType = 16, Level - 1, rnd(0, 5)),
       iif(LogType = 16, Level, rnd(0, 12)), rnd(3000, 90000)
FROM events WHERE LogType IN (16, 18) ORDER BY LogType, n;
INSERT INTO vorn_log_user_exp
SELECT LogType, Time, Who, MapIndex, X, 800, Z, rnd(50, 400) * Level, level_experience(Level) + rnd(0, 999)
FROM events WHERE LogType IN (17) ORDER BY LogType, n;
INSERT INTO vorn_log_user_quest_pk_dead
SELECT LogType, Time, Who, MapIndex, X, 800, Z,
       CASE LogType WHEN 21 THEN rnd(101, 640) WHEN 24 THEN rnd(0, 2) ELSE Peer END
FROM events WHERE LogType IN (21, 22, 23, 24, 30, 31) ORDER BY LogType, n;
INSERT INTO vorn_log_user_warp
SELECT LogType, Time, Who, MapIndex, X, 800, Z, pick(2001, 2002, 3002, 3017), rnd(500, 9500), rnd(500, 9500)
FROM events WHERE LogType IN (25) ORDER BY LogType, n;
INSERT INTO vorn_log_user_speed_hack
SELECT LogType, Time, Who, MapIndex, X, 800, Z, rnd(0, 2), rnd(40, 90), rnd(700, 1400)
FROM events WHERE LogType IN (26) ORDER BY LogType, n;
INSERT INTO vorn_log_user_memory_hack
SELECT LogType, Time, Who, MapIndex, X, 800, Z, Kind, ItemNum, ItemUID, pick(1, 2, 7), 1.5, rnd(1, 9) / 8.0, 0
FROM events WHERE LogType IN (29) ORDER BY LogType, n;
INSERT INTO vorn_log_item_charac_use
SELECT LogType, Time, Who, MapIndex, ItemUID, ItemNum, Held, 7102101
FROM events WHERE LogType IN (32, 39, 40, 41, 47, 76) ORDER BY LogType, n;
INSERT INTO vorn_log_item_get_throw
SELECT LogType, Time, Who, MapIndex, ItemUID, ItemNum, Moved, Held
FROM events WHERE LogType IN (33, 36, 44, 45, 46) ORDER BY LogType, n;
INSERT INTO vorn_log_item_trade
SELECT LogType, Time, Who, MapIndex, ItemUID, ItemNum, Moved, Held,
       iif(LogType IN (42, 43), 'admin', PeerName), Peer
FROM events WHERE LogType IN (34, 35, 42, 43, 51, 52, 176, 177, 178, 179) ORDER BY LogType, n;
INSERT INTO vorn_log_item_buy_sell
SELECT LogType, Time, Who, MapIndex, ItemUID, ItemNum, Moved, rnd(1000, 90000) * Level
FROM events WHERE LogType IN (37, 38) ORDER BY LogType, n;
INSERT INTO vorn_log_item_Enchant_Change_By_Admin
SELECT LogType, Time, Who, ItemUID, ItemNum, pick(7102101, 7102104), rnd(1, 3), rnd(3, 9), 'admin'
FROM events WHERE LogType IN (71, 72) ORDER BY LogType, n;
INSERT INTO vorn_log_item_Try_Enchant_Info
SELECT LogType, Time, Who, ItemUID, ItemNum, rnd(0, 1), pick('7102101', '7102102, 7102801')
FROM events WHERE LogType IN (75) ORDER BY LogType, n;
INSERT INTO vorn_log_GuildItem
SELECT LogType, Time, GuildUniqueNumber, GuildName, AccountUniqueNumber, AccountName, Who,
       CharacterName, ItemUID, ItemNum, 0, 0, Held, Moved
FROM events WHERE LogType IN (53, 54) ORDER BY LogType, n;
INSERT INTO vorn_log_item_mix SELECT LogType, Time, Who, ItemUID, ItemNum, Moved, rnd(2, 5) FROM events WHERE LogType = 48;

INSERT INTO vorn_backup_log_user_game_start_end SELECT * FROM vorn_log_user_game_start_end WHERE rowid % 2 = 0;
DELETE FROM vorn_log_user_game_start_end WHERE rowid % 2 = 0;
INSERT INTO vorn_backup_log_user_level_stat SELECT * FROM vorn_log_user_level_stat WHERE rowid % 2 = 0;
DELETE FROM vorn_log_user_level_stat WHERE rowid % 2 = 0;
INSERT INTO vorn_backup_log_user_exp SELECT * FROM vorn_log_user_exp WHERE rowid % 2 = 0;
DELETE FROM vorn_log_user_exp WHERE rowid % 2 = 0;
INSERT INTO vorn_backup_log_user_quest_pk_dead SELECT * FROM vorn_log_user_quest_pk_dead WHERE rowid % 2 = 0;
DELETE FROM vorn_log_user_quest_pk_dead WHERE rowid % 2 = 0;
INSERT INTO vorn_backup_log_user_warp SELECT * FROM vorn_log_user_warp WHERE rowid % 2 = 0;
DELETE FROM vorn_log_user_warp WHERE rowid % 2 = 0;
INSERT INTO vorn_backup_log_user_speed_hack SELECT * FROM vorn_log_user_speed_hack WHERE rowid % 2 = 0;
DELETE FROM vorn_log_user_speed_hack WHERE rowid % 2 = 0;
INSERT INTO vorn_backup_log_user_memory_hack SELECT * FROM vorn_log_user_memory_hack WHERE rowid % 2 = 0;
DELETE FROM vorn_log_user_memory_hack WHERE rowid % 2 = 0;
INSERT INTO vorn_backup_log_item_charac_use SELECT * FROM vorn_log_item_charac_use WHERE rowid % 2 = 0;
DELETE FROM vorn_log_item_charac_use WHERE rowid % 2 = 0;
INSERT INTO vorn_backup_log_item_get_throw SELECT * FROM vorn_log_item_get_throw WHERE rowid % 2 = 0;
DELETE FROM vorn_log_item_get_throw WHERE rowid % 2 = 0;
INSERT INTO vorn_backup_log_item_trade SELECT * FROM vorn_log_item_trade WHERE rowid % 2 = 0;
DELETE FROM vorn_log_item_trade WHERE rowid % 2 = 0;
INSERT INTO vorn_backup_log_item_buy_sell SELECT * FROM vorn_log_item_buy_sell WHERE rowid % 2 = 0;
DELETE FROM vorn_log_item_buy_sell WHERE rowid % 2 = 0;
INSERT INTO vorn_backup_log_item_Enchant_Change_By_Admin SELECT * FROM vorn_log_item_Enchant_Change_By_Admin WHERE rowid % 2 = 0;
DELETE FROM vorn_log_item_Enchant_Change_By_Admin WHERE rowid % 2 = 0;
INSERT INTO vorn_backup_log_item_Try_Enchant_Info SELECT * FROM vorn_log_item_Try_Enchant_Info WHERE rowid % 2 = 0;
DELETE FROM vorn_log_item_Try_Enchant_Info WHERE rowid % 2 = 0;
INSERT INTO vorn_backup_log_GuildItem SELECT * FROM vorn_log_GuildItem WHERE rowid % 2 = 0;
DELETE FROM vorn_log_GuildItem WHERE rowid % 2 = 0;

INSERT INTO vorn_log_integration
SELECT AccountUniqueNumber, AccountName, 3, 70000 + UniqueNumber, iif(UniqueNumber % 4 = 0, 'Old', '') || CharacterName,
       database_number(), UniqueNumber, CharacterName,
       ago(iif(AccountUniqueNumber % 8 = 0, rnd(600, 7200), 60 * 86400 + rnd(0, 7200))), pick(128, 128, 128, 129, 130)
FROM td_Character WHERE UniqueNumber > 1000;

-- The lead passes from one nation to the other, and back, every eighty days.
INSERT INTO vorn_log_combat_power
SELECT date(ago((n - 1) * 86400)) || ' 00:00:00', 3000 + 100 * abs(n % 80 - 40) + rnd(0, 900),
       7000 - 100 * abs(n % 80 - 40) + rnd(0, 900)
FROM numbers WHERE n <= 180;

-- An entry every half hour. The markets' procedures search item numbers of 32 bits.
CREATE TEMP VIEW deals AS
SELECT n, ago(1800 * n) AS Time, CharacterName, UniqueNumber, InfluenceType, 48000000 + 37 * n AS ItemUID, ItemNum, Kind,
       ItemName
FROM numbers JOIN actors a ON a.Place = n * 7 % 40 + 1 JOIN goods g ON g.Place = n * 13 % 100 + 1 WHERE n <= 1000;
INSERT INTO vorn_log_market
SELECT 900000 - n, pick(1, 1, 2, 2, 3, 4), CharacterName, UniqueNumber, Time, InfluenceType, 500 * rnd(1, 900),
       pick(0, 0, 1), rnd(1, 250), ItemUID, ItemNum, Kind, ItemName, iif(Kind <= 7, pick(0, 1, 2), 0),
       iif(Kind <= 7, pick(0, 5001), 0), iif(Kind <= 16, rnd(0, 9), 0)
FROM deals;
INSERT INTO vorn_log_destroy_auction
SELECT 300000 - n, n % 6 + 1, CharacterName, UniqueNumber, Time, iif(n % 6 < 2, 0, InfluenceType), 500 * rnd(1, 900),
       pick(0, 0, 1), 1, ItemUID, ItemNum, Kind, ItemName, iif(Kind <= 7, pick(0, 1, 2), 0),
       iif(Kind <= 7, pick(0, 5001), 0), iif(Kind <= 16, rnd(0, 9), 0), rnd(0, 12)
FROM deals;

-- A snapshot every hour.
INSERT INTO vorn_log_statistics_money
SELECT column1, ago(3600 * (n - 1) + 600), rnd(4000000, 9000000) - 300000 * column1, rnd(20000, 60000) + 900 * column1,
       rnd(100, 400) - 20 * column1, rnd(50, 200), rnd(20, 120) + 4 * column1, rnd(5, 60), rnd(2, 20) - column1
FROM numbers, (VALUES (0), (1));
GO

DEMO account
CREATE TEMP TABLE visits AS
SELECT AccountName, iif(n <= 30, rnd(7200, 86400), rnd(2 * 86400, 45 * 86400)) AS Age, pick('Aurora', 'Borealis') AS Server,
       CASE Place % 6 WHEN 0 THEN x'C0000211' WHEN 1 THEN x'C00002C8' WHEN 2 THEN x'C6336407' WHEN 3 THEN x'C633645A'
           WHEN 4 THEN x'CB007121' ELSE x'CB0071F0' END AS Address
FROM numbers JOIN actors ON Place = n * 11 % 40 + 1 WHERE n <= 900;
INSERT INTO vorn_log_connection
SELECT column1, ago(Age - column1 * rnd(300, 7000)), AccountName, Address, Server FROM visits, (VALUES (0), (1));
INSERT INTO vorn_backup_log_connection SELECT * FROM vorn_log_connection WHERE Time < ago(12 * 3600);
DELETE FROM vorn_log_connection WHERE Time < ago(12 * 3600);

-- The blocks that stand, and some earlier ones that were lifted.
INSERT INTO vorn_log_blockedAccount SELECT 208, StartDate, * FROM td_BlockedAccounts;
INSERT INTO vorn_log_blockedAccount
SELECT column1, ago((Place + 30 - column2) * 86400), AccountName, Place % 8 + 1, ago((Place + 30) * 86400), ago(Place * 86400),
       pick('admin', 'gm'), 'Under investigation', 'Reported by a guild mate'
FROM actors, (VALUES (208, 0), (209, 3)) WHERE Place % 5 = 0;
GO

DEMO game
DROP VIEW events;
DROP VIEW deals;
DROP TABLE draws;
DROP TABLE goods;
DROP TABLE actors;
DROP TABLE IF EXISTS visits;
GO
