/*
 * Accepts loopback connections and gives each a session, which gets the bytes in whatever pieces
 * they arrive. The server owns the sockets and the listener owns the sessions; both go once the
 * socket has disconnected. Everything is driven by signals, so the thread that owns the server
 * needs a running event loop.
 */
#include "sandbox/Listener.h"

#include "common/text/Format.h"

namespace sandbox
{

void Session::Write(const Bytes& bytes)
{
    m_socket.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    m_socket.flush();
}

Listener::Listener(std::uint16_t port, SessionFactory makeSession) : m_makeSession(std::move(makeSession))
{
    if (!m_server.listen(QHostAddress::LocalHost, port))
        throw std::runtime_error(Format("Cannot listen on port %d: %s.", port, m_server.errorString().toStdString()));
    // Asked of the server, since a requested port 0 has become a real one by now.
    m_port = m_server.serverPort();
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection())
            Accept(socket);
    });
}

Listener::~Listener()
{
    // The sessions are destroyed before the server and its sockets, so no signal may lead to them
    // from here on.
    for (QTcpSocket* socket : m_server.findChildren<QTcpSocket*>())
        socket->disconnect();
}

void Listener::Accept(QTcpSocket* socket)
{
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // An iterator into a list stays valid while other sessions come and go.
    const auto session = m_sessions.insert(m_sessions.end(), m_makeSession(*socket));
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, session] {
        const QByteArray bytes = socket->readAll();
        try
        {
            (*session)->OnBytes({bytes.begin(), bytes.end()});
        }
        catch (const std::exception&)
        {
            (*session)->Close();
        }
    });
    // Queued, since a session may close itself.
    QObject::connect(
        socket, &QTcpSocket::disconnected, socket,
        [this, socket, session] {
            socket->disconnect();
            socket->deleteLater();
            m_sessions.erase(session);
        },
        Qt::QueuedConnection);
}

} // namespace sandbox
