-- Outposts.

SCHEMA game
-- Influence 0 is the monsters.
CREATE TABLE td_OutPost (
    MapIndex int PRIMARY KEY, CityMapIndex int, GetTime datetime, NextWarTime datetime, NextWarTimeSet tinyint,
    Influence tinyint, GuildUniqueNumber int
);
GO

FIXTURE game
INSERT INTO td_OutPost VALUES
    (4301, 2001, '2024-05-25 21:10:00', '2024-06-08 20:00:00', 1, 2, 1),
    (4303, 2002, '2024-05-27 20:45:00', '2024-06-03 20:00:00', 1, 4, 2),
    (6016, 2003, '2024-05-31 22:00:00', '2024-06-07 20:00:00', 0, 0, 0);
GO

DEMO game
INSERT INTO td_OutPost VALUES
    (4301, 2001, date(ago(4 * 86400)) || ' 21:10:32', date(ago(-3 * 86400)) || ' 20:00:00', 1, 2, 1),
    (4302, 2002, date(ago(3 * 86400)) || ' 21:48:07', date(ago(-4 * 86400)) || ' 21:00:00', 0, 0, 0),
    (4303, 2003, date(ago(5 * 86400)) || ' 20:45:51', date(ago(-2 * 86400)) || ' 20:00:00', 1, 4, 4),
    (6016, 2004, date(ago(86400)) || ' 21:31:16', date(ago(-6 * 86400)) || ' 20:00:00', 1, 2, 5);
GO

-- The outposts, with their guilds' names.
PROCEDURE vorn_LoadOutPostInfo ()
RETURNS (MapIndex int, CityMapIndex int, GetTime datetime, NextWarTime datetime, NextWarTimeSet tinyint,
    Influence tinyint, GuildUniqueNumber int, GuildName varchar(30))
AS
    SELECT o.*, GuildName FROM td_OutPost o LEFT JOIN td_Guild ON UniqueNumber = GuildUniqueNumber ORDER BY MapIndex;
GO

-- Sets an outpost's next war and owner, and then the guild that rules its city.
PROCEDURE vorn_PROCEDURE_080827_0269 (@NextWarTime varchar(30), @NextWarTimeSet tinyint, @Influence tinyint, @Guild int,
    @MapIndex int, @CityMapIndex int, @CityInfluence tinyint, @CityGuild int, @City int)
AS
    SET @NextWarTime = convert_to('datetime', @NextWarTime);
    UPDATE td_OutPost
    SET NextWarTime = @NextWarTime, NextWarTimeSet = @NextWarTimeSet, Influence = @Influence, GuildUniqueNumber = @Guild
    WHERE MapIndex = @MapIndex AND CityMapIndex = @CityMapIndex;
    UPDATE td_CityLeader SET InfluenceType = @CityInfluence, GuildUniqueNumber = @CityGuild WHERE MapIndex = @City;
GO
