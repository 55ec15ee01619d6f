-- The services and server groups of the world ranking.

SCHEMA game, ranking
CREATE TABLE td_WrkService (ServiceUID int PRIMARY KEY, ServiceName varchar(20), Symbol varbinary(2000), SymbolSize int);
GO

SCHEMA game
-- One row each, once they are registered.
CREATE TABLE td_WrkSelfService (ServiceUID int, ServiceName varchar(20), Symbol varbinary(2000), SymbolSize int);
CREATE TABLE td_WrkServerGroup (ServerGroupID int, ServerGroupName varchar(20));
GO

DATA ranking
INSERT INTO td_WrkService VALUES (2042, 'Meridian', NULL, 0);
GO

DEMO ranking
INSERT INTO td_WrkService VALUES (2000, 'Homeland', NULL, 0);
GO

DEMO game
INSERT INTO td_WrkSelfService VALUES (2000, 'Homeland', NULL, 0);
INSERT INTO td_WrkServerGroup VALUES (10060 + database_number(), 'Homeland-' || database_number());
GO

-- This service.
PROCEDURE vorn_wrk_load_selfServiceInfo ()
RETURNS ROWS OF td_WrkSelfService
AS
    SELECT * FROM td_WrkSelfService;
GO

-- Registers this service in its own database.
PROCEDURE vorn_wrk_update_selfServiceInfo (@ServiceUID int, @ServiceName varchar(20), @Symbol binary(2000),
    @SymbolSize int)
AS
    DELETE FROM td_WrkSelfService;
    INSERT INTO td_WrkSelfService VALUES (@ServiceUID, @ServiceName, @Symbol, @SymbolSize);
GO

-- Forgets this service.
PROCEDURE vorn_wrk_delete_selfServiceInfo ()
AS
    DELETE FROM td_WrkSelfService;
GO

-- This server group.
PROCEDURE vorn_wrk_load_ServerGroupInfo_forWRK ()
RETURNS ROWS OF td_WrkServerGroup
AS
    SELECT * FROM td_WrkServerGroup;
GO

-- Registers this server group.
PROCEDURE vorn_wrk_update_ServerGroupInfo_forWRK (@ServerGroupID int, @ServerGroupName varchar(20))
AS
    DELETE FROM td_WrkServerGroup;
    INSERT INTO td_WrkServerGroup VALUES (@ServerGroupID, @ServerGroupName);
GO

-- Forgets this server group.
PROCEDURE vorn_wrk_delete_ServerGroupInfo_forWRK ()
AS
    DELETE FROM td_WrkServerGroup;
GO

-- Empties the game's list of services.
PROCEDURE vorn_wrk_delete_AllServiceList ()
AS
    DELETE FROM td_WrkService;
GO

-- Adds a service to the game's list.
PROCEDURE vorn_wrk_insert_ServiceInfo (@ServiceUID int, @ServiceName varchar(20), @Symbol binary(2000), @SymbolSize int)
AS
    INSERT INTO td_WrkService VALUES (@ServiceUID, @ServiceName, @Symbol, @SymbolSize);
GO

-- Registers a service with the world ranking, or changes it.
PROCEDURE vorn_wrkR_updateService_to_WRankingServer (@ServiceUID int, @ServiceName varchar(20),
    @Symbol binary(2000), @SymbolSize int) ON ranking
AS
    REPLACE INTO td_WrkService VALUES (@ServiceUID, @ServiceName, @Symbol, @SymbolSize);
GO

-- Withdraws a service.
PROCEDURE vorn_wrkR_deleteService_from_WRankingServer (@ServiceUID int) ON ranking
AS
    DELETE FROM td_WrkService WHERE ServiceUID = @ServiceUID;
GO

-- Every service.
PROCEDURE vorn_wrkR_loadAllService_from_WRankingServer () ON ranking
RETURNS ROWS OF td_WrkService
AS
    SELECT * FROM td_WrkService ORDER BY ServiceUID;
GO

-- Removes a server group's rankers from the world ranking; group 0 is all of the service's.
PROCEDURE vorn_wrkR_delete_AllRankingList_from_WRankingServer (@ServiceUID int, @ServerGroupID int) ON ranking
AS
    DELETE FROM td_WrkLevelRanking WHERE ServiceUID = @ServiceUID AND @ServerGroupID IN (0, ServerGroupID);
    DELETE FROM td_WrkFameRanking WHERE ServiceUID = @ServiceUID AND @ServerGroupID IN (0, ServerGroupID);
    DELETE FROM td_WrkPVPRanking WHERE ServiceUID = @ServiceUID AND @ServerGroupID IN (0, ServerGroupID);
GO

-- The same in the game's database.
PROCEDURE vorn_wrkR_delete_AllRankingList_from_LRankingServer (@ServiceUID int, @ServerGroupID int)
AS
    DELETE FROM td_WrkLevelRanking WHERE ServiceUID = @ServiceUID AND @ServerGroupID IN (0, ServerGroupID);
    DELETE FROM td_WrkFameRanking WHERE ServiceUID = @ServiceUID AND @ServerGroupID IN (0, ServerGroupID);
    DELETE FROM td_WrkPVPRanking WHERE ServiceUID = @ServiceUID AND @ServerGroupID IN (0, ServerGroupID);
GO
