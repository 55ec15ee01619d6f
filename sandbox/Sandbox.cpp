/*
 * Runs a cluster's servers and databases on one thread with an event loop, and lets other threads
 * steer them. The listeners and their sockets belong to that thread, so the methods that touch
 * sessions or edit groups hand their work to OnThread and wait for it. Construction starts the
 * thread, opens the ports and then writes the files for the client; Stop takes the listeners down
 * on the thread before ending it.
 */
#include "sandbox/Sandbox.h"

#include "common/text/Format.h"
#include "common/text/ProtocolNames.h"
#include "sandbox/Installation.h"
#include "sandbox/database/DatabaseSession.h"

#include <QDir>

#include <future>

namespace sandbox
{
namespace
{

QString Created(const QString& folder)
{
    if (!QDir().mkpath(folder))
        throw std::runtime_error("Cannot create the folder " + folder.toStdString());
    return folder;
}

} // namespace

// The folder is created while the first member is initialized, so it exists when the world is
// built on it.
Sandbox::Sandbox(const QString& folder, Content content, Ports ports)
    : m_folder(Created(folder)), m_ports(ports),
      m_world(folder, content), m_cluster{m_world,
                                          m_journal,
                                          MakeCipher(),
                                          {{"Aurora", "vorn2_db_1", 412}, {"Borealis", "vorn2_db_2", 138}}}
{
    m_anchor.moveToThread(&m_thread);
    m_thread.start();
    try
    {
        OnThread([this] { Listen(); });
        // Must follow Listen, which replaces each port of 0 with the one that was taken.
        WriteDeployment(DeploymentPath(), m_cluster, m_ports.database);
        WriteLocalization(QDir(folder).filePath("localization"), m_world);
    }
    catch (...)
    {
        // The destructor does not run when a constructor throws, and a QThread must not be
        // destroyed while it runs.
        Stop();
        throw;
    }
}

Sandbox::~Sandbox()
{
    Stop();
}

void Sandbox::Stop()
{
    // Sockets and servers have to be destroyed on the thread they live on, while it still handles
    // events.
    OnThread([this] { m_listeners.clear(); });
    m_thread.quit();
    m_thread.wait();
}

QString Sandbox::DeploymentPath() const
{
    return QDir(m_folder).filePath("deployment.ini");
}

void Sandbox::Listen()
{
    const auto listen = [this](const std::string& name, std::uint16_t& port,
                               const Listener::SessionFactory& makeSession) {
        // The listener is built inside the map, as it can be neither copied nor moved. Its real
        // port goes back to the caller's variable: a 0 may become 50123.
        port = m_listeners.try_emplace(name, port, makeSession).first->second.Port();
    };
    const auto database = [this](Database ranking) {
        return [this, ranking](QTcpSocket& socket) {
            return std::make_unique<DatabaseSession>(socket, m_world, m_journal, ranking);
        };
    };

    listen("pre", m_ports.preServer,
           [this](QTcpSocket& socket) { return std::make_unique<PreServerSession>(socket, m_cluster, "pre"); });
    listen("database", m_ports.database, database(Database::RankingLive));
    listen("test database", m_ports.testDatabase, database(Database::RankingTest));
    int number = 0;
    // The factories below keep references to the groups, so the vector must not grow or shrink
    // while the listeners exist.
    for (ServerGroup& group : m_cluster.groups)
    {
        const std::string im = Format("im%d", ++number);
        const std::string field = Format("field%d", number);
        listen(im, group.imPort, [this, im, &group](QTcpSocket& socket) {
            return std::make_unique<IMServerSession>(socket, m_cluster, im, group);
        });
        listen(field, group.fieldPort, [this, field](QTcpSocket& socket) {
            return std::make_unique<FieldServerSession>(socket, m_cluster, field);
        });
    }
}

// Blocks until the work has run, so the work may refer to the caller's locals, and what it throws
// is thrown again here. Called on the sandbox's own thread, it runs at once instead of waiting for
// itself.
void Sandbox::OnThread(const std::function<void()>& work)
{
    // Shared, because a packaged task cannot be copied with the lambda that carries it.
    const auto task = std::make_shared<std::packaged_task<void()>>(work);
    std::future<void> done = task->get_future();
    QMetaObject::invokeMethod(&m_anchor, [task] { (*task)(); });
    done.get();
}

// An unknown server name throws std::out_of_range, and a session that is no GameSession throws
// std::bad_cast. A connection number past the last one does nothing.
void Sandbox::ForSessions(const std::string& server, int connection, const std::function<void(GameSession&)>& work)
{
    OnThread([&] {
        int number = 0;
        for (const std::unique_ptr<Session>& session : m_listeners.at(server).Sessions())
            if (number++ == connection || connection == EVERY_CONNECTION)
                work(dynamic_cast<GameSession&>(*session));
    });
}

int Sandbox::ConnectionCount(const std::string& server)
{
    int count = 0;
    OnThread([&] { count = static_cast<int>(m_listeners.at(server).Sessions().size()); });
    return count;
}

void Sandbox::SendPayload(const std::string& server, const Bytes& payload, int connection)
{
    ForSessions(server, connection, [&](GameSession& session) { session.SendPayload(payload); });
}

void Sandbox::SendBytes(const std::string& server, const Bytes& bytes, int connection)
{
    ForSessions(server, connection, [&](GameSession& session) { session.Write(bytes); });
}

void Sandbox::CloseConnections(const std::string& server, int connection)
{
    // Closed sessions leave the list by a queued signal, so it does not change while ForSessions
    // walks through it.
    ForSessions(server, connection, [](GameSession& session) { session.Close(); });
}

std::uint16_t Sandbox::ClientPort(const std::string& server, int connection)
{
    std::uint16_t port = 0;
    ForSessions(server, connection, [&](GameSession& session) { port = session.PeerPort(); });
    return port;
}

void Sandbox::ReportStateChange(const std::string& server, std::uint8_t state)
{
    // The port stands for the server, both in the search for its group and in the message to the
    // clients.
    const std::uint16_t port = m_listeners.at(server).Port();
    OnThread([&] {
        for (ServerGroup& group : m_cluster.groups)
        {
            if (group.imPort == port)
                group.imState = state;
            if (group.fieldPort == port)
                group.fieldState = state;
        }
    });
    // Sent after the state is stored, so a client that asks again on this message meets the new
    // state.
    SendPayload("pre", StateChangeMessage(T_PA_ADMIN_CHANGE_SERVER_STATE, port, state));
}

void Sandbox::EditGroup(std::size_t index, const std::function<void(ServerGroup&)>& edit)
{
    OnThread([&] { edit(m_cluster.groups.at(index)); });
}

} // namespace sandbox
