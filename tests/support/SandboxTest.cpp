/*
 * Lets a test look into its sandbox and disturb it: SQL goes to the sandbox's world, while faults
 * and received messages go through its journal. Helpers that must return a value throw when they
 * fail, because a fatal assertion needs a void function. BreakClientEnd works on the process's own
 * descriptors, which is possible because client and servers share one process.
 */
#include "tests/support/SandboxTest.h"

#include <QDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// Members are built in the order of their declaration, which matters here: the sandbox needs the
// folder's path, and the settings need the sandbox's deployment file and ports.
SandboxTest::SandboxTest(sandbox::Content content)
    : m_sandbox(m_folder.Path(), content), m_settings{.deployment = LoadDeployment(m_sandbox.DeploymentPath()),
                                                      .preServerPort = m_sandbox.GetPorts().preServer,
                                                      .monitorPort = 0,
                                                      .worldRankingLivePort = m_sandbox.GetPorts().database,
                                                      .worldRankingTestPort = m_sandbox.GetPorts().testDatabase,
                                                      .pauseScale = 0}
{
}

TextRows SandboxTest::Sql(const std::string& sql, Database database)
{
    TextRows rows;
    for (const sandbox::Row& row : m_sandbox.GetWorld().Run(database, sql).rows)
        std::ranges::transform(row, std::back_inserter(rows.emplace_back()), sandbox::ToText);
    return rows;
}

std::string SandboxTest::SqlValue(const std::string& sql, Database database)
{
    const TextRows rows = Sql(sql, database);
    // The first column of a single row. Otherwise the count stands in its place, such as "(0
    // rows)", so a comparison fails with a readable reason.
    return rows.size() == 1 ? rows[0].at(0) : Format("(%d rows)", rows.size());
}

void SandboxTest::FailCall(const std::string& procedure, Fault::Kind kind, int skipCalls)
{
    m_sandbox.GetJournal().Inject({procedure, kind, skipCalls});
}

std::vector<sandbox::Bytes> SandboxTest::Received(std::uint16_t type)
{
    std::vector<sandbox::Bytes> messages;
    for (const sandbox::Journal::Message& message : m_sandbox.GetJournal().Messages(type))
        messages.push_back(message.bytes);
    return messages;
}

sandbox::Bytes SandboxTest::WaitForMessage(std::uint16_t type, std::size_t nth)
{
    // Messages that arrived earlier count too, back to the last ForgetCalls. For nth = 2 the wait
    // ends at two messages, and the one at index 1 is returned.
    if (!WaitFor([&] { return Received(type).size() >= nth; }))
        throw std::runtime_error(Format("Message %#04X did not arrive", type));
    return Received(type)[nth - 1];
}

void SandboxTest::Connect(CODBCStatement& db)
{
    if (!db.Init(m_settings.deployment.odbc, m_settings.deployment.serverGroups.at(0).database))
        throw std::runtime_error("Cannot connect to the sandbox");
}

sandbox::Bytes SandboxTest::Packet(const sandbox::Bytes& payload) const
{
    const CSendPacket packet(payload, false, 0, m_settings.deployment.cipher, 0);
    // Copied, as the packet ends with this function.
    return {packet.Bytes().begin(), packet.Bytes().end()};
}

void SandboxTest::BreakClientEnd(const std::string& server, int connection)
{
    const std::uint16_t port = m_sandbox.ClientPort(server, connection);
    ASSERT_NE(port, 0) << server << " has no connection " << connection;
    // Both ends live in this process; the client's is the one whose own port that is.
    for (const QString& entry : QDir("/proc/self/fd").entryList(QDir::NoDotAndDotDot | QDir::System))
    {
        const int descriptor = entry.toInt();
        sockaddr_in local{};
        socklen_t size = sizeof local;
        // getsockname gives the descriptor's own port, not its peer's, so the server's end of the
        // same connection does not match. It fails on descriptors that are no sockets, which are
        // passed over.
        if (::getsockname(descriptor, reinterpret_cast<sockaddr*>(&local), &size) != 0 || local.sin_family != AF_INET ||
            ntohs(local.sin_port) != port)
            continue;
        // Non-blocking belongs to the open socket and not to the descriptor, so it holds for the
        // copy that dup2 makes.
        const int nothing = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        ASSERT_NE(nothing, -1);
        // Closes the client's end and puts the new socket under the same number in one step, so
        // the client goes on using its descriptor unaware. The socket stays open through that copy
        // when `nothing` is closed.
        ASSERT_EQ(::dup2(nothing, descriptor), descriptor);
        ::close(nothing);
        return;
    }
    FAIL() << "The client has no end at port " << port;
}
