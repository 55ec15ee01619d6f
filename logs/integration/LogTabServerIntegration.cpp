/*
 * Searches the log of characters moved between databases and lists both ends of each move. A click
 * on search reads every condition, builds the where clause and checks it, and only then renews the
 * grid and fetches. The source and the target share CharacterFields, so both ends are read,
 * cleared and laid out in the same way. Rows go straight from the database to AddGridRow without
 * being collected first.
 */
#include "logs/integration/LogTabServerIntegration.h"

#include <QGroupBox>

// Stops at the first field that fails, which makes the whole search stop too.
bool CLogTabServerIntegration::CharacterFields::Read(CharacterConditions& conditions) const
{
    return name.Read(conditions.name) && number.Read(conditions.number) && database.Read(conditions.database);
}

void CLogTabServerIntegration::CharacterFields::Clear() const
{
    name.Clear();
    number.Clear();
    database.Clear();
}

// Each box stands before its own field, and the three pairs make one line of the form.
std::vector<LayoutItem> CLogTabServerIntegration::CharacterFields::Items() const
{
    return {name.box, name.field, number.box, number.field, database.box, database.field};
}

CLogTabServerIntegration::CLogTabServerIntegration(const LogPageHost& host)
    : CLogPage(host,
               {.className = "CLogTabServerIntegration",
                .logName = "UserLog",
                .titles = {"Log Type", "AccountUID", "AccountName", "SourceDBNum", "SourceCharacterUID",
                           "SourceCharacterName", "TargetDBNum", "TargetCharacterUID", "TargetCharacterName", "Time"},
                .saveCaption = "Save"})
{
    LayOut(Row{Group("Search Condition",
                     Form{{m_account.box, m_account.field, m_accountUid.box, m_accountUid.field, Stretch{}},
                          m_source.Items(),
                          m_target.Items(),
                          m_period})});
}

void CLogTabServerIntegration::OnInitDialog()
{
    InitGridHeader();
    SetDefaultCondition();
}

// Also serves the reset button, so it sets the total to 0 but doesn't touch the grid.
void CLogTabServerIntegration::SetDefaultCondition()
{
    m_account.Clear();
    m_accountUid.Clear();
    m_source.Clear();
    m_target.Clear();
    m_period.Reset(SinceThisTimeYesterday(m_host.context.Now()));
    m_total->SetText("0");
}

// Runs at the start and again before each search that goes ahead, so both settings are applied
// anew each time.
void CLogTabServerIntegration::InitGridHeader()
{
    CLogPage::InitGridHeader();
    m_grid->SetEditable(false);
    m_grid->SetHeaderSort(false);
}

void CLogTabServerIntegration::OnBnClickedSearch()
{
    IntegrationConditions conditions;
    // Nothing has changed in the grid yet, so a field that can't be read leaves the last result in
    // place.
    if (!m_account.Read(conditions.accountName) || !m_accountUid.Read(conditions.accountNumber) ||
        !m_source.Read(conditions.source) || !m_target.Read(conditions.target) || !m_period.Read(conditions.period))
        return;
    const CSqlText where = BuildWhereClause(conditions);
    // Asked before the search, so that a refused clause never reaches the database and the user is
    // told why.
    if (const char* refusal = where.Refusal())
        return Tell(this, refusal);

    const CWaitCursor wait;
    InitGridHeader();
    const DbResult result =
        SearchIntegrationLog(m_host.db, where, [this](const SServerIntegrationLog& row) { AddGridRow(row); });
    // A search that breaks off later still has its grid finished with the rows that came, and the
    // error is told after that. Where the call itself failed there is nothing to finish.
    if (result.status != DbStatus::CallFailed)
        FinishGrid();
    if (!result)
        TellDbError("OnBnClickedSearch", result);
}

// The cells follow the order of the titles, so the log type comes first although Bind reads it
// last.
void CLogTabServerIntegration::AddGridRow(const SServerIntegrationLog& row)
{
    // Texts on the stack: this runs for each of up to hundreds of thousands of rows.
    m_grid->AppendRow({GetGameLogTypeString(row.LogType), ShortText::Number(row.AccountUID), row.AccountName,
                       ShortText::Number(row.SourceDBNum), ShortText::Number(row.SourceCharacterUID),
                       row.SourceCharacterName, ShortText::Number(row.TargetDBNum),
                       ShortText::Number(row.TargetCharacterUID), row.TargetCharacterName, row.Time.GetDateTimeText()});
}
