/*
 * Declares the writes of event monsters; each gives whether it succeeded, which callers may not
 * ignore.
 */
#pragma once

#include "common/db/VornDBHelper.h"

[[nodiscard]] bool DBInsertEventMonster(CODBCStatement& db, const EventMonsterRecord& event);
[[nodiscard]] bool DBUpdateEventMonster(CODBCStatement& db, const EventMonsterRecord& event);
[[nodiscard]] bool DBDeleteEventMonster(CODBCStatement& db, std::int32_t eventMonsterUid);
