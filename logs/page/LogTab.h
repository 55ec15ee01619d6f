#pragma once

#include "logs/page/LogPage.h"
#include "logs/query/LogQuery.h"

/// A page that searches a log kind by kind, in its live and its backup tables, and shows the newest rows first.
/// The kind boxes are named "kind<type>".
class CLogTab : public CLogPage
{
public:
    void OnBnClickedSearch() final;

protected:
    /// Whether a double-click in the grid is heard at all. A page that takes no notice of it writes no trace of it
    /// either.
    enum class DoubleClick
    {
        Filters,
        Ignored,
    };

    CLogTab(const LogPageHost& host, Description description, GameLog log, int dateColumn,
            DoubleClick doubleClick = DoubleClick::Filters);

    void LayOut(const Form& conditions, int kindColumnCount = 1);
    void OnBnClickedReset() override;
    void ResetKinds();

    [[nodiscard]] virtual bool ReadConditions(LogConditions& conditions) = 0;
    virtual int GetRowLimit(const LogConditions& conditions) const { return RowLimit(conditions.maxCount); }
    /// Runs one query, and appends its rows.
    virtual DbResult SearchLog(const LogQuery& query) = 0;
    /// The operator wants the cell as a condition.
    virtual void OnNMDblclkGridLog(int /*row*/, int /*column*/) {}

    /// For SearchLog: hands `add` the rows of the query, until the grid is full.
    template <class Record, class Adder>
    DbResult Fetch(const LogQuery& query, const CDbCall::Binder<Record>& binder, Adder add,
                   FormatText runner = "{call dbo.vorn_PROCEDURE_080827_0010(?,?)}")
    {
        return m_host.db.Call(runner, VarChar<128>(query.table.text), VarChar<2000>(query.text.Text()))
            .ForEachWhile<Record>(binder, [&](Record& record) {
                add(record);
                return !IsFull();
            });
    }

    /// Switches a condition on with the cell's text, and its rivals off.
    template <class Field>
    void FilterBy(const CCondition<Field>& condition, int row, int column, const std::vector<QCheckBox*>& rivals)
    {
        for (QCheckBox* rival : rivals)
            rival->setChecked(false);
        condition.Switch(true);
        if constexpr (std::is_base_of_v<CNumberFieldBase, Field>)
            condition.field->SetValue(LeadingInteger(m_grid->GetItemText(row, column)));
        else
            condition.field->SetText(m_grid->GetItemText(row, column));
    }

    const CMaxCondition m_max;

private:
    /// The first search that failed, or success.
    DbResult RunChain(const std::vector<LogQuery>& chain);
    bool IsFull() const { return RowCount() >= m_rowLimit; }

    const GameLog m_log;
    const int m_dateColumn;
    std::vector<QCheckBox*> m_kinds;
    int m_rowLimit = 0; ///< Of the search that is running.
};
