#include "common/db/ODBCStatement.h"

#include "common/util/DebugOut.h"

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <array>
#include <vector>

namespace
{

constexpr SQLULEN LOGIN_TIMEOUT_SECONDS = 5;

// The diagnostic fields that SQL Server drivers add.
constexpr SQLSMALLINT SQL_DIAG_SS_MSGSTATE = -1150;
constexpr SQLSMALLINT SQL_DIAG_SS_SEVERITY = -1151;
constexpr SQLSMALLINT SQL_DIAG_SS_SRVNAME = -1152;
constexpr SQLSMALLINT SQL_DIAG_SS_PROCNAME = -1153;
constexpr SQLSMALLINT SQL_DIAG_SS_LINE = -1154;

SQLCHAR* OdbcText(const char* text)
{
    return reinterpret_cast<SQLCHAR*>(const_cast<char*>(text));
}

std::string Braced(std::string_view value)
{
    std::string braced = "{";
    for (const char character : value)
        braced.append(character == '}' ? 2 : 1, character);
    return braced + '}';
}

/// A value that could end its keyword, or lose its blanks, goes in braces.
std::string Quoted(std::string_view value)
{
    return value.find_first_of(";{}= \t") == std::string_view::npos ? std::string(value) : Braced(value);
}

std::string Masked(std::string text, std::initializer_list<std::string_view> secrets)
{
    constexpr std::string_view MASK = "***";
    // The longest first, so that a secret which holds another is masked whole.
    std::vector<std::string_view> longestFirst(secrets);
    std::ranges::sort(longestFirst, std::ranges::greater{}, &std::string_view::size);
    for (const std::string_view secret : longestFirst)
        if (!secret.empty())
            for (auto at = text.find(secret); at != std::string::npos; at = text.find(secret, at + MASK.size()))
                text.replace(at, secret.size(), MASK);
    return text;
}

void PrintSqlServerFields(SQLSMALLINT type, SQLHANDLE handle, SQLSMALLINT record)
{
    // A field that the driver does not know stays zero or empty.
    const auto number = [&](SQLSMALLINT field) {
        SQLLEN value = 0;
        SQLGetDiagField(type, handle, record, field, &value, 0, nullptr);
        return value;
    };
    const auto name = [&](SQLSMALLINT field) {
        std::array<char, 129> value{};
        SQLSMALLINT length = 0;
        SQLGetDiagField(type, handle, record, field, value.data(), value.size(), &length);
        return std::string(value.data());
    };
    DebugOutPrintf("\tODBCRowNumber = %d\n", number(SQL_DIAG_ROW_NUMBER));
    DebugOutPrintf("\tSSrvrLine     = %d\n", number(SQL_DIAG_SS_LINE));
    DebugOutPrintf("\tSSrvrMsgState = %d\n", number(SQL_DIAG_SS_MSGSTATE));
    DebugOutPrintf("\tSSrvrSeverity = %d\n", number(SQL_DIAG_SS_SEVERITY));
    DebugOutPrintf("\tSSrvrProcname = %s\n", name(SQL_DIAG_SS_PROCNAME));
    DebugOutPrintf("\tSSrvrSrvname  = %s\n\n", name(SQL_DIAG_SS_SRVNAME));
}

} // namespace

std::string CODBCStatement::ConnectionString(const OdbcDriver& driver, const DatabaseAddress& address)
{
    if (driver.name == "SQL Server")
    {
        const std::string endpoint = Format("%s,%d", address.server, address.port);
        return Format(
            "DRIVER={SQL Server};SERVER=%s;ADDRESS=%s;\t\t\t\t\t\t\t\tNETWORK=DBMSSOCN;UID=%s;PWD=%s;DATABASE=%s",
            Quoted(address.server), Quoted(endpoint), Quoted(address.login), Quoted(address.password),
            Quoted(address.name));
    }
    return Format("DRIVER=%s;SERVER=%s;PORT=%d;UID=%s;PWD=%s;DATABASE=%s;%s", Braced(driver.name),
                  Quoted(address.server), address.port, Quoted(address.login), Quoted(address.password),
                  Quoted(address.name), driver.extraKeywords);
}

bool CODBCHandles::Init(const OdbcDriver& driver, const DatabaseAddress& address)
{
    if (const char* holder = LetGo("CODBCStatement::Init"))
    {
        DebugOutPrintf("CODBCStatement::Init refused: the statement is still reading the result of %s\r\n", holder);
        return false;
    }
    Release();
    SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &m_environment);
    SQLSetEnvAttr(m_environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLAllocHandle(SQL_HANDLE_DBC, m_environment, &m_connection);
    SQLSetConnectAttr(m_connection, SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(LOGIN_TIMEOUT_SECONDS), 0);

    const std::string text = CODBCStatement::ConnectionString(driver, address);
    if (SQL_SUCCEEDED(SQLDriverConnect(m_connection, nullptr, OdbcText(text.c_str()), SQL_NTS, nullptr, 0, nullptr,
                                       SQL_DRIVER_NOPROMPT)) &&
        SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, m_connection, &m_statement)))
        return true;

    // A refused login names the login, which is as much a secret of the deployment as the password.
    CODBCStatement::ProcessLogMessages(SQL_HANDLE_DBC, m_connection, "CODBCStatement::Init() Failed!\n", false,
                                       {address.login, address.password});
    Release();
    return false;
}

