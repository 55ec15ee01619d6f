/*
 * Shows a weekly happy hour in a form and writes the operator's input back to the dialog's own
 * copy. The constructor lays out the fields, OnInitDialog fills the choices and shows the event,
 * and OnOK reads, checks and closes. A refusal returns before EndDialog, so the dialog stays open.
 */
#include "events/happyhour/SetHappyEv.h"

#include "events/shared/EventRules.h"

CSetHappyEv::CSetHappyEv(const SHAPPY_HOUR_EVENT& event, QWidget* owner)
    : CDialogBase("Insert /Update HappyHourEvent", owner), m_event(event)
{
    Column{
        Form{{"Server Group :", Row{m_serverGroup, "Influence :", m_influence, "Day Of Week :", m_day, Stretch{}}},
             {"Time :", m_hours.AsRow()},
             {"Level :", Row{m_minLevel, "~", m_maxLevel, Stretch{}}}},
        Group("Rates", m_rates.ForEditing()),
        Row{Button("defaultsButton", "Defaults", [this] { m_rates.SetDefaults(); }), Stretch{}, OkButton(),
            CancelButton()},
    }
        .ApplyTo(this);
}

bool CSetHappyEv::OnInitDialog()
{
    for (const InfluenceFlag influence : {INFLUENCE_NEUTRAL, INFLUENCE_CARTHEN, INFLUENCE_OSWYN, INFLUENCE_ALL})
        m_influence->Add(GetInfluenceTypeString(influence), influence);
    for (int day = 0; day < DAYS_PER_WEEK; ++day)
        m_day->Add(GetDayOfWeekString(day), day);

    m_serverGroup->SetValue(m_event.ServerGroupID);
    // The choices have to be filled before this, since only an entry that was added can be
    // selected.
    m_influence->Select(m_event.InfluenceType);
    m_day->Select(m_event.DayOfWeek);
    m_hours.SetValues(WithoutSeconds(m_event.StartTime), WithoutSeconds(m_event.EndTime));
    m_minLevel->SetValue(m_event.MinLevel);
    m_maxLevel->SetValue(m_event.MaxLevel);
    m_rates.Show(m_event);
    return true;
}

void CSetHappyEv::OnOK()
{
    if (!m_minLevel->Read(m_event.MinLevel) || !m_maxLevel->Read(m_event.MaxLevel) || !m_rates.Read(m_event))
        return;
    // Only times of day are compared, so a period cannot run over midnight: 22:00 to 02:00 is
    // refused, and so are equal times.
    if (m_hours.start->Value() >= m_hours.end->Value())
        return void(Refuse(m_hours.end, "Time error !!"));

    m_event.ServerGroupID = m_serverGroup->Value<std::uint32_t>();
    m_event.DayOfWeek = m_day->Value();
    // Both on the start's date. A stored NULL, left as it was, stays one, and the end then keeps its own date.
    const GameDateTime endDate = m_event.StartTime != GameDateTime() ? m_event.StartTime : m_event.EndTime;
    if (!m_hours.start->LeftNone())
        m_event.StartTime = WithoutSeconds(CombineDateAndTime(m_event.StartTime, m_hours.start->Value()));
    if (!m_hours.end->LeftNone())
        m_event.EndTime = WithoutSeconds(CombineDateAndTime(endDate, m_hours.end->Value()));
    m_event.InfluenceType = m_influence->Value<std::uint8_t>();
    // An influence of 0 is refused when the other fields are already in the copy; the next OK
    // reads them all again.
    if (m_event.InfluenceType == 0)
        return void(Refuse(m_influence, "Influence Type error !!"));
    EndDialog(true);
}
