#pragma once

#include "common/db/ODBCStatement.h"
#include "common/util/Settings.h"
#include "sandbox/Sandbox.h"
#include "tests/support/Basics.h"

using sandbox::Database;
using sandbox::Fault;

/// A test with a sandbox of its own, on free ports and with the fixture's rows.
class SandboxTest : public testing::Test
{
protected:
    explicit SandboxTest(sandbox::Content content = sandbox::Content::Fixture);

    /// Runs SQLite statements, and gives the rows of the last as text.
    TextRows Sql(const std::string& sql, Database database = Database::Game1);
    /// The one value that a query gives.
    std::string SqlValue(const std::string& sql, Database database = Database::Game1);

    /// Like "vorn_DeleteStoreItem(int 7, bigint 12)": those of the procedure, or all, since the last ForgetCalls.
    Texts Calls(std::string_view procedure = {}) { return m_sandbox.GetJournal().CallTexts(procedure); }
    /// Forgets the messages too.
    void ForgetCalls() { m_sandbox.GetJournal().Clear(); }
    /// Makes the next call of the procedure go wrong, or the one after `skipCalls` more.
    void FailCall(const std::string& procedure, Fault::Kind kind = Fault::Fail, int skipCalls = 0);
    /// The next call of the procedure gives `text` in the column of the row, counted from 1, as a database would
    /// whose column is wider than the procedure declares.
    void GiveWiderText(const std::string& procedure, const std::string& column, int row, const std::string& text)
    {
        m_sandbox.GetJournal().Inject(
            {.procedure = procedure, .kind = Fault::WiderText, .rows = row, .column = column, .text = text});
    }

    /// The messages of the type that the servers have received, each with its type in front.
    std::vector<sandbox::Bytes> Received(std::uint16_t type);
    /// Waits for the nth message of the type, counted from 1.
    sandbox::Bytes WaitForMessage(std::uint16_t type, std::size_t nth = 1);

    /// Connects to the first game database.
    void Connect(CODBCStatement& db);

    /// The payload framed in one packet, as a server may send it, for SendBytes.
    sandbox::Bytes Packet(const sandbox::Bytes& payload) const;
    /// Puts a socket that is connected to nothing in the place of the client's end of the connection, so that the
    /// client's next read or write on it fails as on a link that has broken: with an error, and not with a close.
    void BreakClientEnd(const std::string& server, int connection);

    CScratchFolder m_folder;
    sandbox::Sandbox m_sandbox;
    Settings m_settings; ///< Lead to the sandbox, and make no pauses.
};
