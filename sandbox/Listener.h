#pragma once

#include "sandbox/database/Value.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <functional>
#include <list>
#include <memory>

namespace sandbox
{

/// One accepted connection.
class Session
{
public:
    explicit Session(QTcpSocket& socket) : m_socket(socket) {}
    virtual ~Session() = default;

    /// A standard exception closes the connection.
    virtual void OnBytes(const Bytes& bytes) = 0;

    void Write(const Bytes& bytes);
    /// What was written is still sent.
    void Close() { m_socket.disconnectFromHost(); }
    std::uint16_t PeerPort() const { return m_socket.peerPort(); }

private:
    QTcpSocket& m_socket;
};

/// A loopback port, and the sessions that came in on it.
class Listener
{
public:
    using SessionFactory = std::function<std::unique_ptr<Session>(QTcpSocket&)>;

    /// Port 0 takes a free one. Throws if the port is taken.
    Listener(std::uint16_t port, SessionFactory makeSession);
    ~Listener();

    std::uint16_t Port() const { return m_port; }
    /// The oldest first.
    const std::list<std::unique_ptr<Session>>& Sessions() const { return m_sessions; }

private:
    void Accept(QTcpSocket* socket);

    QTcpServer m_server;
    std::uint16_t m_port = 0;
    SessionFactory m_makeSession;
    std::list<std::unique_ptr<Session>> m_sessions;
};

} // namespace sandbox
