-- The procedures that run the log window's query texts, the influence power, the markets and the money.

SCHEMA game
CREATE TABLE vorn_log_combat_power (Date datetime PRIMARY KEY, OSNPoint int, CRUPoint int);

-- Status is 1 sell, 2 buy, 3 cancel or 4 get exchange. PriceType 0 is SPI, and 1 WP.
CREATE TABLE vorn_log_market (
    Idx bigint, Status tinyint, CharacterName varchar(20), CharacterUID int, Time datetime, Influence tinyint, Price int,
    PriceType tinyint, ItemCount int, ItemUID bigint, ItemNum int, ItemKind tinyint, ItemName varchar(140),
    PrefixCodeNum int, SuffixCodeNum int, EnchantCount tinyint
);

-- Status is 1 destroyed, 2 registered, 3 tender, 4 bidding, 5 get exchange or 6 not tender.
CREATE TABLE vorn_log_destroy_auction (
    Idx bigint, Status tinyint, CharacterName varchar(20), CharacterUID int, Time datetime, Influence tinyint, Price int,
    PriceType tinyint, ItemCount int, ItemUID bigint, ItemNum int, ItemKind tinyint, ItemName varchar(140),
    PrefixCodeNum int, SuffixCodeNum int, EnchantCount tinyint, ColorCode int
);

-- Kind 0 is what came into the game since the snapshot before, and kind 1 what left it.
CREATE TABLE vorn_log_statistics_money (
    Kind tinyint, Time datetime, SPI bigint, WP bigint, SOrb bigint, QOrb bigint, COrb bigint, GOrb bigint, UOrb bigint
);
GO

-- Runs a query over a log table, and returns its rows.
PROCEDURE vorn_PROCEDURE_080827_0010 (@TableName varchar(128), @Query varchar(2000))
RETURNS ROWS OF query
AS
    EXEC @Query;
GO

-- The same for the log of blocked accounts.
PROCEDURE vorn_PROCEDURE_080827_0050 (@TableName varchar(128), @Query varchar(2000))
RETURNS ROWS OF query
AS
    EXEC @Query;
GO

-- The characters that moved between databases and meet the condition; all of them where it is empty.
PROCEDURE vorn_log_select_integration (@Condition varchar(2000))
RETURNS ROWS OF vorn_log_integration
AS
    EXEC 'SELECT * FROM vorn_log_integration' || iif(trim(@Condition) = '', '', ' WHERE ' || @Condition) || ' ORDER BY Time';
GO

-- The nations' points for the days of a period and for the fourteen after it, numbered from 1.
-- Returns the number of the period's last day, or -1 if it ends before it starts.
PROCEDURE vorn_GetCombatPowerFromTOOL (@Start datetime, @End datetime)
RETURNS (Date datetime, DayNumber int, OSNPoint int, CRUPoint int)
AS
    IF (@End < @Start) RETURN -1;
    SELECT Date, julianday(Date) - julianday(@Start) + 1, OSNPoint, CRUPoint FROM vorn_log_combat_power
    WHERE Date >= @Start AND julianday(Date) <= julianday(@End) + 14 ORDER BY Date;
    RETURN CAST(julianday(@End) - julianday(@Start) + 1 AS integer);
GO

-- The trade center's entries, the newest first. 0 and the empty name mean any. Each of the four kinds is its status
-- or 0; @Money is 1 for SPI plus 2 for WP.
PROCEDURE vorn_Market_Get_LogData (@UseDate tinyint, @Start datetime, @End datetime, @Influence tinyint,
    @CharacterName varchar(21), @CharacterUID int, @ItemUID int, @ItemNum int, @Buy tinyint, @Sell tinyint,
    @Cancel tinyint, @GetExchange tinyint, @Money tinyint)
RETURNS ROWS OF vorn_log_market
AS
    SELECT * FROM vorn_log_market
    WHERE (@UseDate = 0 OR Time BETWEEN @Start AND @End) AND @Influence IN (0, Influence)
        AND (@CharacterName = '' OR CharacterName = @CharacterName) AND @CharacterUID IN (0, CharacterUID)
        AND @ItemUID IN (0, ItemUID) AND @ItemNum IN (0, ItemNum)
        AND (@Buy + @Sell + @Cancel + @GetExchange = 0 OR Status IN (@Buy, @Sell, @Cancel, @GetExchange))
        AND (@Money = 0 OR @Money & iif(PriceType = 0, 1, 2))
    ORDER BY Time DESC;
GO

-- The items of the return auction. @Status is 0 any, 1 destroyed, 2 registered, 3 bidding, 4 get exchange or
-- 5 not tender.
PROCEDURE vorn_DestroyAuction_Get_LogData_byItem (@UseDate tinyint, @Start datetime, @End datetime, @Status tinyint)
RETURNS ROWS OF vorn_log_destroy_auction
AS
    SELECT * FROM vorn_log_destroy_auction
    WHERE (@UseDate = 0 OR Time BETWEEN @Start AND @End) AND Status <> 3 AND @Status IN (0, Status - (Status > 3))
    ORDER BY Time DESC;
GO

-- Its bids. @Influence is 0 any, 1 neutral, 2 CRU or 3 OSN; @Status 0 any, 1 tender, 2 bidding or 3 not tender.
PROCEDURE vorn_DestroyAuction_Get_LogData_byCondition (@UseDate tinyint, @Start datetime, @End datetime,
    @Influence tinyint, @Status tinyint, @CharacterName varchar(21), @CharacterUID int, @ItemUID int, @ItemNum int)
RETURNS ROWS OF vorn_log_destroy_auction
AS
    SELECT * FROM vorn_log_destroy_auction
    WHERE (@UseDate = 0 OR Time BETWEEN @Start AND @End) AND @Influence IN (0, min(Influence, 3))
        AND Status IN (3, 4, 6) AND @Status IN (0, min(Status - 2, 3))
        AND (@CharacterName = '' OR CharacterName = @CharacterName) AND @CharacterUID IN (0, CharacterUID)
        AND @ItemUID IN (0, ItemUID) AND @ItemNum IN (0, ItemNum)
    ORDER BY Time DESC;
GO

-- The money snapshots of a period, the oldest first.
PROCEDURE vorn_log_Search_StatisticsMoney (@Begin datetime, @End datetime)
RETURNS ROWS OF vorn_log_statistics_money
AS
    SELECT * FROM vorn_log_statistics_money WHERE Time BETWEEN @Begin AND @End ORDER BY Time, Kind;
GO
