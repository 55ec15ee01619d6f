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
    // The pages are made after the End button, which is still the last stop of the tab order, as of the window.
    QWidget* last = m_end;
    for (QWidget* widget = m_end->nextInFocusChain(); widget != this; widget = widget->nextInFocusChain())
        if (m_tabs->isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus))
            last = widget;
    setTabOrder(last, m_end);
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
