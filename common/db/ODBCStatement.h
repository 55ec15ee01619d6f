#pragma once

#include "common/db/DatabaseAddress.h"
#include "common/db/DbCall.h"

#include <atomic>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

/// The handles of a statement, and which call has it. A call keeps them while it runs, so that a statement cleaned,
/// connected again or destroyed under one of its visits leaves that call something to fail on.
class CODBCHandles
{
public:
    CODBCHandles() = default;
    CODBCHandles(const CODBCHandles&) = delete;
    CODBCHandles& operator=(const CODBCHandles&) = delete;
    /// The handles go with the last owner: the statement, or a call of another thread that still had them.
    ~CODBCHandles() { Release(); }

    [[nodiscard]] bool Init(const OdbcDriver& driver, const DatabaseAddress& address);
    bool IsConnected() const { return m_statement != nullptr; }
    [[nodiscard]] bool ExecuteQuery(const char* text, bool releaseOnError, bool noDataFails);
    void FreeStatement();
    void Clean();
    /// What the statement's destructor does: Clean, or, under another thread's call, leave the handles to that call.
    void Abandon();

    void Lock() { m_lock.lock(); }
    void Unlock() { m_lock.unlock(); }

private:
    friend class CDbCall;
    friend class CReadAhead;

    void Release();
    void ReportFailure(std::string_view message, bool release);
    /// Gives the statement to the call of `text`, or, while another call has it, the text of that one.
    const char* Take(const char* text);
    void GiveBack();
    /// Gives it back unless a call was refused while it was held, and then keeps it. Gives whether it gave it back.
    [[nodiscard]] bool GiveBackUnlessRefused();
    /// Before `what` takes the handles from under a call that reads its rows (a visit's event loop can come to it):
    /// the thread that reads them ahead is stopped and joined, and the call fails as a call made meanwhile makes it
    /// fail. Another thread's call is not robbed: that gives the text of that call, and the handles stay. Null when
    /// `what` may go on.
    [[nodiscard]] const char* LetGo(const char* what);
    /// How to stop the thread that reads the holder's result ahead; empty while none does.
    void SetReaderStop(std::function<void()> stop);

    void* m_environment = nullptr;
    void* m_connection = nullptr;
    void* m_statement = nullptr;
    std::recursive_mutex m_lock;

    /// A call has the statement from its parameters to its closed cursor, and no other may touch it meanwhile: it would
    /// end that call's reading, or race with the thread that reads it ahead.
    std::mutex m_holdLock;
    const char* m_heldBy = nullptr;
    std::thread::id m_holderThread;
    /// The first call that was refused while the holder had the statement, on whichever thread, or the first of Init,
    /// Clean and the destructor that came meanwhile: the program broke the rule that nothing touches a statement while
    /// its rows are read, so the holder fails too.
    std::atomic<const char*> m_refusedWhileHeld = nullptr;
    std::function<void()> m_stopReader;
};

/// One connection to a SQL Server database, and one statement on it. It never reconnects on its own.
///
/// Nothing should touch it while one of its calls reads rows. Where something does all the same, from the event loop
/// of a visit, the reading call fails as the single loop's would, and nothing is used after it is freed: another call
/// is refused untouched; Init, Clean and the destructor first stop the thread that reads ahead, and then do their work.
/// From another thread meanwhile, Init and Clean are refused, and the destructor leaves the handles to the reading
/// call, which frees them as it ends.
class CODBCStatement
{
public:
    CODBCStatement() : m_handles(std::make_shared<CODBCHandles>()) {}
    CODBCStatement(const CODBCStatement&) = delete;
    CODBCStatement& operator=(const CODBCStatement&) = delete;
    ~CODBCStatement() { m_handles->Abandon(); }

    [[nodiscard]] bool Init(const OdbcDriver& driver, const DatabaseAddress& address)
    {
        return m_handles->Init(driver, address);
    }
    bool IsConnected() const { return m_handles->IsConnected(); }

    /// A procedure call with one argument for each "?"; CDbParameters says which SQL type each takes.
    /// It runs when its result is asked for:
    ///
    ///     db.Call("{call dbo.vorn_DeleteStoreItem(?, ?)}", account, item).Succeeded()
    template <class... Args>
    CDbCall Call(FormatText text, const Args&... args)
    {
        return {m_handles, text.text, CDbParameters(args...), false};
    }

    /// The same, but a failure releases the connection, so that every later call fails at once.
    template <class... Args>
    CDbCall CallOrRelease(FormatText text, const Args&... args)
    {
        return {m_handles, text.text, CDbParameters(args...), true};
    }

    [[nodiscard]] bool ExecuteQuery(const char* text, bool releaseOnError, bool noDataFails = false)
    {
        return m_handles->ExecuteQuery(text, releaseOnError, noDataFails);
    }
    /// Closes the cursor, and forgets the columns and parameters that were bound.
    void FreeStatement() { m_handles->FreeStatement(); }
    void Clean() { m_handles->Clean(); }

    void Lock() { m_handles->Lock(); }
    void Unlock() { m_handles->Unlock(); }

    /// Writes the message and the handle's diagnostic records to the debug output, with the secrets masked.
    static void ProcessLogMessages(short handleType, void* handle, std::string_view message, bool sqlServerFields,
                                   std::initializer_list<std::string_view> secrets = {});
    static std::string ConnectionString(const OdbcDriver& driver, const DatabaseAddress& address);

private:
    std::shared_ptr<CODBCHandles> m_handles;
};
