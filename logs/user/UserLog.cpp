/*
 * Describes the log of character events as a GameLog: a list of kinds, each with its type, its
 * tables and the SQL expressions for its descriptions, and one function that builds the query for
 * whichever kind is asked. Most descriptions are joined into readable text by the server.
 * ToUserLogRow finishes a fetched record, with Describe putting words in place of numbers where a
 * kind needs it. The page binds columns by position, so the select list here and the binding in
 * LogTabUser.cpp must keep the same order.
 */
#include "logs/user/UserLog.h"

#include "common/text/GameTexts.h"

namespace
{

// Each pair is a live table and its backup. Several kinds may share a pair, and the type condition
// from OfKind keeps their rows apart.
constexpr LogTables START_END{"vorn_log_user_game_start_end", FormatText("vorn_backup_log_user_game_start_end")};
constexpr LogTables LEVEL_STAT{"vorn_log_user_level_stat", FormatText("vorn_backup_log_user_level_stat")};
constexpr LogTables EXPERIENCE{"vorn_log_user_exp", FormatText("vorn_backup_log_user_exp")};
constexpr LogTables QUEST_PK_DEAD{"vorn_log_user_quest_pk_dead", FormatText("vorn_backup_log_user_quest_pk_dead")};
constexpr LogTables WARP{"vorn_log_user_warp", FormatText("vorn_backup_log_user_warp")};
constexpr LogTables SPEED_HACK{"vorn_log_user_speed_hack", FormatText("vorn_backup_log_user_speed_hack")};
constexpr LogTables MEMORY_HACK{"vorn_log_user_memory_hack", FormatText("vorn_backup_log_user_memory_hack")};

/// Positions are shown in the squares of the map.
constexpr int SQUARE_SIZE = 40;

CSqlText Duration(FormatText column)
{
    return Sql("dbo.vorn_GetHMSFromS(%s)", column);
}

// The same scale that ToUserLogRow applies to the character's own position, so that a warp's
// target can be compared with it.
CSqlText Square(FormatText column)
{
    return AsText(Sql("%s / %s", column, SQUARE_SIZE));
}

// Converting to int first keeps decimals out of the text.
CSqlText Integer(FormatText column)
{
    return AsText(Sql("CONVERT(int, %s)", column));
}

CSqlText Fraction(FormatText column)
{
    return AsText(Sql("CONVERT(float, %s)", column), 20);
}

// Newest rows come first, so a count of 100 keeps the latest 100 of this one table, not of the
// whole chain.
CSqlText Query(const LogConditions& conditions, const LogKind& kind, FormatText table)
{
    // These rows name their character themselves, since it may have been deleted.
    const bool hasNames = std::string_view(kind.tables.live.text) == START_END.live.text;
    CSqlConditions where = OfKind(kind);
    // The test above looks at the live table even when `table` is the backup, so both get the same
    // columns. The other tables take the names from td_character through an inner join, so an
    // event whose character has no row there is not found.
    if (hasNames)
    {
        where.AddNameOrNumber("l.accountname", "l.AccountUniqueNumber", conditions.account);
        where.AddNameOrNumber("l.charactername", "l.CharacterUniqueNumber", conditions.character);
    }
    else
    {
        where.Add(Sql("c.uniquenumber = l.characteruniquenumber"));
        where.AddNameOrNumber("c.accountname", "c.AccountUniqueNumber", conditions.account);
        where.AddNameOrNumber("c.charactername", "c.UniqueNumber", conditions.character);
    }
    AddPeriod(where, conditions.period);
    // "WHERE" needs no blank after it, as each condition brings its own, and it is never left
    // bare, since OfKind has added one.
    return Sql("%s %s, l.Time, i.LogStringKO, l.MapIndex, l.Position_X, l.Position_Y, l.Position_Z, %s, %s "
               "FROM vorn_log_type_info i, %s WITH (NOLOCK) WHERE%s ORDER BY l.time DESC",
               Select(conditions.maxCount),
               hasNames ? Sql("l.accountname, l.charactername") : Sql("c.accountname, c.charactername"),
               kind.description, kind.secondDescription,
               hasNames ? Sql("%s l", table) : Sql("%s l, td_character c", table), where.Text());
}

// For a death the description is the text of Param1: "1" becomes "Monster", and "7" becomes
// "Unknown". For a used stat, Param1 tells which stat and Param2 how much is left. Other kinds
// keep the server's text.
std::string Describe(std::uint8_t type, const UserLogRecord& record)
{
    constexpr std::array CAUSES{"Collision", "Monster", "Character"};
    const std::int64_t number = LeadingInteger(record.description);
    if (type == T1_FL_LOG_DEAD)
        return number >= 0 && number < std::ssize(CAUSES) ? CAUSES[number] : "Unknown";
    if (type == T1_FL_LOG_STAT)
        return Format("%s, Remained Stat: %s", GetStatKindString(static_cast<std::uint8_t>(number)),
                      record.secondDescription);
    return record.description;
}

} // namespace

