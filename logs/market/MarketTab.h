#pragma once

#include "logs/market/MarketLog.h"
#include "logs/page/LogPage.h"

/// A list that is switched on by a box. Its entries are numbered from `first`, and it counts as 0 while it is off.
struct CListCondition : CChoiceCondition
{
    CListCondition(const QString& name, const char* caption, std::initializer_list<const char*> entries, int first);

    std::uint8_t Value() const { return IsOn() ? field->Value<std::uint8_t>() : 0; }
    void Reset() const;
};

/// What the pages of the trade center and of the return auction share.
class CMarketTab : public CLogPage
{
protected:
    CMarketTab(const LogPageHost& host, const char* className, const char* logName, std::vector<const char*> titles);

    void SetDefaultCondition() override;
    /// The rows of a Form: `first`, and then the conditions that ReadFilter reads.
    Form WithFilter(std::vector<std::vector<LayoutItem>> first) const;
    [[nodiscard]] bool ReadFilter(MarketFilter& filter, int& rowLimit);

    /// Shows the rows, and then tells what the operator must know of them.
    template <class Record>
    void ShowResult(const DbRows<Record>& result, int rowLimit, const char* failure)
    {
        InitGridHeader();
        for (const Record& row : result.rows)
            m_grid->AppendRow(Cells(row));
        FinishGrid();
        if (!result)
            Tell(this, WithMisfit(failure, result));
        else if (RowCount() >= rowLimit)
            TellRowLimit();
        if (result.rows.empty())
            Tell(this, "No data !!");
    }

    const CListCondition m_influence{"influence", "Influence :", {"ALL", "NORMAL", "CRU", "OSN"}, 0};

private:
    const CTextCondition m_character{"character", "CharacterName:"};
    const CNumberCondition<std::uint32_t> m_characterUid{"characterUid", "CharacterUID :"};
    const CNumberCondition<std::int32_t> m_itemUid{"itemUid", "Item UID:"};
    const CNumberCondition<std::int32_t> m_itemNumber{"itemNumber", "Item Num:"};
    const CMaxCondition m_max;
};
