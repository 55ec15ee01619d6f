/*
 * Loads and saves a partner through stored procedures, with the sockets written apart from the
 * rest.
 */
#pragma once

#include "accounts/items/ItemStore.h"
#include "accounts/partner/PartnerRules.h"

DbRow<SPET_INFO> LoadPartner(CODBCStatement& db, std::int64_t uniqueNumber);
// The table is overwritten even when the load fails.
DbResult LoadPartnerLevels(CODBCStatement& db, std::uint32_t type, PartnerLevelTable& table);

/// Takes the item out of the character's inventory window.
[[nodiscard]] bool HideSocketItem(CODBCStatement& db, std::int64_t uniqueNumber);
[[nodiscard]] bool UpdatePartnerSockets(CODBCStatement& db, const SPET_INFO& partner);
/// All but the sockets.
[[nodiscard]] bool UpdatePartner(CODBCStatement& db, const SPET_INFO& partner);
// Takes both states, so keep a copy from before the edit.
[[nodiscard]] bool LogPartnerChange(CODBCStatement& db, const ItemOwner& owner, const SPET_INFO& before,
                                    const SPET_INFO& after);
