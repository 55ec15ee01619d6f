/*
 * Lets the operator change the flags and limited editions of cash-shop items, and gathers the
 * changes before storing them. LoadItems fills m_items from the database; a confirmed click in the
 * current grid copies an item to m_changed, and FillGrids then shows it in the changed grid
 * instead. Flag changes go straight into m_changed, while typed limited editions stay in their
 * cells until ReadLimitedEditions takes them. An update sends the items one by one, keeps those
 * that failed in m_changed, and reloads.
 */
#include "events/cashshop/CashShopManagementDlg.h"

#include "common/db/VornDBHelper.h"
#include "events/cashshop/RealignmentCashItemDlg.h"
#include "events/shared/EventRules.h"
#include "events/shared/EventWidgets.h"

namespace
{

constexpr int LIMITED_EDITION = CCashItemGrid::LimitedEditionColumn;

CCashItemGrid* MakeGrid(const QString& name)
{
    return new CCashItemGrid(name, {"NUM", "ItemNum", "ItemName", "Recommand", "NEW", "Limited Edition"});
}

// Gives null both for a row without a key and for an unknown item. The pointer leads into the
// vector, so it must not be used after the vector grows or shrinks.
SCASH_SHOP_ITEM* FindItem(std::vector<SCASH_SHOP_ITEM>& items, std::optional<std::int64_t> itemNum)
{
    return itemNum ? FindRecord(items, &SCASH_SHOP_ITEM::itemNum, *itemNum) : nullptr;
}

void EraseItem(std::vector<SCASH_SHOP_ITEM>& items, std::int64_t itemNum)
{
    std::erase_if(items, [itemNum](const SCASH_SHOP_ITEM& item) { return item.itemNum == itemNum; });
}

} // namespace

CCashShopManagementDlg::CCashShopManagementDlg(IToolContext& context, QWidget* owner)
    : CToolWindow("CashShop Management", context, owner), m_currentGrid(MakeGrid("currentGrid")),
      m_changedGrid(MakeGrid("changedGrid"))
{
    Column{
        Share(3, Group("Current Information", Column{m_currentGrid})),
        Share(2, Group("Changed Information",
                       Column{m_changedGrid,
                              Buttons{Button("deleteButton", "Delete", [this] { OnBnClickedDelete(); }),
                                      Button("updateButton", "Update to DB", [this] { OnBnClickedUpdate(); })}})),
        Row{Button("realignmentButton", "Realignment Cash Item", [this] { OnBnClickedRealignment(); }), Stretch{},
            CancelButton("Close")},
    }
        .ApplyTo(this);
    resize(820, 800);

    WhenCellIsPressed(m_currentGrid, [this](int row, int column) { OnClickCurrentGrid(row, column); });
    WhenCellIsPressed(m_changedGrid, [this](int row, int column) { OnClickChangedGrid(row, column); });
}

bool CCashShopManagementDlg::OnInitDialog()
{
    if (!ConnectDBServer(this, Context(), m_db))
        return false;
    // A failure here does not close the window. Items missing from the map keep the name that the
    // shop list gave them, and CanSetFlags refuses them.
    if (!CVornDBHelper::LoadItemInfo(m_db, m_itemInfo, Context().GetLocalization()))
        Tell(this, "DB Execute Error !!(CCashShopManagementDlg::OnInitDialog)");
    LoadItems();
    return true;
}

void CCashShopManagementDlg::LoadItems()
{
    DbRows<SCASH_SHOP_ITEM> loaded = LoadCashShopItems(m_db);
    m_items = std::move(loaded.rows);
    for (SCASH_SHOP_ITEM& item : m_items)
        if (const auto info = m_itemInfo.find(item.itemNum); info != m_itemInfo.end())
            item.itemName = info->second.ItemName;
    // Comes before the error message, so after a failed load the operator already sees an empty
    // current grid, while the pending changes are still shown below it.
    FillGrids();
    if (!loaded)
        Tell(this, "DBQueryLoadCashItem error !!");
}

void CCashShopManagementDlg::FillGrids()
{
    m_currentGrid->RefillInPlace([this] {
        m_currentGrid->Clear();
        for (const SCASH_SHOP_ITEM& item : m_items)
            if (!FindItem(m_changed, item.itemNum))
                m_currentGrid->AppendItem(item);
        m_currentGrid->AutoSizeAll();
    });

    // Until "Update to DB" reads them, the typed limited editions exist only in their cells.
    std::map<std::int64_t, std::string> typed;
    // Must run before the grid is cleared. Row 0 holds the titles, so items start at row 1.
    for (int row = 1; row < m_changedGrid->GetRowCount(); ++row)
        typed[m_changedGrid->GetRowData(row)] = m_changedGrid->GetItemText(row, LIMITED_EDITION);

    m_changedGrid->Clear();
    m_changedGrid->SetEditable(true);
    for (const SCASH_SHOP_ITEM& item : m_changed)
    {
        const int row = m_changedGrid->AppendItem(item);
        // An item that has just joined m_changed had no row before, so it keeps the figure that
        // AppendItem wrote.
        if (typed.contains(item.itemNum))
            m_changedGrid->SetItem(row, LIMITED_EDITION, typed[item.itemNum]);
    }
    m_changedGrid->AutoSizeAll();
}

