/*
 * Declares a dialog that lists blocked accounts in a grid, working through a database statement it
 * borrows, which must outlive the dialog.
 */
#pragma once

#include "common/db/ODBCStatement.h"
#include "shell/widgets/DVGridCtrl.h"
#include "shell/widgets/DialogBase.h"

/// Every block that the database holds.
class CBlockAccountListDlg : public CDialogBase
{
public:
    CBlockAccountListDlg(CODBCStatement& db, QWidget* owner);

private:
    bool OnInitDialog() override;
    void OnBtnReloadAccountBlockedList();

    CODBCStatement& m_db;
    CDVGridCtrl* m_grid = new CDVGridCtrl("blockGrid");
};
