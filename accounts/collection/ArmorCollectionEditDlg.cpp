/*
 * Shows an account's collection and runs the menu that adds, changes and deletes entries. The grid
 * rows carry positions in m_entries, so the two are always rebuilt together by LoadCollectionList.
 * Every action that may have written to the database ends by loading the list again.
 */
#include "accounts/collection/ArmorCollectionEditDlg.h"

#include "accounts/collection/ArmorCollectionAddDlg.h"
#include "accounts/collection/ArmorCollectionModifyDlg.h"

namespace
{

constexpr const char* NOT_LOADED = "DB Execute Error !!(CArmorCollectionEditDlg::LoadCollectionList)";

} // namespace

// Sets up the titles before the columns, because the compare function is set for each column that
// exists.
void InitCollectionGrid(CDVGridCtrl& grid, const std::vector<const char*>& titles)
{
    grid.InitGrid(titles);
    grid.SetEditable(false);
    for (int column = 0; column < grid.GetColumnCount(); ++column)
        grid.SetColumnCompare(column, CGridCtrl::CompareText);
}

CArmorCollectionEditDlg::CArmorCollectionEditDlg(std::uint32_t accountNumber, const EditContext& context,
                                                 QWidget* owner)
    : CEditorDialog("Armor Collection Edit", context, owner), m_accountNumber(accountNumber)
{
    connect(m_grid, &CGridCtrl::RightClicked, this, &CArmorCollectionEditDlg::OnRightClick);
    Column{m_grid, Buttons{CancelButton("Close")}}.ApplyTo(this);
    resize(980, 420);
}

bool CArmorCollectionEditDlg::OnInitDialog()
{
    LoadCollectionList();
    return true;
}

void CArmorCollectionEditDlg::LoadCollectionList()
{
    InitCollectionGrid(*m_grid, {"ShapeNum", "ShapeName", "Level", "RemainTime", "MonthlyArmorEventOption",
                                 "OptionItemNum", "OptionDurationTime"});
    const auto loaded = LoadCollections(m_context.db, m_accountNumber);
    // The rows that did arrive are shown even after a failure, and this flag then keeps OnAddItem
    // from working with an incomplete list.
    m_loaded = static_cast<bool>(loaded);
    m_entries = loaded.rows;

    const ItemMap& items = m_context.tables.items;
    // The position in m_entries goes along as row data, so a row still finds its entry after the
    // grid has been sorted.
    for (std::int64_t index = 0; const SCOLLECTION_INFO& entry : m_entries)
        m_grid->AppendRow({std::to_string(entry.ShapeNum), GetItemName(items, entry.ShapeNum),
                           std::to_string(entry.Level), GetRemainSecondsText(entry.RemainSeconds),
                           GetItemName(items, entry.OptionItemNum), std::to_string(entry.OptionItemNum),
                           (entry.OptionItemNum != 0 ? entry.OptionEnd : GameDateTime()).GetDateTimeString()},
                          index++);
    m_grid->AutoSizeAll();
    if (!m_loaded)
        Tell(this, NOT_LOADED);
}

void CArmorCollectionEditDlg::OnRightClick(int row)
{
    // Row 0 holds the titles. A negative row is a click outside the rows: it clears the selection
    // but still opens the menu, so an empty list can get its first item.
    if (row == 0)
        return;
    m_grid->ResetSelectedRange();
    if (row > 0)
        m_grid->SelectRows(row);
    ShowPopupMenu(this, {{"Add Item", [this] { OnAddItem(); }},
                         {"Modify Item", [this] { OnModifyItem(); }},
                         {"Delete Item", [this] { OnDeleteItem(); }}});
}

// Returns a copy, which stays valid when LoadCollectionList replaces m_entries.
std::optional<SCOLLECTION_INFO> CArmorCollectionEditDlg::GetSelectedEntry() const
{
    const std::optional<int> row = m_grid->GetSelectedRow();
    return row ? std::optional(m_entries.at(m_grid->GetRowData(*row))) : std::nullopt;
}

void CArmorCollectionEditDlg::OnAddItem()
{
    // Adding a shape that the list failed to show would write over its level and its time.
    if (!m_loaded)
        return Tell(this, NOT_LOADED);
    CArmorCollectionAddDlg(m_accountNumber, m_entries, m_context, this).DoModal();
    // Reloads however the dialog was closed, since each shape was stored as it was added.
    LoadCollectionList();
}

void CArmorCollectionEditDlg::OnModifyItem()
{
    const std::optional<SCOLLECTION_INFO> selected = GetSelectedEntry();
    if (!selected)
        return;
    // Goes by shape number, so entries that share one are opened in turn. The reload has to wait
    // until after the loop, because it replaces the list being walked.
    for (const SCOLLECTION_INFO& entry : m_entries)
        if (entry.ShapeNum == selected->ShapeNum)
            CArmorCollectionModifyDlg(entry, m_context, this).DoModal();
    LoadCollectionList();
}

void CArmorCollectionEditDlg::OnDeleteItem()
{
    std::optional<SCOLLECTION_INFO> entry = GetSelectedEntry();
    if (!entry || !AskYesNo(this, "Do you want to delete this item?") || !m_context.RequireEditRight(this))
        return;
    // Level 0 is how UpdateCollection is asked to delete. It is set on the copy, and the reload
    // below shows what the database holds afterwards.
    entry->Level = 0;
    const bool deleted = UpdateCollection(m_context.db, *entry);
    LoadCollectionList();
    Tell(this, deleted ? "Delete Success!" : "Delete Fail!");
}
