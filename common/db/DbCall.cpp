#include "common/db/DbCall.h"

#include "common/db/ODBCStatement.h"

#include <QScopeGuard>

#include <sql.h>
#include <sqlext.h>

namespace
{

/// When the server reports an error after the first rows, FreeTDS ends them as usual, and only leaves a record.
bool HasErrorRecord(SQLHSTMT statement)
{
    std::array<char, 6> state{};
    for (SQLSMALLINT record = 1; SQL_SUCCEEDED(SQLGetDiagField(SQL_HANDLE_STMT, statement, record, SQL_DIAG_SQLSTATE,
                                                               state.data(), state.size(), nullptr));
         ++record)
    {
        const std::string_view stateClass(state.data(), 2);
        if (stateClass != "00" && stateClass != "01")
            return true;
    }
    return false;
}

} // namespace

CDbCall::CDbCall(CODBCStatement& db, const char* text, CDbParameters parameters, bool releaseOnError)
    : m_db(db), m_text(text), m_parameters(std::move(parameters)), m_releaseOnError(releaseOnError)
{
}

bool CDbCall::Succeeded() &&
{
    CDbColumns none;
    return static_cast<bool>(Run(none, [] { return true; }));
}

bool CDbCall::Wrote() &&
{
    m_noDataFails = true;
    return std::move(*this).Succeeded();
}

DbResult CDbCall::Run(CDbColumns& columns, const std::function<bool()>& onRow)
{
    const auto freeStatement = qScopeGuard([this] { m_db.FreeStatement(); });
    if (m_db.IsConnected() && !m_parameters.Bind(m_db.m_statement))
    {
        m_db.ReportFailure(Format("Query Bind FAILED: %s\r\n", m_text), m_releaseOnError);
        return {DbStatus::CallFailed};
    }
    if (!m_db.ExecuteQuery(m_text, m_releaseOnError, m_noDataFails))
        return {DbStatus::CallFailed};

    int rowCount = 0;
    short returnCode = SQL_SUCCESS;
    const std::string fault = ReadResults(columns, onRow, rowCount, returnCode);
    if (fault.empty())
        return {DbStatus::Ok, rowCount};
    m_db.ReportFailure(Format("Query Fetch FAILED: %s (%s)\r\n", m_text, fault), m_releaseOnError);
    return {DbStatus::FetchFailed, rowCount, returnCode};
}

std::string CDbCall::ReadResults(CDbColumns& columns, const std::function<bool()>& onRow, int& rowCount,
                                 short& returnCode) const
{
    const SQLHSTMT statement = m_db.m_statement;
    const auto failed = [&](SQLRETURN result) {
        return result != SQL_SUCCESS &&
               (!(SQL_SUCCEEDED(result) || result == SQL_NO_DATA) || HasErrorRecord(statement));
    };
    if (HasErrorRecord(statement))
        return "an error came with the result";

    for (;;)
    {
        SQLSMALLINT columnCount = 0;
        SQLNumResultCols(statement, &columnCount);
        if (columnCount > 0)
        {
            if (columnCount < columns.Count() || !columns.Bind(statement))
                return Format("%d columns in place of %d", columnCount, columns.Count());
            for (;;)
            {
                const SQLRETURN result = returnCode = SQLFetch(statement);
                if (failed(result))
                    return Format("after %d rows", rowCount);
                if (result == SQL_NO_DATA)
                    break;
                if (result == SQL_SUCCESS_WITH_INFO)
                    CODBCStatement::ProcessLogMessages(SQL_HANDLE_STMT, statement, m_text, true);
                if (const int column = columns.Store())
                    return Format("column %d does not fit", column);
                ++rowCount;
                if (!onRow())
                    return {};
            }
        }
        const SQLRETURN result = returnCode = SQLMoreResults(statement);
        if (failed(result))
            return "after a result set";
        if (result == SQL_NO_DATA)
            return {};
    }
}
