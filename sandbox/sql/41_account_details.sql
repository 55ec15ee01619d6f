-- What operators edit of an account: its registration, its premium, and the list of blocks.

SCHEMA account
ALTER TABLE td_Account ADD COLUMN SecondaryPassword varchar(33) DEFAULT '';
ALTER TABLE td_Account ADD COLUMN Sex tinyint DEFAULT 1;
ALTER TABLE td_Account ADD COLUMN BirthYear int DEFAULT 1990;
ALTER TABLE td_Account ADD COLUMN LastLoginDate datetime;
ALTER TABLE td_Account ADD COLUMN ForbidConnection tinyint DEFAULT 0;
ALTER TABLE td_Account ADD COLUMN ForbidChatting tinyint DEFAULT 0;
GO

SCHEMA game
CREATE TABLE td_Premium (
    UniqueNumber integer PRIMARY KEY, AccountUniqueNumber int UNIQUE, ItemNum int, CreatedTime datetime,
    UpdatedTime datetime, ExpireTime datetime
);
GO

DEMO account
UPDATE td_Account SET Sex = rnd(0, 1), BirthYear = rnd(1975, 2005), LastLoginDate = ago(rnd(600, 20 * 86400)),
    ForbidChatting = AccountUniqueNumber % 13 = 0;
GO

DEMO game
INSERT INTO td_Premium
SELECT NULL, AccountUniqueNumber, 7001120, ago(rnd(40 * 86400, 90 * 86400)), ago(rnd(3600, 10 * 86400)), ago(-rnd(86400, 30 * 86400))
FROM td_Account WHERE AccountUniqueNumber IN (11, 13) OR AccountUniqueNumber % 4 = 0;
GO

-- An account's registration.
PROCEDURE vorn_PROCEDURE_080827_0001 (@AccountName varchar(20))
RETURNS (AccountName varchar(20), Password varchar(33), AccountType smallint, Sex tinyint, BirthYear int,
    RegisteredDate datetime, LastLoginDate datetime, ForbidConnection tinyint, ForbidChatting tinyint,
    SecondaryPassword varchar(33))
AS
    SELECT AccountName, Password, AccountType, Sex, BirthYear, RegisteredDate, LastLoginDate, ForbidConnection,
           ForbidChatting, SecondaryPassword
    FROM td_Account WHERE AccountName = @AccountName;
GO

-- Sets an account's type and its two passwords.
PROCEDURE vorn_PROCEDURE_080827_0002 (@AccountName varchar(20), @AccountType smallint, @Password varchar(33),
    @SecondaryPassword varchar(33))
AS
    UPDATE td_Account SET AccountType = @AccountType, Password = @Password, SecondaryPassword = @SecondaryPassword
    WHERE AccountName = @AccountName;
GO

-- Every block.
PROCEDURE vorn_PROCEDURE_080827_0003
RETURNS ROWS OF td_BlockedAccounts
AS
    SELECT * FROM td_BlockedAccounts ORDER BY StartDate DESC;
GO

-- An account's premium, if it has one.
PROCEDURE vorn_PROCEDURE_080827_0014 (@AccountUniqueNumber int)
RETURNS (UniqueNumber bigint, ItemNum int, CreatedTime datetime, UpdatedTime datetime, ExpireTime datetime)
AS
    SELECT UniqueNumber, ItemNum, CreatedTime, UpdatedTime, ExpireTime FROM td_Premium
    WHERE AccountUniqueNumber = @AccountUniqueNumber;
GO

-- Gives an account a premium. It fails if there is one already.
PROCEDURE vorn_PROCEDURE_080827_0015 (@AccountUniqueNumber int, @ItemNum int, @CreatedTime varchar(30),
    @UpdatedTime varchar(30), @ExpireTime varchar(30))
AS
    SET @CreatedTime = convert_to('datetime', @CreatedTime);
    SET @UpdatedTime = convert_to('datetime', @UpdatedTime);
    SET @ExpireTime = convert_to('datetime', @ExpireTime);
    INSERT INTO td_Premium VALUES (NULL, @AccountUniqueNumber, @ItemNum, @CreatedTime, @UpdatedTime, @ExpireTime);
GO

-- Changes an account's premium.
PROCEDURE vorn_PROCEDURE_080827_0260 (@ItemNum int, @UpdatedTime varchar(30), @ExpireTime varchar(30),
    @AccountUniqueNumber int)
AS
    SET @UpdatedTime = convert_to('datetime', @UpdatedTime);
    SET @ExpireTime = convert_to('datetime', @ExpireTime);
    UPDATE td_Premium SET ItemNum = @ItemNum, UpdatedTime = @UpdatedTime, ExpireTime = @ExpireTime
    WHERE AccountUniqueNumber = @AccountUniqueNumber;
GO

-- Takes an account's premium away.
PROCEDURE vorn_PROCEDURE_080827_0259 (@AccountUniqueNumber int)
AS
    DELETE FROM td_Premium WHERE AccountUniqueNumber = @AccountUniqueNumber;
GO
