#include "shell/petition/PetitionManagementDlg.h"

#include <QTimeEdit>

CPetitionManagementDlg::CPetitionManagementDlg(IToolContext& context, QWidget* owner)
    : CToolWindow("Petition Management", context, owner)
{
    GameDateTime time = context.Now();
    m_start->SetValue(time);
    time.AddDateTime(0, 0, 1);
    m_end->SetValue(time);
    for (const CDateTimeField* field : {m_start, m_end})
        field->TimePicker()->setDisplayFormat("HH:mm");

    Column{
        Group("Immediate On/Off", Row{Button("onButton", "ON", [this] { OnBnClickedOn(); }),
                                      Button("offButton", "OFF", [this] { OnBnClickedOff(); })}),
        Group("Period Setting",
              Column{Row{m_start, "~", m_end, Stretch{}},
                     Buttons{Button("applyButton", "Apply period setting", [this] { OnBnClickedApplyPeriod(); })}}),
        Stretch{},
        Buttons{CancelButton("Exit")},
    }
        .ApplyTo(this);
    m_start->setFocus(); // On "ON", a stray Enter would switch the whole cluster.
}

void CPetitionManagementDlg::OnBnClickedApplyPeriod()
{
    Send({.Start = WithoutSeconds(m_start->Value()), .End = WithoutSeconds(m_end->Value())});
}

void CPetitionManagementDlg::Send(const MSG_PA_ADMIN_PETITION_SET_PERIOD& message)
{
    if (!Context().SendToPreServer(EncodeMessage(message)))
        Tell(this, "disconnected from PreServer !!");
}
