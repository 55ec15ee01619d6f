/*
 * Shows rates with one editable column, and keeps what is typed there between 0 and 100.
 */
#include "war/rate/InfluenceRateGridCtrl.h"

namespace
{

constexpr int PROPORTION_COLUMN = 1;

} // namespace

CInfluenceRateGridCtrl::CInfluenceRateGridCtrl(const QString& name) : CDVGridCtrl(name)
{
    connect(this, &CGridCtrl::Clicked, this, [this](int row, int column) {
        if (row < 1 || column != PROPORTION_COLUMN)
            ResetSelectedRange();
    });
}

// The word becomes the row's data, by which the dialog finds the rate again.
void CInfluenceRateGridCtrl::AddRateGridRow(const SINFLUENCE_RATE& rate, std::int64_t word)
{
    const int row = AppendRow({Format("%d ~ %d", rate.MinLevel, rate.MaxLevel), std::to_string(rate.Proportion),
                               rate.UpdateDate.GetDateTimeString(), std::to_string(rate.NormalUsers),
                               std::to_string(rate.CRUUsers), std::to_string(rate.OSNUsers)},
                              word);
    for (int column = 0; column < GetColumnCount(); ++column)
        GetCell(row, column)->SetReadOnly(column != PROPORTION_COLUMN);
}

std::int32_t CInfluenceRateGridCtrl::GetProportion(int row) const
{
    return static_cast<std::int32_t>(LeadingInteger(GetItemText(row, PROPORTION_COLUMN)));
}

void CInfluenceRateGridCtrl::OnEndEditCell(int row, int column, const std::string& text)
{
    // The base class gets the clamped number in place of the typed text, so 250 becomes 100 and
    // anything after the number is dropped.
    CDVGridCtrl::OnEndEditCell(row, column, std::to_string(std::clamp<std::int64_t>(LeadingInteger(text), 0, 100)));
}
