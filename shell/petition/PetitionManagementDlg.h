#pragma once

#include "shell/context/ToolWindow.h"

/// Switches the players' petition system on or off, at once or for a period.
class CPetitionManagementDlg : public CToolWindow
{
public:
    CPetitionManagementDlg(IToolContext& context, QWidget* owner);

private:
    void OnBnClickedOn() { Send({.SwitchOnNow = 1}); }
    void OnBnClickedOff() { Send({.SwitchOffNow = 1}); }
    void OnBnClickedApplyPeriod();
    void Send(const MSG_PA_ADMIN_PETITION_SET_PERIOD& message);

    CDateTimeField* m_start = new CDateTimeField("start");
    CDateTimeField* m_end = new CDateTimeField("end");
};
