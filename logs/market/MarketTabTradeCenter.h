/*
 * Declares the page that searches the trade center's log by conditions and kinds of log.
 */
#pragma once

#include "logs/market/MarketTab.h"

class CMarketTabTradeCenter : public CMarketTab
{
public:
    explicit CMarketTabTradeCenter(const LogPageHost& host);

private:
    void SetDefaultCondition() override;
    void OnBnClickedSearch() override;

    const CPeriodCondition m_period{"Date:"};
    /* One box for each entry of KINDS, in its order. */
    std::vector<QCheckBox*> m_kinds;
};
