// The user-management window's item list, and its commands.

#include "accounts/itemeditor/ModifyItemDlg.h"
#include "accounts/items/SelectItemDlg.h"
#include "accounts/partner/PartnerDlg.h"
#include "accounts/user/DVUserAdminDlg.h"

namespace
{

constexpr const char* BLOCK_FIRST = "First, disconnect from the account and block it to modify.";

} // namespace

// Rows carry indexes into m_items, so the records are emptied together with the grid; a caller
// fills m_items only after this call.
void CDVUserAdminDlg::InitItemGrid()
{
    m_itemGrid->InitGrid({"Count", "Item UID", "Item Name", "Item Num", "Rare Prefix", "Rare Suffix", "Enchant Count",
                          "Attach Info", "Item Position", "Counts", "EffectItemNum", "ShapeItemNum", "RemainTime(s)",
                          "Created Time"});
    m_itemGrid->SetEditable(false);
    m_itemGrid->SetSingleRowSelection(false);
    // Columns count from 0, and these sort by value: 9 comes before 10, which a text comparison
    // would reverse. With the list below they cover all 14 headings, 0 to 13, so a new column has
    // to be added to one of the two.
    for (const int column : {0, 1, 3, 6, 8, 9})
        m_itemGrid->SetColumnCompare(column, CGridCtrl::CompareNumbers);
    for (const int column : {2, 4, 5, 7, 10, 11, 12, 13})
        m_itemGrid->SetColumnCompare(column, CGridCtrl::CompareText);
    m_items.clear();
}

void CDVUserAdminDlg::LoadCharacterItems(const NameText& characterName)
{
    const CWaitCursor wait;
    // The items are read before the grid is touched, so a failed load leaves the old list and its
    // records in place.
    auto loaded = LoadItems(m_db, characterName, m_tables.items);
    if (!loaded)
        return Tell(this, WithMisfit("Error", loaded));

    // Choosing a character has emptied the grid already, and put it at its top left. What comes here else is the
    // same character's list after a change or a refresh, and the operator stays where he was in it.
    bool counted = true;
    m_itemGrid->RefillInPlace([&] {
        InitItemGrid();
        // This has to follow InitItemGrid, which clears m_items.
        m_items = std::move(loaded.rows);
        for (std::size_t index = 0; index < m_items.size(); ++index)
        {
            const auto enchants = LoadEnchantCount(m_db, m_items[index].UniqueNumber);
            // One failed count does not stop the list: that item shows 0 and the rest go on. The
            // failure is told once, after the refill, and not for each item.
            counted = counted && enchants;
            m_items[index].NumOfEnchants = enchants.row.value_or(0);
            AddItemGridRow(index);
        }
        m_itemGrid->AutoSizeAll();
    });
    if (!counted)
        Tell(this, "Error : Get Enchant Count");
}

void CDVUserAdminDlg::AddItemGridRow(std::size_t index)
{
    // The first item is shown as number 1 but carries index 0. The index travels with the row, so
    // a record is still found after the grid has been sorted.
    m_itemGrid->AppendRow(GetItemRow(m_items[index], index + 1, m_tables.rares, Context().Now()),
                          static_cast<std::int64_t>(index));
}

// The record is returned as a copy, so a caller can keep it while a reload replaces m_items. An
// index beyond the list throws and does not read past its end.
CharacterItemRecord CDVUserAdminDlg::GetSelectedItemRecord(int row) const
{
    return m_items.at(m_itemGrid->GetRowData(row));
}

ItemOwner CDVUserAdminDlg::GetItemOwner() const
{
    return {m_accountName, m_accountNumber, m_characterName, m_character.UniqueNumber, Context().GetLoginID()};
}

// Row 0 is the heading and gets no menu. A negative row is a click outside the rows: it drops the
// selection but still brings up the menu, so an item can be added to an empty list.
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

// Only a partner item opens an editor. For other items, and for a partner item whose edit was
// refused, the double click just reads the list again.
void CDVUserAdminDlg::OnNMDblclkGridItemList(int row)
{
    if (row < 1 || !IsCharacterLoaded())
        return;
    CharacterItemRecord item = GetSelectedItemRecord(row);
    if (IsPartnerItem(item.ItemNum) && m_edit.RequireEditRight(this, BLOCK_FIRST))
    {
        const auto held = ReloadChosenItems({&item, 1});
        if (!held)
            return;
        CPartnerDlg editor(item.UniqueNumber, GetItemOwner(), *held, m_edit, this);
        editor.DoModal();
        if (!editor.MayHaveChangedItems())
            return;
    }
    LoadCharacterItems(m_characterName);
}

