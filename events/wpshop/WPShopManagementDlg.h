#pragma once

#include "common/db/GameRecords.h"
#include "events/wpshop/WPShopStore.h"
#include "shell/context/ToolWindow.h"
#include "shell/widgets/DVGridCtrl.h"

/// Decides which of its items the war-point shop shows.
class CWPShopManagementDlg : public CToolWindow
{
public:
    CWPShopManagementDlg(IToolContext& context, QWidget* owner);

private:
    bool OnInitDialog() override;

    void OnClickGrid(int row, int column);
    void OnBnClickedUpdate();

    void DBQueryLoadWPShopList();
    /// Reports each failure, and gives false if there was one.
    bool DBQueryUpdateWPShopList();
    void FillGrid();

    CODBCStatement m_db;
    ItemMap m_itemInfo;
    std::vector<SWP_SHOP_ITEM> m_items;
    bool m_loaded = false;

    CDVGridCtrl* m_grid = new CDVGridCtrl("shopGrid");
};
