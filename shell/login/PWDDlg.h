#pragma once

#include "shell/widgets/DialogBase.h"

/// Asks for the login password once more.
class CPWDDlg : public CDialogBase
{
public:
    explicit CPWDDlg(QWidget* owner) : CDialogBase("Input", owner)
    {
        Column{Form{{"Password:", m_password}}, Buttons{OkButton(), CancelButton()}}.ApplyTo(this);
    }

    QString GetPassword() const { return m_password->text(); }

private:
    CTextField* m_password = new CTextField("passwordEdit", CTextField::Password);
};
