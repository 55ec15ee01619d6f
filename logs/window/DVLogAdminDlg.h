#pragma once

#include "shell/context/ToolWindow.h"

class CMyTabCtrl;

/// The viewers of the game's logs, which share one connection.
class CDVLogAdminDlg : public CToolWindow
{
public:
    CDVLogAdminDlg(IToolContext& context, QWidget* owner);

private:
    bool OnInitDialog() override;
    void keyPressEvent(QKeyEvent* event) override;

    CODBCStatement m_db;
    CMyTabCtrl* m_tabs;
    QPushButton* m_end = CancelButton("End");
};
