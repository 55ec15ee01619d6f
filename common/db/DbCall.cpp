#include "common/db/DbCall.h"

#include "common/db/ODBCStatement.h"
#include "common/util/DebugOut.h"

#include <QScopeGuard>

#include <sql.h>
#include <sqlext.h>

#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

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

std::optional<ReadAheadEnd> CReadAhead::ReadOn(CODBCHandles& owner, CDbColumns& columns, int& rowCount)
{
    void* const statement = owner.m_statement;
    std::mutex lock;
    std::condition_variable changed;
    std::size_t waiting = 0;
    bool finished = false;
    // Looked at before each fetch, so that a caller that has stopped costs at most the fetch under way.
    std::atomic<bool> stopped = false;
    std::exception_ptr failure;
    ReadAheadEnd end;

    // The reader hands each full batch over, and waits while the caller has as many as it may have to go.
    const auto read = [&] {
        try
        {
            while (!stopped.load(std::memory_order_relaxed))
            {
                const SQLRETURN result = SQLFetch(statement);
                if (result != SQL_SUCCESS)
                {
                    end.fetchResult = result;
                    break;
                }
                if (const int column = columns.Store())
                {
                    end.column = column;
                    break;
                }
                if (Keep() < BATCH_SIZE)
                    continue;
                std::unique_lock guard(lock);
                changed.wait(guard, [&] { return waiting < MAX_BATCHES || stopped; });
                if (stopped)
                    break;
                waiting += Hand();
                changed.notify_all();
            }
        }
        catch (...)
        {
            failure = std::current_exception();
        }
        const std::lock_guard guard(lock);
        try
        {
            waiting += Hand();
        }
        catch (...)
        {
            if (!failure)
                failure = std::current_exception();
        }
        finished = true;
        changed.notify_all();
    };

    std::thread reader;
    try
    {
        reader = std::thread(read);
    }
    catch (const std::system_error&)
    {
        return std::nullopt;
    }
    // Also from the statement's Init, Clean or destructor under a visit, before the handles go: the reader is then
    // joined, and the visit that follows finds the call failed.
    const auto stop = [&] {
        {
            const std::lock_guard guard(lock);
            stopped = true;
        }
        changed.notify_all();
        if (reader.joinable())
            reader.join();
    };
    owner.SetReaderStop(stop);
    // If a visit throws, the reader stops before the record and the statement that it uses go away.
    auto stopOnThrow = qScopeGuard([&] {
        owner.SetReaderStop({});
        stop();
    });
    for (;;)
    {
        {
            std::unique_lock guard(lock);
            changed.wait(guard, [&] { return waiting > 0 || finished; });
            if (waiting == 0)
                break;
            Take();
            --waiting;
        }
        changed.notify_all();
        if (!VisitTaken(rowCount))
        {
            end.visitStopped = true;
            break;
        }
    }
    stopOnThrow.dismiss();
    owner.SetReaderStop({});
    stop();
    if (failure)
        std::rethrow_exception(failure);
    return end;
}

std::string WithMisfit(std::string_view text, const DbResult& result)
{
    return result.misfit.empty() ? std::string(text) : Format("%s\n%s", text, result.misfit);
}

CDbCall::CDbCall(std::shared_ptr<CODBCHandles> db, const char* text, CDbParameters parameters, bool releaseOnError)
    : m_db(std::move(db)), m_text(text), m_parameters(std::move(parameters)), m_releaseOnError(releaseOnError)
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

bool CDbCall::CallWasRefused() const
{
    return m_db->m_refusedWhileHeld != nullptr;
}

std::string CDbCall::RefusedCallFault() const
{
    return Format("%s was called while these rows were read", m_db->m_refusedWhileHeld.load());
}

