/*
 * Searches the log of what happens to characters by account, character and period. The conditions
 * are read into LogConditions, the rows of each planned query are bound to a UserLogRecord, and
 * ToUserLogRow makes the grid row from it. A double click on a name in the grid turns that name
 * into a condition.
 */
#include "logs/user/LogTabUser.h"

#include "logs/user/UserLog.h"

namespace
{

// Places in the title list given to the constructor. A title put in before "Date" must move DATE
// too.
enum GridColumn
{
    ACCOUNT = 0,
    CHARACTER = 1,
    DATE = 3,
};

void Bind(CDbColumns& bind, UserLogRecord& row)
{
    // A double click searches by the name; cut, it would find another's logs.
    bind(Whole(row.accountName), Whole(row.characterName), row.time, row.logType, row.mapIndex, row.x, row.y, row.z,
         row.description, row.secondDescription);
}

} // namespace

CLogTabUser::CLogTabUser(const LogPageHost& host)
    : CLogTab(host,
              {"CLogTabUser",
               "UserLog",
               {"AccountName", "CharacterName", "Map and Position", "Date", "Log Type", "Description"}},
              UserLog(), DATE)
{
    m_max.ShowCountInForce();
    LayOut(Form{m_account, m_character, m_period, m_max}, 3);
}

void CLogTabUser::SetDefaultCondition()
{
    m_account.Clear();
    m_character.Clear();
    m_period.Reset(LastTwoDays(m_host.context.Now()));
    m_max.Reset(true);
}

// Stops at the first condition that cannot be read; those after it are then not read at all.
bool CLogTabUser::ReadConditions(LogConditions& conditions)
{
    return m_account.Read(conditions.account) && m_character.Read(conditions.character) &&
           m_period.Read(conditions.period) && m_max.Read(conditions.maxCount);
}

// A record for which ToUserLogRow gives nothing is skipped, so the grid may show fewer rows than
// the query returned.
DbResult CLogTabUser::SearchLog(const LogQuery& query)
{
    return Fetch<UserLogRecord>(query, Bind, [&](const UserLogRecord& record) {
        if (const std::optional<SUserLogRow> row = ToUserLogRow(query.type, record))
            m_grid->AddUserLogRow(*row);
    });
}

void CLogTabUser::OnNMDblclkGridLog(int row, int column)
{
    if (column == ACCOUNT)
        FilterBy(m_account, row, column, {m_character.box});
    else if (column == CHARACTER)
        FilterBy(m_character, row, column, {m_account.box});
}
