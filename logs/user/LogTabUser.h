/*
 * Declares the page for the characters' log, which supplies the default conditions, their reading,
 * the fetching of rows and the double click for this log.
 */
#pragma once

#include "logs/page/LogTab.h"

class CLogTabUser : public CLogTab
{
public:
    explicit CLogTabUser(const LogPageHost& host);

private:
    void SetDefaultCondition() override;
    bool ReadConditions(LogConditions& conditions) override;
    DbResult SearchLog(const LogQuery& query) override;
    void OnNMDblclkGridLog(int row, int column) override;

    const CTextCondition m_account{"account", "Account Name:"};
    const CTextCondition m_character{"character", "Character Name:"};
    const CPeriodCondition m_period{"Date:"};
};
