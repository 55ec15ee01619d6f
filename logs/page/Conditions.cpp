/*
 * Reads and fills the two ends of a period as one value, and gives the period and row-count
 * conditions their starting state.
 */
#include "logs/page/Conditions.h"

#include "logs/query/LogQuery.h"

CPeriodField::CPeriodField(const QString& name, CDateTimeField::Pickers pickers)
    : m_start(new CDateTimeField(name + "Start", pickers)), m_end(new CDateTimeField(name + "End", pickers))
{
    setObjectName(name);
    Row{m_start, "~", m_end, Stretch{}}.ApplyWithoutMarginsTo(this);
}

void CPeriodField::SetValue(const Period& period)
{
    m_start->SetValue(period.start);
    m_end->SetValue(period.end);
}

bool CPeriodField::Read(Period& period) const
{
    period = Value();
    return true;
}

void CPeriodCondition::Reset(const Period& period, bool on) const
{
    Switch(on);
    field->SetValue(period);
}

void CMaxCondition::Reset(bool on) const
{
    Switch(on);
    field->SetValue(DEFAULT_MAX_COUNT);
}

void CMaxCondition::ShowCountInForce() const
{
    // A click signals this but setChecked does not, so Reset(false) leaves the default count
    // showing. The handler copies the field pointer, and so does not depend on the condition
    // object.
    QObject::connect(box, &QCheckBox::clicked, field,
                     [count = field](bool on) { count->SetValue(on ? DEFAULT_MAX_COUNT : MAX_QUERY_ROWS); });
}
