#pragma once

#include "sandbox/servers/GameSession.h"

#include <QThread>

namespace sandbox
{

/// 0 takes a free one.
struct Ports
{
    std::uint16_t preServer = 0;
    std::uint16_t database = 0;     ///< The game databases, and the live world ranking.
    std::uint16_t testDatabase = 0; ///< The test world ranking.
};

/// A cluster's game servers and databases, answering on loopback from a thread of their own.
/// The servers are named "pre", and "im1", "field1", "im2" and "field2" after their group.
class Sandbox
{
public:
    static constexpr int EVERY_CONNECTION = -1;

    /// Also writes deployment.ini and a localization folder into the folder. Throws if it cannot start.
    Sandbox(const QString& folder, Content content, Ports ports = {});
    ~Sandbox();

    const Ports& GetPorts() const { return m_ports; }
    QString DeploymentPath() const;
    World& GetWorld() { return m_world; }
    Journal& GetJournal() { return m_journal; }

    // A server's open connections are numbered from 0, the oldest first.
    int ConnectionCount(const std::string& server);
    void SendPayload(const std::string& server, const Bytes& payload, int connection = EVERY_CONNECTION);
    /// As they are, in no packet.
    void SendBytes(const std::string& server, const Bytes& bytes, int connection = EVERY_CONNECTION);
    void CloseConnections(const std::string& server, int connection = EVERY_CONNECTION);
    /// The port of the client's end of the connection, 0 if there is none.
    std::uint16_t ClientPort(const std::string& server, int connection);

    /// Sets the state of an IM or field server, and has the PreServer report it.
    void ReportStateChange(const std::string& server, std::uint8_t state);
    /// For changing what the PreServer lists. Groups may be renamed, but none added or removed.
    void EditGroup(std::size_t index, const std::function<void(ServerGroup&)>& edit);

private:
    void Listen();
    void Stop();
    void OnThread(const std::function<void()>& work);
    void ForSessions(const std::string& server, int connection, const std::function<void(GameSession&)>& work);

    QString m_folder;
    Ports m_ports;
    World m_world;
    Journal m_journal;
    QThread m_thread;
    QObject m_anchor; ///< Lives on the thread, as everything below does.
    Cluster m_cluster;
    std::map<std::string, Listener> m_listeners;
};

} // namespace sandbox
