-- Accounts, and what the PreServer knows of them.

SCHEMA account
CREATE TABLE td_Account (
    AccountUniqueNumber integer PRIMARY KEY,
    AccountName varchar(20) NOT NULL UNIQUE,
    Password varchar(33) NOT NULL, -- The MD5 digest, in hex, as wide as the procedures that read and write it.
    AccountType smallint NOT NULL DEFAULT 0,
    RegisteredDate datetime
);

CREATE TABLE td_BlockedAccounts (
    AccountName varchar(20) PRIMARY KEY, BlockedType int, StartDate datetime, EndDate datetime,
    AdminAccountName varchar(20), BlockedReason varchar(200), BlockedReasonForOnlyAdmin varchar(200)
);

-- Who is online. A real PreServer holds this in memory. ClientState 5 is choosing a character, 6 playing.
CREATE TABLE td_Session (
    AccountName varchar(20) PRIMARY KEY, CharacterName varchar(20), ServerName varchar(40), MapIndex smallint,
    ChannelIndex smallint, ClientState int
);
GO

DATA account
INSERT INTO td_Account (AccountUniqueNumber, AccountName, Password, AccountType, RegisteredDate)
SELECT column1, column2, md5(column2), column3, ago(400 * 86400) FROM (VALUES
    (1, 'admin', 128), (2, 'gm', 256), (3, 'monitor', 512), (11, 'alice', 0), (12, 'bob', 0), (13, 'carl', 0));

INSERT INTO td_BlockedAccounts
VALUES ('carl', 3, ago(86400), ago(-30 * 86400), 'admin', 'Duplicated items', 'Seen in the trade log');
INSERT INTO td_Session VALUES ('bob', 'Bolt', 'Aurora', 3002, 1, 6);
GO

DEMO account
WITH names AS (
    SELECT n, pick('amber', 'birch', 'cobalt', 'dune', 'echo', 'fable', 'gale', 'hazel', 'iris', 'juno', 'koi', 'lumen')
              || pick('fox', 'wing', 'star', 'moth', 'wolf', 'sky', 'jet', 'owl') || n AS Name
    FROM numbers WHERE n <= 300)
INSERT INTO td_Account (AccountUniqueNumber, AccountName, Password, RegisteredDate)
SELECT 100 + n, Name, md5('player'), ago(rnd(200, 900) * 86400 + rnd(0, 86399)) FROM names;

INSERT INTO td_BlockedAccounts
SELECT AccountName, rnd(1, 8), ago(rnd(3600, 20 * 86400)), ago(-rnd(2, 90) * 86400), pick('admin', 'gm'),
       pick('Abuse of other players', 'Use of a forbidden program', '불법 프로그램 사용'),
       pick('Three reports in a week', 'Confirmed in the logs', 'Second offence')
FROM td_Account WHERE AccountUniqueNumber > 100 AND AccountUniqueNumber % 20 = 0;
GO

-- The sandbox's own: returns the authority word of an operator, and 0 for anybody else.
PROCEDURE preserver_LogIn (@AccountName varchar(20), @Password varchar(20))
AS
    RETURN SELECT AccountType & 3968 FROM td_Account WHERE AccountName = @AccountName AND Password = md5(@Password);
GO

-- The sandbox's own: the account's block, and its session.
PROCEDURE preserver_GetAccountInfo (@AccountName varchar(20))
RETURNS ROWS OF td_BlockedAccounts
RETURNS ROWS OF td_Session
AS
    SELECT * FROM td_BlockedAccounts WHERE AccountName = @AccountName AND EndDate > getdate();
    SELECT * FROM td_Session WHERE AccountName = @AccountName;
GO

-- The sandbox's own: sets or replaces a block, logs it, and throws the player out.
PROCEDURE preserver_BlockAccount (@AccountName varchar(20), @BlockedType int, @StartDate datetime, @EndDate datetime,
    @AdminAccountName varchar(20), @Reason varchar(200), @AdminReason varchar(200))
AS
    REPLACE INTO td_BlockedAccounts
    VALUES (@AccountName, @BlockedType, @StartDate, @EndDate, @AdminAccountName, @Reason, @AdminReason);
    DELETE FROM td_Session WHERE AccountName = @AccountName;
    INSERT INTO vorn_log_blockedAccount
    VALUES (208, getdate(), @AccountName, @BlockedType, @StartDate, @EndDate, @AdminAccountName, @Reason, @AdminReason);
GO

-- The sandbox's own: lifts a block, and logs that.
PROCEDURE preserver_UnblockAccount (@AccountName varchar(20), @BlockedType int, @StartDate datetime, @EndDate datetime,
    @AdminAccountName varchar(20), @Reason varchar(200), @AdminReason varchar(200))
AS
    DELETE FROM td_BlockedAccounts WHERE AccountName = @AccountName;
    INSERT INTO vorn_log_blockedAccount
    VALUES (209, getdate(), @AccountName, @BlockedType, @StartDate, @EndDate, @AdminAccountName, @Reason, @AdminReason);
GO

-- An account's type.
PROCEDURE vorn_PROCEDURE_080827_0041 (@AccountName varchar(20))
RETURNS (AccountType smallint)
AS
    SELECT AccountType FROM td_Account WHERE AccountName = @AccountName;
GO
