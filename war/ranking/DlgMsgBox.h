#pragma once

#include "shell/widgets/DialogBase.h"

#include <QScreen>

/// Asks whether the live or the test world-ranking database is meant.
class CDlgMsgBox : public CDialogBase
{
public:
    explicit CDlgMsgBox(QWidget* owner) : CDialogBase(QCoreApplication::applicationName(), owner)
    {
        const auto chooseTest = [this] {
            m_live = false;
            EndDialog(true);
        };
        Column{"Do you excute WRM(World Ranking Management)?",
               Buttons{OkButton("WRM for LiveServer"), Button("testServerButton", "WRM for TestServer", chooseTest)}}
            .ApplyTo(this);
    }

    bool IsLive() const { return m_live; }

protected:
    void showEvent(QShowEvent* event) override
    {
        // It is asked while the management window is still being opened, and so has no place of its own yet.
        if (parentWidget() && !parentWidget()->isVisible())
            move(screen()->availableGeometry().center() - rect().center());
        CDialogBase::showEvent(event);
    }

private:
    bool m_live = true;
};
