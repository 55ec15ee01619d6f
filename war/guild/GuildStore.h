#pragma once

#include "common/db/ODBCStatement.h"
#include "war/guild/Guild.h"

/// By its name, with the number 0, or by its number, with an empty name.
DbRow<SGUILD_INFO> LoadGuild(CODBCStatement& db, const GuildNameText& name, std::uint32_t guildUid);
DbRows<GuildMember> LoadGuildMembers(CODBCStatement& db, std::uint32_t guildUid);
/// Without the items that the map lacks.
DbRows<CharacterItemRecord> LoadGuildItems(CODBCStatement& db, std::uint32_t guildUid, const ItemMap& items);
DbRow<std::int32_t> LoadGuildItemEnchantCount(CODBCStatement& db, std::int64_t itemUniqueNumber);
/// Has a row if a guild has the name.
DbResult FindGuildName(CODBCStatement& db, const GuildNameText& name);

/// Stores the name and the state of the mark.
[[nodiscard]] bool StoreGuild(CODBCStatement& db, const SGUILD_INFO& guild);
/// Renames the guild wherever else its name is kept.
[[nodiscard]] bool SpreadGuildName(CODBCStatement& db, const SGUILD_INFO& guild);

DbRows<SGUILD_MARK_WAITING> LoadWaitingMarks(CODBCStatement& db);
[[nodiscard]] bool StoreMarkState(CODBCStatement& db, std::uint32_t guildUid, GuildMarkState state);