bool CCashShopManagementDlg::CanSetFlags(std::int32_t itemNum)
{
    const auto info = m_itemInfo.find(itemNum);
    if (info == m_itemInfo.end())
        Tell(this, "Can't find this Item from ITEM List!!");
    else if (info->second.Kind == ITEMKIND_COLOR_ITEM)
        Tell(this, "You can't set Color Item to Recommand and New !!");
    else
        return true;
    return false;
}

// A click on a flag column flips that flag in a copy of the item. A click on the limited edition
// has flag 0, so it skips CanSetFlags and moves the item over unchanged, ready for typing.
void CCashShopManagementDlg::OnClickCurrentGrid(int row, int column)
{
    const std::uint8_t flag = CCashItemGrid::FlagOf(column);
    if (row < 0 || (flag == 0 && column != LIMITED_EDITION))
        return;
    const SCASH_SHOP_ITEM* loaded = FindItem(m_items, KeyOfRow(*m_currentGrid, row));
    if (!loaded)
        return Tell(this, "Can't find this Item from Shop List!!");
    if (flag != 0 && !CanSetFlags(loaded->itemNum))
        return;

    // Working on a copy leaves m_items as loaded, so a deleted change brings the old values back.
    SCASH_SHOP_ITEM item = *loaded;
    // Flips one bit and keeps the others: for "Recommand", 0x12 becomes 0x02, and on cancel the
    // same XOR gives 0x12 again for the display.
    item.flags ^= flag;
    m_currentGrid->ShowFlags(row, item.flags);
    if (!AskOkCancel(this, Format("Do you want to change this Item(%s) ?", std::to_string(item.itemNum))))
        return m_currentGrid->ShowFlags(row, item.flags ^ flag);

    // Adds no duplicate, because FillGrids leaves items that are already in m_changed out of the
    // current grid.
    m_changed.push_back(item);
    // Sorts by position in m_items, so both grids follow the shop's order: with 7, 3, 9 loaded,
    // the changes 9, 7 become 7, 9. An item that the last load did not bring has the end position
    // and goes last.
    std::ranges::sort(m_changed, {}, [this](const SCASH_SHOP_ITEM& changed) {
        return std::ranges::find(m_items, changed.itemNum, &SCASH_SHOP_ITEM::itemNum);
    });
    FillGrids();
}

void CCashShopManagementDlg::OnClickChangedGrid(int row, int column)
{
    const std::uint8_t flag = CCashItemGrid::FlagOf(column);
    if (row < 0 || flag == 0)
        return;
    SCASH_SHOP_ITEM* item = FindItem(m_changed, KeyOfRow(*m_changedGrid, row));
    if (!item)
        return Tell(this, "Can't find this Item !!");
    item->flags ^= flag;
    m_changedGrid->ShowFlags(row, item->flags);
}

// Drops the pending change only; the database is not touched, and the item returns to the current
// grid if it is among the loaded ones.
void CCashShopManagementDlg::OnBnClickedDelete()
{
    if (const std::optional<std::int64_t> itemNum = KeyOfRow(*m_changedGrid, m_changedGrid->GetFocusCell().row))
    {
        EraseItem(m_changed, *itemNum);
        FillGrids();
    }
}

// Stops at the first bad cell and puts the focus there. Rows above it have then already been
// copied to m_changed, which does no harm, since their cells still hold the same text and are read
// again next time.
bool CCashShopManagementDlg::ReadLimitedEditions()
{
    for (int row = 1; row < m_changedGrid->GetRowCount(); ++row)
    {
        const std::string text = m_changedGrid->GetItemText(row, LIMITED_EDITION);
        const std::optional<std::int32_t> number = ParseNumber<std::int32_t>(Trim(text));
        if (!number)
        {
            m_changedGrid->SelectRows(row);
            m_changedGrid->SetFocusCell(row, LIMITED_EDITION);
            Tell(this, Format("Limited Edition error !! ItemNum(%d)", m_changedGrid->GetRowData(row)));
            m_changedGrid->setFocus();
            return false;
        }
        // The result is not tested for null because each row was made from an item of m_changed.
        // Code that removes items from m_changed must therefore call FillGrids before this can run
        // again.
        FindItem(m_changed, m_changedGrid->GetRowData(row))->limitedEdition = number;
    }
    return true;
}

void CCashShopManagementDlg::OnBnClickedUpdate()
{
    if (m_changed.empty() || !ReadLimitedEditions())
        return;
    const CWaitCursor wait;
    std::vector<SCASH_SHOP_ITEM> notStored;
    for (const SCASH_SHOP_ITEM& item : m_changed)
        if (!UpdateCashShopItem(m_db, item))
            notStored.push_back(item);
    // Must precede LoadItems, whose FillGrids puts every item still in m_changed into the changed
    // grid. Stored items thus go back to the current grid with their reloaded values, and failed
    // ones keep their typed text.
    m_changed = notStored;

    for (const SCASH_SHOP_ITEM& item : notStored)
        Tell(this, Format("DBQueryUpdateCashItem error !! ItemNum(%d)", item.itemNum));
    LoadItems();
    if (notStored.empty())
        Tell(this, "Update to DB success !!");
}

void CCashShopManagementDlg::OnBnClickedRealignment()
{
    CRealignmentCashItemDlg(Context(), this).DoModal();
}