// An account that is online must be blocked; one that is offline passes here even without a block.
// The commands still ask RequireEditRight before they write.
bool CDVUserAdminDlg::CheckItemCommandAllowed()
{
    if (!Context().IsAdministrator())
    {
        Tell(this, "Permission denied !!");
        return false;
    }
    if (!m_edit.RequireCurrentState(this))
        return false;
    if (m_state.online && !m_state.blocked)
    {
        Tell(this, BLOCK_FIRST);
        return false;
    }
    return true;
}

// Chosen records are matched by UniqueNumber and overwritten in place. A failure midway can leave
// some renewed and others not, so a caller must drop them all when nothing is returned.
std::optional<CharacterItems> CDVUserAdminDlg::ReloadChosenItems(std::span<CharacterItemRecord> chosen)
{
    const CWaitCursor wait;
    const auto refuse = [this](const std::string& reason) {
        Tell(this, reason);
        return std::nullopt;
    };
    if (!ReloadCharacter())
        return std::nullopt;
    auto held = LoadItems(m_db, m_characterName, m_tables.items);
    if (!held)
        return refuse(WithMisfit("Error", held));

    for (CharacterItemRecord& item : chosen)
    {
        const auto stored = std::ranges::find(held.rows, item.UniqueNumber, &CharacterItemRecord::UniqueNumber);
        if (stored == held.rows.end())
        {
            // The list is refilled before the refusal is told, so the operator sees the current
            // items behind the message.
            LoadCharacterItems(m_characterName);
            return refuse("The character no longer has this item !!");
        }
        const auto enchants = LoadEnchantCount(m_db, item.UniqueNumber);
        if (!enchants)
            return refuse("Error : Get Enchant Count");
        item = *stored;
        // The count is set after the copy, which would otherwise overwrite it.
        item.NumOfEnchants = enchants.row.value_or(0);
    }
    return std::move(held.rows);
}

void CDVUserAdminDlg::OnAddItem()
{
    if (!CheckItemCommandAllowed() || !ReloadCharacter())
        return;
    CSelectItemDlg picker(m_tables.ItemsByName(), true, this);
    // The picker can stay open for long, so the right is asked for again after it closes and
    // before anything is added.
    if (!picker.DoModal() || !m_edit.RequireEditRight(this))
        return;
    TellFailures(this, AddItems(m_db, GetItemOwner(), m_tables.items.at(picker.GetItemNum()), picker.GetCount()));
    LoadCharacterItems(m_characterName);
}

void CDVUserAdminDlg::OnDeleteItem()
{
    if (!CheckItemCommandAllowed() || m_itemGrid->GetFocusCell().row < 1 || !m_edit.RequireEditRight(this))
        return;
    // The selected rows are turned into records before the question, so a refill of the grid after
    // that cannot change which items are meant.
    CharacterItems doomed;
    for (const int row : m_itemGrid->GetSelectedRows())
        doomed.push_back(GetSelectedItemRecord(row));
    if (!AskYesNo(this, Format("%s(%dEA)", "Do you want to delete this item?", doomed.size())))
        return;
    const auto held = ReloadChosenItems(doomed);
    // The right was asked for before the question as well; this second time covers the question
    // and the reload, during which the block may have ended.
    if (!held || !m_edit.RequireEditRight(this))
        return;
    TellFailures(this, DeleteItems(m_db, GetItemOwner(), doomed, *held));
    LoadCharacterItems(m_characterName);
}

void CDVUserAdminDlg::OnModifyItem()
{
    if (CheckItemCommandAllowed() && CheckTablesComplete())
        RunItemEditor(false);
}

void CDVUserAdminDlg::OnItemInformation()
{
    RunItemEditor(true);
}

// For viewing, the record is used as listed. For a change it is first brought up to date, and the
// test of ItemInfo comes after that because the reload replaces the whole record.
void CDVUserAdminDlg::RunItemEditor(bool readOnly)
{
    const int row = m_itemGrid->GetFocusCell().row;
    if (row < 1)
        return;
    CharacterItemRecord item = GetSelectedItemRecord(row);
    if (!readOnly && !ReloadChosenItems({&item, 1}))
        return;
    if (!item.ItemInfo)
        return Tell(this, "Invalid ItemNum !!");
    const auto enchants = LoadItemEnchants(m_db, item);
    if (!enchants)
        return Tell(this, "db query fail(PROCEDURE_080822_0075)!!");

    CModifyItemDlg editor(item, enchants.rows, m_tables, readOnly, this);
    if (!editor.DoModal() || !m_edit.RequireEditRight(this))
        return;
    TellFailures(this, ApplyItemChanges(m_db, GetItemOwner(), editor.GetChanges(), enchants.rows));
    // The list is read again whether or not failures were told, so it shows what is stored.
    LoadCharacterItems(m_characterName);
}