bool CODBCHandles::ExecuteQuery(const char* text, bool releaseOnError, bool noDataFails)
{
    const SQLRETURN result = m_statement ? SQLExecDirect(m_statement, OdbcText(text), SQL_NTS) : SQL_INVALID_HANDLE;
    const bool noData = result == SQL_NO_DATA;
    if (SQL_SUCCEEDED(result) || (noData && !noDataFails))
        return true;
    ReportFailure(noData ? Format("Query Exec FAILED: %s (no data)\r\n", text)
                         : Format("Query Exec FAILED: %s\r\n", text),
                  releaseOnError);
    return false;
}

void CODBCHandles::ReportFailure(std::string_view message, bool release)
{
    CODBCStatement::ProcessLogMessages(SQL_HANDLE_STMT, m_statement, message, true);
    if (release)
        Release();
}

const char* CODBCHandles::Take(const char* text)
{
    const std::lock_guard lock(m_holdLock);
    if (!m_heldBy)
    {
        m_heldBy = text;
        m_holderThread = std::this_thread::get_id();
        m_refusedWhileHeld = nullptr;
        return nullptr;
    }
    if (!m_refusedWhileHeld)
        m_refusedWhileHeld = text;
    return m_heldBy;
}

void CODBCHandles::GiveBack()
{
    const std::lock_guard lock(m_holdLock);
    m_heldBy = nullptr;
    m_refusedWhileHeld = nullptr;
}

bool CODBCHandles::GiveBackUnlessRefused()
{
    const std::lock_guard lock(m_holdLock);
    if (m_refusedWhileHeld)
        return false;
    m_heldBy = nullptr;
    return true;
}

const char* CODBCHandles::LetGo(const char* what)
{
    std::function<void()> stopReader;
    {
        const std::lock_guard lock(m_holdLock);
        if (!m_heldBy)
            return nullptr;
        if (!m_refusedWhileHeld)
            m_refusedWhileHeld = what;
        if (m_holderThread != std::this_thread::get_id())
            return m_heldBy;
        stopReader = m_stopReader;
    }
    // Outside the lock, which the reader's caller takes to clear it.
    if (stopReader)
        stopReader();
    return nullptr;
}

void CODBCHandles::SetReaderStop(std::function<void()> stop)
{
    const std::lock_guard lock(m_holdLock);
    m_stopReader = std::move(stop);
}

void CODBCHandles::FreeStatement()
{
    if (m_statement)
        for (const SQLUSMALLINT what :
             {SQLUSMALLINT{SQL_CLOSE}, SQLUSMALLINT{SQL_UNBIND}, SQLUSMALLINT{SQL_RESET_PARAMS}})
            SQLFreeStmt(m_statement, what);
}

void CODBCHandles::Clean()
{
    if (const char* holder = LetGo("CODBCStatement::Clean"))
        DebugOutPrintf("CODBCStatement::Clean refused: the statement is still reading the result of %s\r\n", holder);
    else
        Release();
}

void CODBCHandles::Abandon()
{
    if (const char* holder = LetGo("CODBCStatement::~CODBCStatement"))
        DebugOutPrintf("CODBCStatement::~CODBCStatement: the statement is still reading the result of %s, which "
                       "releases it at its end\r\n",
                       holder);
    else
        Release();
}

void CODBCHandles::Release()
{
    const std::lock_guard lock(m_lock);
    if (m_statement)
        SQLFreeHandle(SQL_HANDLE_STMT, std::exchange(m_statement, nullptr));
    if (m_connection)
    {
        SQLDisconnect(m_connection);
        SQLFreeHandle(SQL_HANDLE_DBC, std::exchange(m_connection, nullptr));
    }
    if (m_environment)
        SQLFreeHandle(SQL_HANDLE_ENV, std::exchange(m_environment, nullptr));
}

void CODBCStatement::ProcessLogMessages(short handleType, void* handle, std::string_view message, bool sqlServerFields,
                                        std::initializer_list<std::string_view> secrets)
{
    DebugOutPrintf("%s", message);
    for (SQLSMALLINT record = 1; handle; ++record)
    {
        std::array<char, 6> state{};
        std::array<char, 255> text{};
        SQLINTEGER nativeError = 0;
        SQLSMALLINT length = 0;
        if (!SQL_SUCCEEDED(SQLGetDiagRec(handleType, handle, record, OdbcText(state.data()), &nativeError,
                                         OdbcText(text.data()), text.size(), &length)))
            break;
        DebugOutPrintf("\tszSqlState    = %s\n", state.data());
        DebugOutPrintf("\tpfNativeError = %d\n", nativeError);
        DebugOutPrintf("\tszErrorMsg    = %s\n", Masked(text.data(), secrets));
        DebugOutPrintf("\tpcbErrorMsg   = %d\n\n", length);
        if (sqlServerFields)
            PrintSqlServerFields(handleType, handle, record);
    }
}
