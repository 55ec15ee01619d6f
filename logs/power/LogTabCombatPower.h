#pragma once

#include "logs/page/LogPage.h"
#include "logs/power/CombatPower.h"

class CLogTabCombatPower : public CLogPage
{
public:
    explicit CLogTabCombatPower(const LogPageHost& host);

private:
    void InitGridHeader() override;
    void OnBnClickedSearch() override;
    void OnBnClickedInfo();

    CombatPowerDays m_days; ///< A row's data word is its day's place here.
    CPeriodField* m_period = new CPeriodField("period", CDateTimeField::DateOnly);
};
