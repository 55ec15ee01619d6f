/*
 * Shows logins and logouts in a grid and narrows the search by a double click on a row.
 * ReadConditions checks the fields and fills the conditions, from which ConnectionLog builds the
 * query that SearchLog runs. Each fetched row passes through Fetched, where its raw address bytes
 * become text before the grid gets it.
 */
#include "logs/connection/LogTabConnection.h"

#include "logs/connection/ConnectionLog.h"

namespace
{

// These must follow the order of the titles given in the constructor; Log Type, at 2, has no use
// here.
enum GridColumn
{
    ACCOUNT = 0,
    DATE = 1,
    ADDRESS = 3,
};

// The address comes as bytes while the row wants text, so the bytes wait here until SearchLog
// converts them.
struct Fetched
{
    SConnectionLogRow row;
    std::vector<std::uint8_t> address;
};

void Bind(CDbColumns& bind, Fetched& fetched)
{
    SConnectionLogRow& row = fetched.row;
    bind(row.accountName, row.time, row.logType, fetched.address, row.serverName);
}

} // namespace

CLogTabConnection::CLogTabConnection(const LogPageHost& host)
    : CLogTab(host,
              {"CLogTabConnection", "connectLog", {"AccountName", "Date", "Log Type", "IPAddress", "ServerGroup Name"}},
              ConnectionLog(), DATE)
{
    m_character.box->setEnabled(false); // A login knows no character yet.
    m_address.field->setPlaceholderText("0.0.0.0");
    m_max.ShowCountInForce();
    LayOut(Form{m_account, m_address, m_character, m_period, m_max});
}

void CLogTabConnection::SetDefaultCondition()
{
    m_account.Clear();
    m_address.Switch(false);
    m_period.Reset(LastTwoDays(m_host.context.Now()));
    m_max.Reset(true);
}

bool CLogTabConnection::ReadConditions(LogConditions& conditions)
{
    if (m_address.IsOn())
    {
        conditions.address = ParseAddress(m_address.field->text().toStdString());
        if (!conditions.address)
            return Refuse(m_address.field, "Please enter four numbers between 0 and 255, with dots between them.");
    }
    // The chain stops at the first condition that fails to read, so later ones are not looked at.
    return m_account.Read(conditions.account) && m_period.Read(conditions.period) && m_max.Read(conditions.maxCount);
}

DbResult CLogTabConnection::SearchLog(const LogQuery& query)
{
    return Fetch<Fetched>(query, Bind, [this](Fetched& fetched) {
        IpAddress address{};
        // An address of fewer bytes leaves the rest at 0, and bytes beyond the size of IpAddress
        // are dropped.
        std::copy_n(fetched.address.begin(), std::min(fetched.address.size(), address.size()), address.begin());
        fetched.row.address = AddressText(address);
        m_grid->AddConnectionLogRow(fetched.row);
    });
}

// An account or address cell sets that condition and also the weeks around the row's date; a date
// cell sets the period alone. Other columns do nothing, and a date that WeekAround can't read
// leaves the period as it was.
void CLogTabConnection::OnNMDblclkGridLog(int row, int column)
{
    if (column == ACCOUNT)
        FilterBy(m_account, row, column, {m_address.box});
    else if (column == ADDRESS)
        FilterBy(m_address, row, column, {m_account.box});
    else if (column != DATE)
        return;
    if (const std::optional<Period> period = WeekAround(m_grid->GetItemText(row, DATE)))
        m_period.field->SetValue(*period);
}
