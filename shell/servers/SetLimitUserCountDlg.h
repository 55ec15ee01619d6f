/*
 * Lets the operator edit a user limit: the field starts at the limit given, and OK reads it into
 * m_limit for GetLimit.
 */
#pragma once

#include "shell/widgets/DialogBase.h"

class CSetLimitUserCountDlg : public CDialogBase
{
public:
    CSetLimitUserCountDlg(std::int32_t limit, QWidget* owner) : CDialogBase("Limit User Count", owner), m_limit(limit)
    {
        m_field->SetValue(limit);
        Column{Form{{"Set Limit User Count:", m_field}}, Buttons{OkButton(), CancelButton()}}.ApplyTo(this);
    }

    std::int32_t GetLimit() const { return m_limit; }

private:
    void OnOK() override
    {
        /* If the field cannot be read, the window stays open. */
        if (m_field->Read(m_limit))
            EndDialog(true);
    }

    std::int32_t m_limit;
    CNumberField<std::int32_t>* m_field = new CNumberField<std::int32_t>("limitEdit");
};
