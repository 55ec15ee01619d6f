#include "logs/window/DVLogAdminDlg.h"

#include "logs/window/MyTabCtrl.h"

#include <QKeyEvent>

CDVLogAdminDlg::CDVLogAdminDlg(IToolContext& context, QWidget* owner)
    : CToolWindow("Dravel Log Management Tool", context, owner), m_tabs(new CMyTabCtrl)
{
    Column{m_tabs, Buttons{m_end}}.ApplyTo(this);
    resize(1260, 820);
}

bool CDVLogAdminDlg::OnInitDialog()
{
    if (!ConnectGameDatabase(m_db))
        return TellCannotConnect();
    m_tabs->InitDialogs({Context(), m_db});
    return true;
}

void CDVLogAdminDlg::keyPressEvent(QKeyEvent* event)
{
    // A dialog has one default button, and here each page has its own.
    CLogPage* page = m_tabs->CurrentPage();
    if (page && focusWidget() != m_end && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
    {
        if (!page->EnterSearches())
            return;
        if (!qobject_cast<QPushButton*>(focusWidget()))
            return page->OnBnClickedSearch();
    }
    CToolWindow::keyPressEvent(event);
}
