// The user-management window's item list, and its commands.

#include "accounts/itemeditor/ModifyItemDlg.h"
#include "accounts/items/SelectItemDlg.h"
#include "accounts/partner/PartnerDlg.h"
#include "accounts/user/DVUserAdminDlg.h"

namespace
{

constexpr const char* BLOCK_FIRST = "First, disconnect from the account and block it to modify.";

} // namespace

void CDVUserAdminDlg::InitItemGrid()
{
    m_itemGrid->InitGrid({"Count", "Item UID", "Item Name", "Item Num", "Rare Prefix", "Rare Suffix", "Enchant Count",
                          "Attach Info", "Item Position", "Counts", "EffectItemNum", "ShapeItemNum", "RemainTime(s)",
                          "Created Time"});
    m_itemGrid->SetEditable(false);
    m_itemGrid->SetSingleRowSelection(false);
    for (const int column : {0, 1, 3, 6, 8, 9})
        m_itemGrid->SetColumnCompare(column, CGridCtrl::CompareNumbers);
    for (const int column : {2, 4, 5, 7, 10, 11, 12, 13})
        m_itemGrid->SetColumnCompare(column, CGridCtrl::CompareText);
    m_items.clear();
    m_itemsCurrent = false;
}

void CDVUserAdminDlg::LoadCharacterItems(const NameText& characterName)
{
    const CWaitCursor wait;
    m_itemsCurrent = false;
    auto loaded = LoadItems(m_db, characterName, m_tables.items);
    if (!loaded)
        return Tell(this, "Error");

    InitItemGrid();
    m_items = std::move(loaded.rows);
    bool counted = true;
    for (std::size_t index = 0; index < m_items.size(); ++index)
    {
        const auto enchants = LoadEnchantCount(m_db, m_items[index].UniqueNumber);
        counted = counted && enchants;
        m_items[index].NumOfEnchants = enchants.row.value_or(0);
        AddItemGridRow(index);
    }
    m_itemGrid->AutoSizeAll();
    m_itemsCurrent = counted;
    if (!counted)
        Tell(this, "Error : Get Enchant Count");
}

void CDVUserAdminDlg::AddItemGridRow(std::size_t index)
{
    m_itemGrid->AppendRow(GetItemRow(m_items[index], index + 1, m_tables.rares, Context().Now()),
                          static_cast<std::int64_t>(index));
}

CharacterItemRecord CDVUserAdminDlg::GetSelectedItemRecord(int row) const
{
    return m_items.at(m_itemGrid->GetRowData(row));
}

ItemOwner CDVUserAdminDlg::GetItemOwner() const
{
    return {m_accountName, m_accountNumber, m_characterName, m_character.UniqueNumber, Context().GetLoginID()};
}

void CDVUserAdminDlg::OnNMRClickGridItemList(int row, int column)
{
    if (row == 0 || !IsCharacterLoaded())
        return;
    // A click within the selection keeps it, so that several items can be deleted at once.
    if (row < 0)
        m_itemGrid->ResetSelectedRange();
    else if (!m_itemGrid->IsCellSelected(row, 0))
        m_itemGrid->SelectRows(row);
    m_itemGrid->SetFocusCell(row, std::max(column, 0));

    if (m_edit.MayEdit())
        ShowPopupMenu(this, {{"Add Item", [this] { OnAddItem(); }},
                             {"Modify Item", [this] { OnModifyItem(); }},
                             {"Delete Item", [this] { OnDeleteItem(); }}});
    else
        ShowPopupMenu(this, {{"Item Information", [this] { OnItemInformation(); }}});
}

void CDVUserAdminDlg::OnNMDblclkGridItemList(int row)
{
    if (row < 1 || !IsCharacterLoaded())
        return;
    const CharacterItemRecord item = GetSelectedItemRecord(row);
    if (IsPartnerItem(item.ItemNum) && m_edit.RequireEditRight(this, BLOCK_FIRST) && CheckItemsCurrent())
    {
        CPartnerDlg editor(item.UniqueNumber, GetItemOwner(), m_items, m_edit, this);
        editor.DoModal();
        if (!editor.MayHaveChangedItems())
            return;
    }
    LoadCharacterItems(m_characterName);
}

bool CDVUserAdminDlg::CheckItemCommandAllowed()
{
    const char* refusal = !Context().IsAdministrator()         ? "Permission denied !!"
                          : m_state.online && !m_state.blocked ? BLOCK_FIRST
                                                               : nullptr;
    if (refusal)
        Tell(this, refusal);
    return !refusal;
}

bool CDVUserAdminDlg::CheckItemsCurrent()
{
    if (!m_itemsCurrent)
        Tell(this, "The item list failed to load. Refresh it first !!");
    return m_itemsCurrent;
}

void CDVUserAdminDlg::OnAddItem()
{
    if (!CheckItemCommandAllowed())
        return;
    CSelectItemDlg picker(m_tables.itemsByName, true, this);
    if (!picker.DoModal() || !m_edit.RequireEditRight(this))
        return;
    TellFailures(this, AddItems(m_db, GetItemOwner(), m_tables.items.at(picker.GetItemNum()), picker.GetCount()));
    LoadCharacterItems(m_characterName);
}

void CDVUserAdminDlg::OnDeleteItem()
{
    if (!CheckItemCommandAllowed() || m_itemGrid->GetFocusCell().row < 1 || !m_edit.RequireEditRight(this) ||
        !CheckItemsCurrent())
        return;
    CharacterItems doomed;
    for (const int row : m_itemGrid->GetSelectedRows())
        doomed.push_back(GetSelectedItemRecord(row));
    if (!AskYesNo(this, Format("%s(%dEA)", "Do you want to delete this item?", doomed.size())) ||
        !m_edit.RequireEditRight(this))
        return;
    TellFailures(this, DeleteItems(m_db, GetItemOwner(), doomed, m_items));
    LoadCharacterItems(m_characterName);
}

void CDVUserAdminDlg::OnModifyItem()
{
    if (CheckItemCommandAllowed() && CheckItemsCurrent() && CheckTablesComplete())
        RunItemEditor(false);
}

void CDVUserAdminDlg::OnItemInformation()
{
    RunItemEditor(true);
}

void CDVUserAdminDlg::RunItemEditor(bool readOnly)
{
    const int row = m_itemGrid->GetFocusCell().row;
    if (row < 1)
        return;
    const CharacterItemRecord item = GetSelectedItemRecord(row);
    if (!item.ItemInfo)
        return Tell(this, "Invalid ItemNum !!");
    const auto enchants = LoadItemEnchants(m_db, item);
    if (!enchants)
        return Tell(this, "db query fail(PROCEDURE_080822_0075)!!");

    CModifyItemDlg editor(item, enchants.rows, m_tables, readOnly, this);
    if (!editor.DoModal() || !m_edit.RequireEditRight(this))
        return;
    TellFailures(this, ApplyItemChanges(m_db, GetItemOwner(), editor.GetChanges(), enchants.rows));
    LoadCharacterItems(m_characterName);
}
