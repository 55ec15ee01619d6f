/*
 * Lets the operator move recommended items up and down and stores their new order. The position in
 * m_items is the new order, so a move swaps two items and refills the grid, and an update writes
 * each index to the database. OnInitDialog serves both the first load and the reload after an
 * update.
 */
#include "events/cashshop/RealignmentCashItemDlg.h"

#include "events/shared/EventWidgets.h"

namespace
{

constexpr int PREVIOUS_ORDER_COLUMN = CCashItemGrid::LimitedEditionColumn + 1;

} // namespace

CRealignmentCashItemDlg::CRealignmentCashItemDlg(const IToolContext& context, QWidget* owner)
    : CDialogBase("Realignment Recommanded Cash Item", owner), m_context(context)
{
    Column{
        Row{Share(1, m_grid),
            Column{Stretch{}, Button("upButton", "UP", [this] { MoveSelectedItem(-1, "The first row!!"); }),
                   Button("downButton", "DOWN", [this] { MoveSelectedItem(1, "The last row!!"); }), Stretch{}}},
        Buttons{Button("updateButton", "Update to DB", [this] { OnBnClickedUpdate(); }), OkButton()},
    }
        .ApplyTo(this);
    resize(860, 520);

    m_grid->CentreColumn(CCashItemGrid::NumberColumn);
    m_grid->CentreColumn(PREVIOUS_ORDER_COLUMN);
}

bool CRealignmentCashItemDlg::OnInitDialog()
{
    if (!ConnectDBServer(this, m_context, m_db))
        return false;
    DbRows<SREALIGNMENT_CASH_ITEM> loaded = LoadRecommendedItems(m_db);
    m_loaded = static_cast<bool>(loaded);
    m_items = std::move(loaded.rows);
    FillGrid();
    if (!m_loaded)
        Tell(this, "DBQueryLoadCashItem error !!");
    return true;
}

// Stored orders count from 0 and are shown from 1, like the new order beside them: 4 appears as 5.
// Widening to 64 bits keeps the addition from overflowing.
void CRealignmentCashItemDlg::FillGrid()
{
    m_grid->Clear();
    for (const SREALIGNMENT_CASH_ITEM& item : m_items)
        m_grid->SetItem(m_grid->AppendItem(item), PREVIOUS_ORDER_COLUMN,
                        std::to_string(std::int64_t{item.previousOrder} + 1));
    m_grid->AutoSizeAll();
}

// Grid row r shows m_items[r - 1], as row 0 holds the titles. Moving row 3 up gives to = 2 and
// swaps m_items[2] with m_items[1].
void CRealignmentCashItemDlg::MoveSelectedItem(int step, const char* atTheEnd)
{
    const std::optional<int> from = m_grid->GetSelectedRow();
    if (!from)
        return;
    const int to = *from + step;
    if (to < 1 || to > std::ssize(m_items))
        return Tell(this, atTheEnd);

    // The items change places, and not their stored orders, which may well be equal.
    std::swap(m_items[*from - 1], m_items[to - 1]);
    m_grid->RefillInPlace([this] { FillGrid(); });
    // Selecting the item at its new row lets repeated presses carry the same item further.
    m_grid->SelectRows(to);
    m_grid->EnsureVisible(to, 0);
}

void CRealignmentCashItemDlg::OnBnClickedUpdate()
{
    const CWaitCursor wait;
    m_grid->ResetSelectedRange();
    std::vector<std::int32_t> notStored;
    // A failed item does not stop the rest, so some orders may be stored and others not.
    for (std::size_t order = 0; order < m_items.size(); ++order)
        if (!UpdateRecommendedOrder(m_db, m_items[order].itemNum, order))
            notStored.push_back(m_items[order].itemNum);

    for (const std::int32_t itemNum : notStored)
        Tell(this, Format("DBQueryUpdateRealignmentCashItem error !! ItemNum(%d)", itemNum));
    // After a failed load the list is empty and the loop stores nothing, so an empty notStored
    // alone does not mean success.
    if (m_loaded && notStored.empty())
        Tell(this, "Database is saved and reloading....!!");
    // Reads back what the database now holds, and closes the dialog if the connection cannot be
    // made.
    if (!OnInitDialog())
        EndDialog();
}
