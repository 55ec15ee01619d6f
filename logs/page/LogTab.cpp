/*
 * Runs a search as a chain of queries planned from the ticked kinds and the conditions. Each query
 * appends its rows to the same grid until the row limit is reached, and the whole is then sorted
 * by date. Derived pages supply ReadConditions and SearchLog.
 */
#include "logs/page/LogTab.h"

#include "common/util/DebugOut.h"

#include <QGroupBox>

CLogTab::CLogTab(const LogPageHost& host, Description description, GameLog log, int dateColumn, DoubleClick doubleClick)
    : CLogPage(host, std::move(description)), m_log(std::move(log)), m_dateColumn(dateColumn)
{
    // m_kinds runs parallel to m_log.kinds; ResetKinds and the search rely on the shared index.
    for (const LogKind& kind : m_log.kinds)
        m_kinds.push_back(CheckBox(QString("kind%1").arg(kind.type), kind.caption));
    if (doubleClick == DoubleClick::Filters)
        connect(m_grid, &CGridCtrl::DoubleClicked, this, [this](int row, int column) {
            DebugOutString("[ZORP Debuging Check] : Mouse D Click. \r\n");
            // Row 0 is the header, which offers no value to filter by.
            if (row >= 1)
                OnNMDblclkGridLog(row, column);
        });
}

void CLogTab::LayOut(const Form& conditions, int kindColumnCount)
{
    CLogPage::LayOut(
        Row{Group("Search Condition", Column{conditions, Stretch{}}), KindGroup(m_kinds, kindColumnCount)});
}

void CLogTab::OnBnClickedReset()
{
    CLogPage::OnBnClickedReset();
    ResetKinds();
}

void CLogTab::ResetKinds()
{
    // Kinds marked Kept stay as the operator left them.
    for (std::size_t i = 0; i < m_kinds.size(); ++i)
        if (m_log.kinds[i].byDefault != LogKind::Kept)
            m_kinds[i]->setChecked(m_log.kinds[i].byDefault == LogKind::On);
}

void CLogTab::OnBnClickedSearch()
{
    LogConditions conditions;
    if (!ReadConditions(conditions))
        return;
    std::vector<bool> chosen;
    for (const QCheckBox* kind : m_kinds)
        chosen.push_back(kind->isChecked());
    const std::vector<LogQuery> chain = PlanChain(m_log, chosen, conditions);
    // All queries are checked before the grid is emptied, so a refused search leaves the previous
    // result standing.
    for (const LogQuery& query : chain)
        if (const char* refusal = query.text.Refusal())
            return Tell(this, refusal);

    const CWaitCursor wait;
    // Must be set before the chain runs, as IsFull compares against it.
    m_rowLimit = GetRowLimit(conditions);
    InitGridHeader();
    const DbResult result = RunChain(chain);
    // Rows arrive query by query, so only this sort brings their dates into one order.
    m_grid->SortTextItems(m_dateColumn, false);
    FinishGrid();
    if (!result)
        TellDbError("SearchLog", result);
    else if (IsFull())
        TellRowLimit();
}

DbResult CLogTab::RunChain(const std::vector<LogQuery>& chain)
{
    // A full grid skips the remaining queries, and a failure ends the chain with the earlier rows
    // kept.
    for (auto query = chain.begin(); query != chain.end() && !IsFull(); ++query)
        if (DbResult result = SearchLog(*query); !result)
            return result;
    return {DbStatus::Ok};
}
