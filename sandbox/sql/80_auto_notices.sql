-- The notices that the game servers repeat on their own.

SCHEMA game
CREATE TABLE td_AdminAutoNoticeInfo (UsingFlag int, LoopSec int, IntervalSec int, EditorAccountName varchar(20));
CREATE TABLE td_AdminAutoNoticeString (NoticeStringIndex int PRIMARY KEY, NoticeString varchar(256));
GO

DATA game
INSERT INTO td_AdminAutoNoticeInfo VALUES (1, 1800, 20, 'admin');
INSERT INTO td_AdminAutoNoticeString VALUES
    (7, '즐거운 비행 되세요.'), (3, 'Game masters never ask for your password.'), (5, 'Happy hour starts at 20:00.');
GO

-- Whether and how often the notices run.
PROCEDURE vorn_Load_AdminAutoNoticeInfo
RETURNS (UsingFlag int, LoopSec int, IntervalSec int, EditorAccountName varchar(20))
AS
    SELECT UsingFlag, LoopSec, IntervalSec, EditorAccountName FROM td_AdminAutoNoticeInfo;
GO

-- The notices, in no order.
PROCEDURE vorn_Load_AdminAutoNoticeString
RETURNS (NoticeStringIndex int, NoticeString varchar(256))
AS
    SELECT NoticeStringIndex, NoticeString FROM td_AdminAutoNoticeString;
GO

-- Replaces the settings.
PROCEDURE vorn_Update_AdminAutoNoticeInfo (@UsingFlag int, @LoopSec int, @IntervalSec int, @EditorAccountName varchar(20))
AS
    DELETE FROM td_AdminAutoNoticeInfo;
    INSERT INTO td_AdminAutoNoticeInfo VALUES (@UsingFlag, @LoopSec, @IntervalSec, @EditorAccountName);
GO

-- Adds a notice. The first of a list replaces all that were there.
PROCEDURE vorn_Insert_AdminAutoNoticeString (@IsFirst int, @NoticeStringIndex int, @NoticeString varchar(256))
AS
    DELETE FROM td_AdminAutoNoticeString WHERE @IsFirst <> 0;
    INSERT INTO td_AdminAutoNoticeString VALUES (@NoticeStringIndex, @NoticeString);
GO
