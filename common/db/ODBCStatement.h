#pragma once

#include "common/db/DatabaseAddress.h"
#include "common/db/DbCall.h"

#include <atomic>
#include <initializer_list>
#include <mutex>
#include <string>
#include <string_view>

/// One connection to a SQL Server database, and one statement on it. It never reconnects on its own.
class CODBCStatement
{
public:
    CODBCStatement() = default;
    CODBCStatement(const CODBCStatement&) = delete;
    CODBCStatement& operator=(const CODBCStatement&) = delete;
    ~CODBCStatement();

    [[nodiscard]] bool Init(const OdbcDriver& driver, const DatabaseAddress& address);
    bool IsConnected() const { return m_statement != nullptr; }

    /// A procedure call with one argument for each "?"; CDbParameters says which SQL type each takes.
    /// It runs when its result is asked for:
    ///
    ///     db.Call("{call dbo.vorn_DeleteStoreItem(?, ?)}", account, item).Succeeded()
    template <class... Args>
    CDbCall Call(FormatText text, const Args&... args)
    {
        return {*this, text.text, CDbParameters(args...), false};
    }

    /// The same, but a failure releases the connection, so that every later call fails at once.
    template <class... Args>
    CDbCall CallOrRelease(FormatText text, const Args&... args)
    {
        return {*this, text.text, CDbParameters(args...), true};
    }

    [[nodiscard]] bool ExecuteQuery(const char* text, bool releaseOnError, bool noDataFails = false);
    /// Closes the cursor, and forgets the columns and parameters that were bound.
    void FreeStatement();
    void Clean();

    void Lock() { m_lock.lock(); }
    void Unlock() { m_lock.unlock(); }

    /// Writes the message and the handle's diagnostic records to the debug output, with the secrets masked.
    static void ProcessLogMessages(short handleType, void* handle, std::string_view message, bool sqlServerFields,
                                   std::initializer_list<std::string_view> secrets = {});
    static std::string ConnectionString(const OdbcDriver& driver, const DatabaseAddress& address);

private:
    friend class CDbCall;

    void ReportFailure(std::string_view message, bool release);
    /// Gives the statement to the call of `text`, or, while another call has it, the text of that one.
    const char* Take(const char* text);
    void GiveBack();

    void* m_environment = nullptr;
    void* m_connection = nullptr;
    void* m_statement = nullptr;
    std::recursive_mutex m_lock;

    /// A call has the statement from its parameters to its last row, and no other may touch it meanwhile: it would end
    /// that call's reading, or race with the thread that reads it ahead.
    std::mutex m_holdLock;
    const char* m_heldBy = nullptr;
    /// The first call that was refused while the holder had the statement, on whichever thread: the program broke the
    /// rule that nothing calls a statement while its rows are read, so the holder fails too.
    std::atomic<const char*> m_refusedWhileHeld = nullptr;
};
