-- Declarations of war.

SCHEMA game
-- The steps are 1 to 5 and then 99. Result 11 is a win and 21 a loss.
CREATE TABLE td_DeclarationOfWar (
    Influence tinyint, WarStep tinyint, NCP int, MSNum int, MSMap int, StepStart datetime, StepEnd datetime,
    MSWarStart datetime, MSWarEnd datetime, SelectCount tinyint DEFAULT 3, GiveUp bit DEFAULT 0,
    Result tinyint DEFAULT 0, PRIMARY KEY (WarStep, Influence)
);
CREATE TABLE td_DeclarationOfWarForbidTime (DayOfWeek int, ForbidStart datetime, ForbidEnd datetime);
GO

DATA game
INSERT INTO td_DeclarationOfWarForbidTime VALUES (3, '2024-01-03 08:00:00', '2024-01-03 12:30:00');
GO

FIXTURE game
INSERT INTO td_DeclarationOfWar VALUES
    (2, 1, 50000, 2052100, 3002, '2024-03-01 00:00:00', '2024-03-08 00:00:00', '2024-03-02 20:00:00', '2024-03-02 22:00:00', 3, 0, 11),
    (4, 1, 48000, 2052200, 3003, '2024-03-01 00:00:00', '2024-03-08 00:00:00', '2024-03-03 20:00:00', '2024-03-03 22:00:00', 2, 1, 21),
    (4, 2, 61000, 2052300, 3017, '2024-03-08 00:00:00', '2024-03-15 00:00:00', '2024-03-10 20:00:00', '2024-03-10 22:00:00', 1, 0, 0);
GO

DEMO game
-- A week for each step; the third is under way.
WITH steps AS (SELECT n, column1 AS Influence, datetime(date(ago((23 - 7 * n) * 86400))) AS Start
               FROM numbers, (VALUES (2), (4)) WHERE n <= 6)
INSERT INTO td_DeclarationOfWar
SELECT Influence, iif(n = 6, 99, n), 40000 + 10000 * n, 2052000 + 100 * n + Influence, pick(3002, 3003, 3017, 3024),
       Start, datetime(Start, '+7 days'), datetime(Start, (Influence + 1) || ' days', '+20 hours'),
       datetime(Start, (Influence + 1) || ' days', '+22 hours'), iif(n <= 3, rnd(0, 2), 3), 0,
       iif(n <= 2, iif(Influence = 2, 11, 21), 0)
FROM steps;
GO

-- Every step of both nations.
PROCEDURE vorn_Load_DeclarationOfWarInfo ()
RETURNS ROWS OF td_DeclarationOfWar
AS
    SELECT * FROM td_DeclarationOfWar ORDER BY WarStep, Influence;
GO

-- The weekly time in which no war can be declared.
PROCEDURE vorn_Load_DeclarationOfWarForbidTimeInfo ()
RETURNS ROWS OF td_DeclarationOfWarForbidTime
AS
    SELECT * FROM td_DeclarationOfWarForbidTime;
GO

-- Moves a step of both nations to a new start, with its end and its mothership wars.
PROCEDURE vorn_UpdateStepDeclarationOfWarByAdminTool (@Step tinyint, @Start varchar(30))
AS
    SET @Start = convert_to('datetime', @Start);
    SET @Shift = SELECT (unixepoch(@Start) - unixepoch(min(StepStart))) || ' seconds' FROM td_DeclarationOfWar
                 WHERE WarStep = @Step;
    UPDATE td_DeclarationOfWar SET StepStart = @Start, StepEnd = datetime(StepEnd, @Shift),
        MSWarStart = datetime(MSWarStart, @Shift), MSWarEnd = datetime(MSWarEnd, @Shift)
    WHERE WarStep = @Step;
GO

-- Sets how often a nation may still choose the time of a step's war.
PROCEDURE vorn_UpdateSelectCountDeclarationOfWarByAdminTool (@Influence tinyint, @Step tinyint, @SelectCount tinyint)
AS
    UPDATE td_DeclarationOfWar SET SelectCount = @SelectCount WHERE Influence = @Influence AND WarStep = @Step;
GO

-- Moves a mothership war, which lasts two hours.
PROCEDURE vorn_UpdateMSWarStartDeclarationOfWarByAdminTool (@Influence tinyint, @Step tinyint, @Start varchar(30))
AS
    SET @Start = convert_to('datetime', @Start);
    UPDATE td_DeclarationOfWar SET MSWarStart = @Start, MSWarEnd = datetime(@Start, '+2 hours')
    WHERE Influence = @Influence AND WarStep = @Step;
GO

-- Sets the forbidden time.
PROCEDURE vorn_UpdateForbidTimeDeclarationOfWarByAdminTool (@DayOfWeek tinyint, @Start varchar(30), @End varchar(30))
AS
    SET @Start = convert_to('datetime', @Start);
    SET @End = convert_to('datetime', @End);
    DELETE FROM td_DeclarationOfWarForbidTime;
    INSERT INTO td_DeclarationOfWarForbidTime VALUES (@DayOfWeek, @Start, @End);
GO

-- Starts the steps anew from today, a week for each, with no mothership war chosen.
PROCEDURE vorn_ResetDeclarationOfWarByAdminTool ()
AS
    UPDATE td_DeclarationOfWar SET StepStart = datetime(date(getdate()), (7 * min(WarStep, 6) - 7) || ' days'),
        StepEnd = datetime(date(getdate()), (7 * min(WarStep, 6)) || ' days'), MSWarStart = NULL, MSWarEnd = NULL,
        SelectCount = 3, GiveUp = 0, Result = 0;
GO
