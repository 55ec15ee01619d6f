#pragma once

#include "accounts/user/Failures.h"
#include "common/db/VornDBHelper.h"

#include <optional>

/// The most bytes that a name may have in a call: the width of its column.
inline constexpr std::size_t NAME_COLUMN_WIDTH = 20;

/// What to look for: one of the four, with the others empty or 0. A name goes to the call whole, as typed.
struct AccountQuery
{
    std::string accountName;
    std::uint32_t accountNumber = 0;
    std::string characterName;
    std::uint32_t characterNumber = 0;
};

struct FoundCharacter
{
    NameText accountName;
    std::uint32_t accountNumber = 0;
    NameText characterName;
};

struct InfluenceLeader
{
    NameText CharacterName;
    std::uint32_t UniqueNumber = 0;
};

/// The leader, then the two sub-leaders.
using InfluenceLeaders = std::array<InfluenceLeader, 3>;

/// The game's reference data, as the window and its editors need it.
struct ItemTables
{
    ItemMap items;
    RareMap rares;
    RareNameMap raresByName;
    EnchantMap enchants;
    bool complete = false; ///< False if a load failed; an editor then does not know all that an item may hold.

    /// Made when first asked for: only the item picker needs it, and for tens of thousands of items it would add a
    /// sixth to the window's opening.
    const ItemNameMap& ItemsByName() const;

private:
    mutable std::optional<ItemNameMap> m_itemsByName;
};

ItemTables LoadItemTables(CODBCStatement& db, const CLocalization& localization);

/// Every character of the account that matches.
DbRows<FoundCharacter> FindCharacters(CODBCStatement& db, const AccountQuery& query);
DbRow<std::uint16_t> LoadAccountType(CODBCStatement& db, const NameText& accountName);
DbRow<SCHARACTER> LoadCharacter(CODBCStatement& db, const NameText& characterName);
/// After a failure the leaders that were not reached are empty.
[[nodiscard]] bool LoadInfluenceLeaders(CODBCStatement& db, std::uint8_t influence, InfluenceLeaders& leaders);
