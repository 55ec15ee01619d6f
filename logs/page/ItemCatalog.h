#pragma once

#include "common/db/GameRecords.h"
#include "logs/page/LogPage.h"

/// The game's items, for the pages that name them and let the operator pick one.
class CItemCatalog
{
public:
    [[nodiscard]] bool Load(const LogPageHost& host);

    std::optional<std::string_view> NameOf(std::int32_t itemNumber) const;
    /// Runs the picker. Gives the number of the chosen item, and shows its text in the field.
    std::optional<std::int32_t> Pick(CTextField& field) const;

private:
    ItemMap m_items;
    ItemNameMap m_itemsByName;
};
