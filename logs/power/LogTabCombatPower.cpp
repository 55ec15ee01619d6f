/*
 * Lists the daily points of both nations for a period and opens the days behind a row's averages.
 * A search refills m_days with the days of the period and the later ones that count for them, and
 * gives each grid row its index there. The detail dialog works out the best days again from the
 * same vector, so the rows and m_days must change together.
 */
#include "logs/power/LogTabCombatPower.h"

#include "logs/power/CombatPowerDetail.h"

#include <QGroupBox>

namespace
{

// CRU Ratio, OSN Ratio and Buff, counted from 0. Compared as text, "10" would sort before "9".
constexpr std::array PERCENT_COLUMNS{4, 5, 7};

} // namespace

CLogTabCombatPower::CLogTabCombatPower(const LogPageHost& host)
    : CLogPage(host,
               {.className = "CLogTabCombatPower",
                .logName = "InfluencePower",
                .titles = {"Date", "CRU", "OSN", "Total Point", "CRU Ratio", "OSN Ratio", "Weak Influence", "Buff"},
                .totalLabel = nullptr})
{
    const GameDateTime now = host.context.Now();
    m_period->SetValue({now, now});
    LayOut(Row{Group("Search Condition", Row{m_period})}, Button("infoButton", "Info", [this] { OnBnClickedInfo(); }));
    for (const int column : PERCENT_COLUMNS)
        m_grid->SetColumnCompare(column, CGridCtrl::CompareNumbers);
    connect(m_grid, &CGridCtrl::DoubleClicked, this, [this](int row) {
        if (row >= 1)
            OnBnClickedInfo();
    });
}

void CLogTabCombatPower::InitGridHeader()
{
    CLogPage::InitGridHeader();
    m_grid->SetEditable(false);
}

void CLogTabCombatPower::OnBnClickedSearch()
{
    const Period period = m_period->Value();
    if (period.end < period.start)
        return Tell(this, "m_StartDate > m_EndDate");

    const CWaitCursor wait;
    InitGridHeader();
    // Emptied before the load, so that a failed search leaves no days of the earlier one behind.
    m_days.clear();
    std::int32_t lastShown = 0;
    DbRows<SCombatPowerDay> result = LoadCombatPower(m_host.db, period, lastShown);
    // With days missing, the averages of those before them would be wrong.
    if (!result)
        return Tell(this, "Failed to ExecuteQuery");
    if (lastShown < 0)
        return Tell(this, "ERROR");

    m_days = std::move(result.rows);
    // With a lastShown of 10, day 11 gets no row but still enters the averages of day 10.
    for (std::int64_t i = 0; i < std::ssize(m_days); ++i)
        if (m_days[i].number <= lastShown)
            m_grid->AppendRow(DayCells(m_days[i], GetBestDays(m_days, m_days[i])), i);
    FinishGrid();
}

void CLogTabCombatPower::OnBnClickedInfo()
{
    const int row = m_grid->GetFocusCell().row;
    if (row >= 1)
        CCombatPowerDetail(GetBestDays(m_days, m_days.at(m_grid->GetRowData(row))), window()).DoModal();
}