GameLog UserLog()
{
    // Column names go through Sql to enter as they stand; a plain string such as " -> " becomes a
    // quoted literal. Numbers need AsText before they are joined, because Transact-SQL would
    // otherwise take "+" as an addition and try to convert the words to numbers.
    const CSqlText first = AsText(Sql("l.Param1"));
    const CSqlText second = AsText(Sql("l.Param2"));
    const CSqlText playTime = Concat("game time ", Duration("l.PlayTime"), ", whole ", Duration("l.TotalPlayTime"));
    const CSqlText level = Concat(first, " -> ", second, ", game time: ", Duration("l.Param3"));
    // Fifteen characters, as the default width of ten is too narrow for a total of eleven digits.
    const CSqlText experience =
        Concat("Change EXP: ", AsText(Sql("l.Param1"), 15), ", Total EXP: ", AsText(Sql("l.Param2"), 15));
    // The name of the character whose unique number is in Param1. Without a match the subquery
    // gives NULL.
    const CSqlText peer = Sql("(SELECT charactername FROM td_character WITH (NOLOCK) WHERE uniquenumber LIKE Param1)");
    // Map 3 with X 400 and Z 800 reads "3 (10, 20)"; the height is left out.
    const CSqlText warp =
        Concat(AsText(Sql("TargetMapIndex")), " (", Square("TargetPosition_X"), ", ", Square("TargetPosition_Z"), ")");
    const CSqlText speed = Concat("CheckType ", Integer("CheckType"), ", ReceivedMoveCounts ",
                                  Integer("ReceivedMoveCounts"), ", CurrentSpeed ", Integer("CurrentSpeed"));
    const CSqlText memory = Concat("ItemKind(", Integer("ItemKind"), "), ItemNum(", Integer("ItemNum"), "), ItemUID(",
                                   AsText(Sql("CONVERT(bigint, ItemUniqueNumber)"), 20), "), MemoryHackCheckType(",
                                   Integer("MemoryHackCheckType"), "), ValidValue(", Fraction("ValidValue"),
                                   "), CurrentValue(", Fraction("CurrentValue"), "), Param1(", Integer("Param1"), ")");

    using enum LogKind::Default;
    // PlanChain matches its `chosen` flags to these entries by index and searches in this order. A
    // kind without descriptions selects the default empty literals, so every query returns the
    // same number of columns.
    return {{
                {"Game Start", T1_FL_LOG_GAME_START, Kept, START_END, playTime},
                {"Game End", T1_FL_LOG_GAME_END, Kept, START_END, playTime},
                {"Character Create", T1_FL_LOG_CREATE_CHARACTER, Kept, START_END},
                {"Character Delete", T1_FL_LOG_DELETE_CHARACTER, Kept, START_END},
                {"Character DeleteBy Admin", T1_FL_LOG_DELETE_CHARACTER_BY_ADMIN, Kept, START_END},
                {"Change Level", T1_FL_LOG_LEVEL, Kept, LEVEL_STAT, level},
                {"Change Experience", T1_FL_LOG_EXP, Kept, EXPERIENCE, experience},
                {"Use stat", T1_FL_LOG_STAT, Kept, LEVEL_STAT, first, second},
                {"Quest Completion", T1_FL_LOG_QUEST_COMPLETION, Kept, QUEST_PK_DEAD, first},
                {"PvP Win", T1_FL_LOG_PKWIN, Kept, QUEST_PK_DEAD, peer},
                {"PvP Defeat", T1_FL_LOG_PKLOSS, Kept, QUEST_PK_DEAD, peer},
                {"Explosion", T1_FL_LOG_DEAD, Kept, QUEST_PK_DEAD, first},
                {"Warp", T1_FL_LOG_WARP, Kept, WARP, warp},
                {"Speed Hack", T1_FL_LOG_SPEED_HACK, Kept, SPEED_HACK, speed},
                {"Memory Hack", T1_FL_LOG_MEMORY_HACK, Kept, MEMORY_HACK, memory},
                {"PvE Win", T1_FL_LOG_PvEWIN, Kept, QUEST_PK_DEAD, peer},
                {"PvE Defeat", T1_FL_LOG_PvELOSS, Kept, QUEST_PK_DEAD, peer},
            },
            Query};
}

// Searches the text that `memory` in UserLog builds, so a change of wording there must be made
// here as well. The closing parenthesis keeps 4 from matching 41, and 14 needs its own entry
// because "(4)" does not occur in "(14)".
std::optional<SUserLogRow> ToUserLogRow(std::uint8_t type, const UserLogRecord& record)
{
    for (const char* hidden : {"MemoryHackCheckType(14)", "MemoryHackCheckType(4)"})
        if (record.description.find(hidden) != std::string::npos)
            return std::nullopt;
    // On map 5, x 410 and z -90 give "5 (10, -2)": the division drops the remainder towards zero.
    return SUserLogRow{record.accountName.String(),
                       record.characterName.String(),
                       Format("%d (%d, %d)", record.mapIndex, record.x / SQUARE_SIZE, record.z / SQUARE_SIZE),
                       record.time,
                       record.logType.String(),
                       Describe(type, record)};
}
