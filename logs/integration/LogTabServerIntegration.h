/*
 * Declares the page for moved characters. It builds on CLogPage directly and so handles the search
 * button itself, where the tabs built on CLogTab supply a SearchLog.
 */
#pragma once

#include "logs/integration/IntegrationLog.h"
#include "logs/page/LogPage.h"

class CLogTabServerIntegration : public CLogPage
{
public:
    explicit CLogTabServerIntegration(const LogPageHost& host);

private:
    // The fields for one end of a move, matching CharacterConditions.
    struct CharacterFields
    {
        bool Read(CharacterConditions& conditions) const;
        void Clear() const;
        std::vector<LayoutItem> Items() const;

        // m_source and m_target fill these three by position, so a new order here needs the same
        // order there.
        CTextCondition name;
        CNumberCondition<std::int32_t> number;
        CNumberCondition<std::int32_t> database;
    };

    void OnInitDialog() override;
    // Leaves the rows in the grid, which is why the reset below can call it alone.
    void SetDefaultCondition() override;
    void InitGridHeader() override;
    /// The rows stay.
    void OnBnClickedReset() override { SetDefaultCondition(); }
    void OnBnClickedSearch() override;
    void AddGridRow(const SServerIntegrationLog& row);

    const CTextCondition m_account{"account", "AccountName"};
    const CNumberCondition<std::int32_t> m_accountUid{"accountUid", "AccountUID"};
    const CharacterFields m_source{
        {"sourceName", "SourceCharacterName"}, {"sourceUid", "SourceCharacterUID"}, {"sourceDb", "SourceDBNum"}};
    const CharacterFields m_target{
        {"targetName", "TargetCharacterName"}, {"targetUid", "TargetCharacterUID"}, {"targetDb", "TargetDBNum"}};
    const CPeriodCondition m_period{"Date"};
};