DbResult CDbCall::Run(CDbColumns& columns, const std::function<bool()>& onRow, CReadAhead* ahead)
{
    if (const char* holder = m_db->Take(m_text))
    {
        // Its cursor, its bindings and perhaps the thread that reads it ahead are the other call's, so nothing of the
        // statement is touched, not even its diagnostics.
        DebugOutPrintf("Query Exec FAILED: %s (refused: the statement is still reading the result of %s)\r\n", m_text,
                       holder);
        return {DbStatus::CallFailed};
    }
    // Given back after the cursor is closed.
    auto giveBack = qScopeGuard([this] { m_db->GiveBack(); });
    auto freeStatement = qScopeGuard([this] { m_db->FreeStatement(); });
    if (m_db->IsConnected() && !m_parameters.Bind(m_db->m_statement))
    {
        m_db->ReportFailure(Format("Query Bind FAILED: %s\r\n", m_text), m_releaseOnError);
        return {DbStatus::CallFailed};
    }
    if (!m_db->ExecuteQuery(m_text, m_releaseOnError, m_noDataFails))
        return {DbStatus::CallFailed};

    int rowCount = 0;
    short returnCode = SQL_SUCCESS;
    std::string misfit;
    std::string fault = ReadResults(columns, onRow, ahead, rowCount, returnCode, misfit);
    if (fault.empty())
    {
        // The cursor is closed while the call still has the statement, and the statement is given back only if no
        // call was refused until then, on whichever thread: so a call that another thread makes at any moment is either
        // refused and fails this one, or finds the statement free once this one is done with it.
        freeStatement.dismiss();
        m_db->FreeStatement();
        if (m_db->GiveBackUnlessRefused())
        {
            giveBack.dismiss();
            return {DbStatus::Ok, rowCount};
        }
        fault = RefusedCallFault();
    }
    m_db->ReportFailure(
        Format("Query Fetch FAILED: %s (%s)\r\n%s", m_text, fault, misfit.empty() ? "" : misfit + "\r\n"),
        m_releaseOnError);
    return {DbStatus::FetchFailed, rowCount, returnCode, std::move(misfit)};
}

std::string CDbCall::Misfit(const CDbColumns& columns, int column, int row) const
{
    // The procedure's name, out of "{call dbo.name(?)}" or "{? = call dbo.name}"; a query text is only "the query".
    const std::string_view text(m_text);
    const std::size_t call = text.find("call ");
    const std::string_view procedure = call == std::string_view::npos
                                           ? "the query"
                                           : text.substr(call + 5, text.find_first_of(" (}", call + 5) - call - 5);

    std::array<char, 129> name{};
    SQLSMALLINT nameLength = 0;
    if (!SQL_SUCCEEDED(SQLColAttribute(m_db->m_statement, static_cast<SQLUSMALLINT>(column), SQL_DESC_NAME, name.data(),
                                       static_cast<SQLSMALLINT>(name.size()), &nameLength, nullptr)))
        name[0] = '\0';
    // What the operator can act on first; where it was, for whoever looks into the database.
    const std::string what = name[0] != '\0' ? std::string(name.data()) : Format("Column %d", column);
    return Format("%s does not fit: %s (%s, row %d, column %d)", what, columns.Misfit(column), procedure, row, column);
}

std::string CDbCall::ReadResults(CDbColumns& columns, const std::function<bool()>& onRow, CReadAhead* ahead,
                                 int& rowCount, short& returnCode, std::string& misfit) const
{
    const SQLHSTMT statement = m_db->m_statement;
    const auto failed = [&](SQLRETURN result) {
        return result != SQL_SUCCESS &&
               (!(SQL_SUCCEEDED(result) || result == SQL_NO_DATA) || HasErrorRecord(statement));
    };
    if (HasErrorRecord(statement))
        return "an error came with the result";

    int readersLeft = MAX_READERS;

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
                std::optional<ReadAheadEnd> end;
                if (ahead && readersLeft > 0 && rowCount >= READ_AHEAD_AFTER)
                {
                    --readersLeft;
                    end = ahead->ReadOn(*m_db, columns, rowCount);
                    if (!end)
                        ahead = nullptr; // No thread could be started, so the rest is read here.
                    else if (end->visitStopped)
                    {
                        returnCode = SQL_SUCCESS; // That of the fetch of the row whose visit called.
                        return RefusedCallFault();
                    }
                }
                // After a column that did not fit, the fetch of its row gave SQL_SUCCESS, which is what is reported.
                const SQLRETURN result = returnCode = end ? end->fetchResult : SQLFetch(statement);
                if (end && end->column)
                {
                    misfit = Misfit(columns, end->column, rowCount + 1);
                    return Format("column %d does not fit", end->column);
                }
                if (failed(result))
                    return Format("after %d rows", rowCount);
                if (result == SQL_NO_DATA)
                    break;
                if (result == SQL_SUCCESS_WITH_INFO)
                    CODBCStatement::ProcessLogMessages(SQL_HANDLE_STMT, statement, m_text, true);
                if (const int column = columns.Store())
                {
                    misfit = Misfit(columns, column, rowCount + 1);
                    return Format("column %d does not fit", column);
                }
                ++rowCount;
                const bool goesOn = onRow();
                if (CallWasRefused())
                    return RefusedCallFault();
                if (!goesOn)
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
