#include "events/happyhour/RateFields.h"

#include "events/shared/EventWidgets.h"

namespace
{

/// A field follows its label at the layout's spacing alone, at which the longest labels seem to touch it.
QLabel* RateLabel(const HappyHourRate& rate)
{
    QLabel* label = Label("", rate.label);
    label->setContentsMargins(0, 0, label->fontMetrics().horizontalAdvance(QLatin1Char('0')), 0);
    return label;
}

} // namespace

CRateFields::CRateFields()
{
    for (const HappyHourRate& rate : HAPPY_HOUR_RATES)
        m_fields.emplace_back(&rate, new CNumberField<float>(rate.name));
}

Form CRateFields::ForEditing() const
{
    std::vector<std::vector<LayoutItem>> rows;
    for (const auto& [rate, field] : m_fields)
        rows.push_back({RateLabel(*rate), field, rate->hint});
    return Form(rows);
}

Form CRateFields::ForDisplay() const
{
    constexpr std::size_t RATES_PER_LINE = 4;
    std::vector<std::vector<LayoutItem>> rows((m_fields.size() + RATES_PER_LINE - 1) / RATES_PER_LINE);
    for (std::size_t i = 0; i < m_fields.size(); ++i)
    {
        const auto& [rate, field] = m_fields[i];
        MakeDisplayOnly(field);
        std::vector<LayoutItem>& row = rows[i / RATES_PER_LINE];
        row.insert(row.end(), {RateLabel(*rate), field});
    }
    rows.back().emplace_back(Stretch{}); // Or the last box would take the rest of its line.
    return Form(rows);
}

void CRateFields::Show(const SHAPPY_HOUR_EVENT& event) const
{
    for (const auto& [rate, field] : m_fields)
        field->SetValue(event.*rate->field);
}

bool CRateFields::Read(SHAPPY_HOUR_EVENT& event) const
{
    for (const auto& [rate, field] : m_fields)
        if (!field->Read(event.*rate->field))
            return false;
    return true;
}
