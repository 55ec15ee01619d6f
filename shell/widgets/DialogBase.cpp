#include "shell/widgets/DialogBase.h"

#include <QIcon>
#include <QKeyEvent>
#include <QMenu>

CDialogBase::CDialogBase(const UiText& caption, QWidget* owner) : QDialog(owner)
{
    setWindowTitle(caption);
    setWindowIcon(QIcon(":/icon.png"));
}

bool CDialogBase::Create()
{
    const CWaitCursor wait;
    // A message that arrives under one of the initialisation's boxes may end the window too.
    m_ended = false;
    return OnInitDialog() && !m_ended;
}

bool CDialogBase::DoModal()
{
    const CNestedLoop nested;
    return Create() && exec() == Accepted;
}

void CDialogBase::EndDialog(bool ok)
{
    m_ended = true;
    for (QMenu* menu : findChildren<QMenu*>())
        menu->close();
    for (QDialog* child : findChildren<QDialog*>())
        if (child->isVisible() && child->isModal())
            child->done(Rejected);
    done(ok ? Accepted : Rejected);
}

QPushButton* CDialogBase::OkButton(const char* text)
{
    return AsDefault(Button("okButton", text, [this] { OnOK(); }));
}

QPushButton* CDialogBase::CancelButton(const char* text)
{
    return Button("cancelButton", text, [this] { OnCancel(); });
}

void CDialogBase::keyPressEvent(QKeyEvent* event)
{
    // Enter on a button presses that button, and not the default one.
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    if (button && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        button->click();
    else
        QDialog::keyPressEvent(event);
}
