#pragma once

#include "events/cashshop/CashItemGrid.h"
#include "shell/context/ToolContext.h"
#include "shell/widgets/DialogBase.h"

/// The order in which the cash shop shows its recommended items.
class CRealignmentCashItemDlg : public CDialogBase
{
public:
    CRealignmentCashItemDlg(const IToolContext& context, QWidget* owner);

private:
    bool OnInitDialog() override;

    /// By one row: -1 is up, and 1 down.
    void MoveSelectedItem(int step, const char* atTheEnd);
    void OnBnClickedUpdate();
    void FillGrid();

    const IToolContext& m_context;
    CODBCStatement m_db;
    std::vector<SREALIGNMENT_CASH_ITEM> m_items; ///< In the new order, which is that of the rows.
    bool m_loaded = false;

    CCashItemGrid* m_grid = new CCashItemGrid(
        "orderGrid", {"New_Order", "ItemNum", "ItemName", "Recommand", "NEW", "Limited Ed.", "Pre_Order"});
};
