/*
 * Loads the items once into two maps, one that finds names by number and one that feeds the
 * picker.
 */
#include "logs/page/ItemCatalog.h"

#include "accounts/items/SelectItemDlg.h"
#include "common/db/VornDBHelper.h"

bool CItemCatalog::Load(const LogPageHost& host)
{
    return static_cast<bool>(
        CVornDBHelper::LoadItemInfo(host.db, m_items, host.context.GetLocalization(), &m_itemsByName));
}

std::optional<std::string_view> CItemCatalog::NameOf(std::int32_t itemNumber) const
{
    const auto found = m_items.find(itemNumber);
    // The view borrows the text held in m_items, so it must not outlive that entry.
    return found == m_items.end() ? std::nullopt : std::optional(found->second.ItemName.View());
}

std::optional<std::int32_t> CItemCatalog::Pick(CTextField& field) const
{
    CSelectItemDlg picker(m_itemsByName, false, field.window());
    // Cancelling leaves the field as it was.
    if (!picker.DoModal())
        return std::nullopt;
    field.SetText(picker.GetItemText());
    return picker.GetItemNum();
}
