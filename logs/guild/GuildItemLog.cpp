/*
 * Builds the query for items put into guild storage and drawn from it. Both kinds lie in the same
 * tables, so OfKind has to tell their rows apart.
 */
#include "logs/guild/GuildItemLog.h"

#include "common/text/GameTexts.h"

namespace
{

constexpr LogTables TABLES{"vorn_log_GuildItem", FormatText("vorn_backup_log_GuildItem")};

// With l.* the columns come in the table's own order, which the page's Bind relies on. The live
// and the backup table must therefore have the same column order, and a column added before the
// last one read shifts the values after it.
CSqlText Query(const LogConditions& conditions, const LogKind& kind, FormatText table)
{
    CSqlConditions where = OfKind(kind);
    where.AddNameOrNumber("l.AccountName", "l.AccountUID", conditions.account);
    where.AddNameOrNumber("l.CharacterName", "l.CharacterUID", conditions.character);
    AddPeriod(where, conditions.period);
    where.AddEquals("l.GuildName", conditions.guildName);
    where.AddEquals("l.GuildUID", conditions.guildNumber);
    where.AddEquals("l.ItemNum", conditions.itemNumber);
    where.AddEquals("l.ItemUID", conditions.itemUniqueNumber);
    return Sql("%s l.* FROM vorn_log_type_info i, %s l WITH (NOLOCK) WHERE%s ORDER BY time DESC",
               Select(conditions.maxCount), table, where.Text());
}

} // namespace

GameLog GuildItemLog()
{
    return {{{"InsertGuildStore", T1_FL_LOG_ITEM_INSERT_TO_GUILDSTORE, LogKind::On, TABLES},
             {"DrawGuildStore", T1_FL_LOG_ITEM_DRAW_FROM_GUILDSTORE, LogKind::On, TABLES}},
            Query};
}
