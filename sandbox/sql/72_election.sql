-- The election of the nations' leaders.

SCHEMA game
CREATE TABLE td_PollDate (
    ApplicationStart datetime, ApplicationEnd datetime, VoteStart datetime, VoteEnd datetime, Election datetime
);
CREATE TABLE td_LeaderCandidate (
    CandidateNum integer PRIMARY KEY, CharacterUniqueNumber int, Withdrawn tinyint DEFAULT 0, Pledge varchar(512)
);
CREATE TABLE td_Voter (CharacterUniqueNumber int PRIMARY KEY, CandidateNum int);
GO

FIXTURE game
INSERT INTO td_PollDate
VALUES ('2024-02-04 00:00:01', '2024-02-06 23:59:59', '2024-02-07 00:00:01', '2024-02-09 23:59:59', '2024-02-10 20:00:00');
INSERT INTO td_LeaderCandidate VALUES (1, 101, 0, 'Hold the line'), (2, 103, 0, 'Strike first'), (3, 104, 1, NULL);
INSERT INTO td_Voter VALUES (101, 1), (103, 2), (102, 3);
GO

DEMO game
-- The vote ends tomorrow night.
INSERT INTO td_PollDate
VALUES (date(ago(4 * 86400)) || ' 00:00:01', date(ago(2 * 86400)) || ' 23:59:59', date(ago(86400)) || ' 00:00:01',
        date(ago(-86400)) || ' 23:59:59', date(ago(-2 * 86400)) || ' 20:00:00');
INSERT INTO td_LeaderCandidate
SELECT UniqueNumber, CommanderUniqueNumber, UniqueNumber = 7, pick('Hold the line', 'Strike first', 'An escort for every new pilot')
FROM td_Guild WHERE UniqueNumber <= 8;
-- The odd candidates are Carthen's.
INSERT INTO td_Voter
SELECT UniqueNumber, 2 * pick(0, 0, 0, 1, 1, 2, 3) + InfluenceType / 2 FROM td_Character
WHERE Level >= 30 AND InfluenceType IN (2, 4);
GO

-- The schedule.
PROCEDURE vorn_LoadPollDate ()
RETURNS ROWS OF td_PollDate
AS
    SELECT * FROM td_PollDate;
GO

-- Replaces the schedule.
PROCEDURE vorn_UpdatePollDate (@ApplicationStart varchar(30), @ApplicationEnd varchar(30), @VoteStart varchar(30),
    @VoteEnd varchar(30), @Election varchar(30))
AS
    SET @ApplicationStart = convert_to('datetime', @ApplicationStart);
    SET @ApplicationEnd = convert_to('datetime', @ApplicationEnd);
    SET @VoteStart = convert_to('datetime', @VoteStart);
    SET @VoteEnd = convert_to('datetime', @VoteEnd);
    SET @Election = convert_to('datetime', @Election);
    DELETE FROM td_PollDate;
    INSERT INTO td_PollDate VALUES (@ApplicationStart, @ApplicationEnd, @VoteStart, @VoteEnd, @Election);
GO

-- The candidates, with their votes.
PROCEDURE vorn_LoadLeaderCandidate ()
RETURNS (CandidateNum int, AccountUniqueNumber int, CharacterUniqueNumber int, CharacterName varchar(20),
    GuildUniqueNumber int, GuildName varchar(30), InfluenceType tinyint, Withdrawn tinyint, VoteCount int,
    Pledge varchar(512))
AS
    SELECT CandidateNum, AccountUniqueNumber, UniqueNumber, CharacterName, GuildUniqueNumber, GuildName, InfluenceType,
           Withdrawn, (SELECT count(*) FROM td_Voter v WHERE v.CandidateNum = l.CandidateNum), Pledge
    FROM td_LeaderCandidate l JOIN td_Character ON UniqueNumber = CharacterUniqueNumber ORDER BY CandidateNum;
GO

-- Forgets the votes.
PROCEDURE vorn_InitVoterList ()
AS
    DELETE FROM td_Voter;
GO

-- Forgets the candidates.
PROCEDURE vorn_InitLeaderCandidate ()
AS
    DELETE FROM td_LeaderCandidate;
GO
