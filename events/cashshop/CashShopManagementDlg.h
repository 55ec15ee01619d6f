#pragma once

#include "common/db/GameRecords.h"
#include "events/cashshop/CashItemGrid.h"
#include "shell/context/ToolWindow.h"

/// The cash shop's "Recommand" and "NEW" flags and limited editions. Changes gather in a grid of their own until they
/// are stored.
class CCashShopManagementDlg : public CToolWindow
{
public:
    CCashShopManagementDlg(IToolContext& context, QWidget* owner);

private:
    bool OnInitDialog() override;

    void OnClickCurrentGrid(int row, int column);
    void OnClickChangedGrid(int row, int column);
    void OnBnClickedDelete();
    void OnBnClickedUpdate();
    void OnBnClickedRealignment();

    void LoadItems();
    void FillGrids();
    /// Tells the operator why it gives false.
    bool CanSetFlags(std::int32_t itemNum);
    /// Takes the limited editions from the changed grid, or refuses one that is no number.
    bool ReadLimitedEditions();

    CODBCStatement m_db;
    ItemMap m_itemInfo;
    std::vector<SCASH_SHOP_ITEM> m_items;   ///< As loaded.
    std::vector<SCASH_SHOP_ITEM> m_changed; ///< Copies with the operator's changes; a reload leaves them alone.

    CCashItemGrid* m_currentGrid;
    CCashItemGrid* m_changedGrid;
};
