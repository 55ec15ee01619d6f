#pragma once

#include "accounts/user/Failures.h"
#include "common/db/GameRecords.h"
#include "common/db/ODBCStatement.h"

/// Has a row if some character has the name.
DbResult FindCharacterName(CODBCStatement& db, const NameText& name);
/// Writes every value that the character editor offers.
[[nodiscard]] bool UpdateCharacter(CODBCStatement& db, const SCHARACTER& character);
[[nodiscard]] bool LogRename(CODBCStatement& db, std::uint32_t characterNumber, const NameText& oldName,
                             const NameText& newName);

// These seat the character, or empty the seat of its nation, and give whether the seat was written.
// A leader's item and city can fail after that.
bool StoreInflLeader(CODBCStatement& db, const SCHARACTER& character, bool seated, Failures& failures);
bool StoreInflSubLeader(CODBCStatement& db, const SCHARACTER& character, bool seated, Failures& failures);
bool StoreInflSubLeader2(CODBCStatement& db, const SCHARACTER& character, bool seated, Failures& failures);

/// 0 if the account's characters may lose their nation, and otherwise the game's error code.
DbRow<std::int32_t> CheckEnableChangeInfluence(CODBCStatement& db, std::uint32_t accountNumber);
[[nodiscard]] bool InitAccountInfluence(CODBCStatement& db, std::uint32_t accountNumber);
[[nodiscard]] bool InitAllInfluence(CODBCStatement& db);
[[nodiscard]] bool ResetInfinity(CODBCStatement& db, std::uint32_t characterNumber);

/// Has a row if the character commands a guild.
DbResult FindCommandedGuild(CODBCStatement& db, std::uint32_t characterNumber);
[[nodiscard]] bool DeleteCharacter(CODBCStatement& db, std::uint32_t characterNumber);
