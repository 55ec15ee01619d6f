/*
 * Lists the shop's items and lets the operator choose which are shown. Opening connects, loads the
 * item names, then the list. A click changes only m_items and redraws the grid from it; nothing is
 * stored until "Update to DB", which rewrites the database's list of hidden items and loads
 * everything again. m_loaded records whether the last load succeeded, and guards that rewrite.
 */
#include "events/wpshop/WPShopManagementDlg.h"

#include "common/db/VornDBHelper.h"
#include "events/shared/EventRules.h"
#include "events/shared/EventWidgets.h"

namespace
{

constexpr int IS_SHOW_ITEM_COLUMN = 4;
constexpr const char* LOAD_FAILURE = "DBQueryLoadWPShopList error !!";

} // namespace

CWPShopManagementDlg::CWPShopManagementDlg(IToolContext& context, QWidget* owner)
    : CToolWindow("WP Shop Management", context, owner)
{
    Column{
        m_grid,
        Buttons{Button("updateButton", "Update to DB", [this] { OnBnClickedUpdate(); }), OkButton()},
    }
        .ApplyTo(this);
    resize(680, 640);

    m_grid->SetImageList(CGridCtrl::CheckImages());
    m_grid->CentreColumn(IS_SHOW_ITEM_COLUMN);
    WhenCellIsPressed(m_grid, [this](int row, int column) { OnClickGrid(row, column); });
}

bool CWPShopManagementDlg::OnInitDialog()
{
    if (!ConnectDBServer(this, Context(), m_db))
        return false;
    // Not fatal: the window still opens, and items without a known name get an empty one.
    if (!CVornDBHelper::LoadItemInfo(m_db, m_itemInfo, Context().GetLocalization()))
        Tell(this, "DB Execute Error !!(CWPShopManagementDlg::OnInitDialog)");
    DBQueryLoadWPShopList();
    return true;
}

void CWPShopManagementDlg::DBQueryLoadWPShopList()
{
    DbRows<SWP_SHOP_ITEM> loaded = LoadWPShopItems(m_db);
    m_loaded = static_cast<bool>(loaded);
    // A failed load leaves no rows, so the grid is emptied before the operator is told.
    m_items = std::move(loaded.rows);
    FillGrid();
    if (!m_loaded)
        Tell(this, LOAD_FAILURE);
}

void CWPShopManagementDlg::FillGrid()
{
    m_grid->InitFixedGrid({"NUM", "ItemNum", "ItemName", "Price", "IsShowItem"});
    for (const SWP_SHOP_ITEM& item : m_items)
    {
        const auto info = m_itemInfo.find(item.itemNum);
        // The header is already counted, so the first item is numbered 1. The item number becomes
        // the row's key, by which a click finds the item again.
        const int row = m_grid->AppendRow({std::to_string(m_grid->GetRowCount()), std::to_string(item.itemNum),
                                           info != m_itemInfo.end() ? info->second.ItemName.View() : "",
                                           std::to_string(item.price)},
                                          item.itemNum);
        m_grid->GetCell(row, IS_SHOW_ITEM_COLUMN)->SetImage(item.IsShowItem ? 1 : 0);
    }
    m_grid->AutoSizeAll();
}

void CWPShopManagementDlg::OnClickGrid(int row, int column)
{
    if (row < 0 || column != IS_SHOW_ITEM_COLUMN)
        return;
    const std::optional<std::int64_t> itemNum = KeyOfRow(*m_grid, row);
    const SWP_SHOP_ITEM* clicked = itemNum ? FindRecord(m_items, &SWP_SHOP_ITEM::itemNum, *itemNum) : nullptr;
    if (!clicked)
        return Tell(this, "error !!");

    // Decided once, before the loop below, so that every row of the item gets the same state
    // instead of each being flipped.
    const bool show = !clicked->IsShowItem;
    if (!AskOkCancel(this, Format(" %s ItemNum(%s) ?", show ? "Added to the list" : "Removed from the list",
                                  std::to_string(*itemNum))))
        return;
    // The database hides by item number, so an item that is listed twice changes in both rows.
    for (SWP_SHOP_ITEM& item : m_items)
        if (item.itemNum == *itemNum)
            item.IsShowItem = show;
    m_grid->RefillInPlace([this] { FillGrid(); });
    // Refilling rebuilds the rows, so the focus is put back for the space bar to act on the same
    // cell.
    m_grid->SetFocusCell(row, column);
}

void CWPShopManagementDlg::OnBnClickedUpdate()
{
    // The update rewrites the stored list from ours: an empty one would put every hidden item on sale.
    if (!m_loaded)
        return Tell(this, LOAD_FAILURE);
    Tell(this, "Apply when the server restarts. !!");

    const CWaitCursor wait;
    const bool stored = DBQueryUpdateWPShopList();
    // Done after a failure too, so that the grid shows what the database now holds. Changes that
    // were not stored are then gone from it.
    DBQueryLoadWPShopList();
    if (stored)
        Tell(this, "Been successfully applied to the database.!! (Applies to restart the server)");
}

bool CWPShopManagementDlg::DBQueryUpdateWPShopList()
{
    // Must come before the inserts, which only add to the stored list. If it fails, nothing is
    // inserted.
    if (!ShowAllWPShopItems(m_db))
    {
        Tell(this, "DBQueryUpdateWPShopList Delete error !!");
        return false;
    }
    // The boxes come last, so that the stored list is not left half written while one waits for the operator.
    int failures = 0;
    // A failed insert does not stop the others: if 2 of 5 hidden items fail, the other 3 are
    // stored, two messages follow, and the result is false.
    for (const SWP_SHOP_ITEM& item : m_items)
        if (!item.IsShowItem && !HideWPShopItem(m_db, item.itemNum))
            ++failures;
    for (int i = 0; i < failures; ++i)
        Tell(this, "DBQueryUpdateWPShopList insert error !!");
    return failures == 0;
}
