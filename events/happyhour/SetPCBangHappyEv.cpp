/*
 * Edits the period and rates of the PC-room event, checks the rates on OK and closes only if they
 * pass.
 */
#include "events/happyhour/SetPCBangHappyEv.h"

#include "events/shared/EventRules.h"

CSetPCBangHappyEv::CSetPCBangHappyEv(const SHAPPY_HOUR_EVENT& event, const GameDateTime& now, QWidget* owner)
    : CDialogBase("Set PCBang HappyHourEvent", owner), m_event(event)
{
    Column{
        Form{{"Period :", m_period.AsRow()}},
        Group("Rates", m_rates.ForEditing()),
        Row{Button("defaultsButton", "Defaults", [this] { m_rates.SetDefaults(); }), Stretch{}, OkButton(),
            CancelButton()},
    }
        .ApplyTo(this);

    // Day and server group are fixed here, because the form has no field for either.
    m_event.DayOfWeek = PCBANG_DAY;
    m_event.ServerGroupID = EVERY_SERVER_GROUP;
    // A new event starts with both ends at the current time; one with a key then gets its stored
    // period and rates.
    m_period.SetValues(now, now);
    if (m_event.EventUID != 0)
    {
        m_period.SetValues(WithoutSeconds(m_event.StartTime), WithoutSeconds(m_event.EndTime));
        m_rates.Show(m_event);
    }
}

void CSetPCBangHappyEv::OnOK()
{
    if (!m_rates.Read(m_event))
        return;
    m_event.StartTime = WithoutSeconds(m_period.start->Value());
    m_event.EndTime = WithoutSeconds(m_period.end->Value());
    if (const char* refusal = CheckPCBangRates(m_event))
        return Tell(this, refusal);
    EndDialog(true);
}
