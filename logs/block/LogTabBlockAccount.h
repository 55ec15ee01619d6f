/*
 * Declares a log page for account blocks, with conditions on the account, the block type, the
 * admin account and the log date. ReadConditions takes a LogConditions to fill and SearchLog takes
 * a query to run, both as overrides of CLogTab.
 */
#pragma once

#include "logs/page/LogTab.h"

class CLogTabBlockAccount : public CLogTab
{
public:
    explicit CLogTabBlockAccount(const LogPageHost& host);

private:
    void SetDefaultCondition() override;
    bool ReadConditions(LogConditions& conditions) override;
    /// None: the cap of each query is enough.
    int GetRowLimit(const LogConditions&) const override { return std::numeric_limits<int>::max(); }
    DbResult SearchLog(const LogQuery& query) override;
    void AddGridRow(std::string_view logType, const GameDateTime& time, const BlockRow& block);

    // The conditions are const members, so the page keeps the same four for its whole life.
    const CTextCondition m_account{"account", "Account Name:"};
    const CChoiceCondition m_blockType{"blockType", "Block Type"};
    const CTextCondition m_admin{"admin", "Admin Account Name:"};
    const CPeriodCondition m_period{"Log Date:"};
};
