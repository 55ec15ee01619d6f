#pragma once

#include "common/net/Packet.h"
#include "common/text/ProtocolNames.h"
#include "common/util/Platform.h"

#include <QObject>

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class QSocketNotifier;

/// One message of the protocol: its type, then its body.
using Message = std::vector<std::uint8_t>;

/// Prepares the process for sockets; later calls do nothing.
bool InitWinsock();
void CleanupWinsock();

/// Registers the size classes from which packets are drawn and initialises the pool; once for the process.
bool InitPacketPool();

/// One TCP endpoint of the game protocol, driven by the event loop of the thread that made it.
///
/// Write, IsConnected and HasEnded may be called from any thread; everything else belongs to the socket's own.
/// A fatal error or an invalid packet closes the socket, and a connection that was up then ends as the peer's close
/// does: what the peer said before is still delivered. Owners hold it in a SocketPtr, with which they may let go of it
/// inside one of its signals.
class CWinSocket : public QObject
{
    Q_OBJECT

public:
    /// `scrambled` decides what is sent; both kinds of packet are always accepted.
    CWinSocket(const PacketCipher& cipher, bool scrambled);
    ~CWinSocket() override;

    /// False if the attempt cannot start. Otherwise ConnectFinished follows.
    [[nodiscard]] bool Connect(const std::string& host, int port);

    /// Sends the payload as one packet, or queues it until the peer can take it. False if that is not possible.
    bool Write(ByteSpan payload);
    bool WriteMessageType(MessageType type);

    /// The oldest message that MessageQueued announced, unless the socket was closed from this side since.
    std::optional<Message> GetRecvdMessage();

    void CloseSocket();

    [[nodiscard]] bool Bind(int port);
    [[nodiscard]] bool Listen();
    /// Hands the waiting connection to `client`, which reads from it but does not count as connected.
    /// When that fails the listener rests a while, since the connection still waits and would be announced again at
    /// once.
    [[nodiscard]] bool Accept(CWinSocket& client);

    bool IsConnected() const { return m_connected; }
    /// True once a connection that came up is down again, however it ended: the peer's close, a fatal error, a packet
    /// that makes no sense, a fault that the owner is told of otherwise, or a close from this side. A new Connect
    /// starts afresh.
    bool HasEnded() const { return m_wasConnected && !m_connected; }
    bool IsOpen() const { return m_handle != platform::NO_SOCKET; }
    const std::string& GetPeerAddress() const { return m_peerAddress; }

signals:
    void ConnectFinished(bool connected);
    void ConnectionWaiting();
    /// Once for each message, after the event that brought it is over.
    void MessageQueued();
    /// The peer closed the connection, or it broke off: a fatal error or a packet that makes no sense, but not a close
    /// from this side. Comes after the signals of the messages that were queued before it.
    void Closed();
    /// A connection that was up ended by anything but a close from this side: each Closed, and each fault that the
    /// owner is told of otherwise. Comes after the signals of the messages that were queued before it, and before
    /// Closed.
    void Ended();

protected:
    virtual void OnConnect(int error);
    /// Gets each packet's payload. False closes the connection, and is what this class says to every packet.
    virtual bool OnRecvdPacket(ByteSpan payload, std::uint8_t sequence);
    virtual void OnClose();

    void QueueMessage(ByteSpan message);
    /// Ends the connection for a fault of the peer's that the owner is told of in its own way: as a fault ends it, the
    /// messages before it are still delivered, but no Closed follows.
    void Abandon();

private:
    struct ReturnToPool
    {
        void operator()(CSendPacket* packet) const;
    };
    struct DeleteNotifier
    {
        void operator()(QSocketNotifier* notifier) const;
    };
    using PooledPacket = std::unique_ptr<CSendPacket, ReturnToPool>;
    using Notifier = std::unique_ptr<QSocketNotifier, DeleteNotifier>;

    enum class Role
    {
        Connecting,
        Transferring,
        Listening,
    };

    bool CreateSocket();
    void AsyncSelect(Role role);
    void OnAsyncEvent(bool readable);
    void OnReceive();
    /// Hands what is left of the packet to the system. Needs the send lock.
    platform::Transfer SendRest(const CSendPacket& packet);
    bool SendQueuedPackets();
    /// Waits for room to write, or closes after a failed send: what only the socket's own thread may do.
    void SyncWithSendState();
    /// True if the error was fatal, and the socket is now closed.
    bool CheckSocketError(int error);
    /// Ends the connection for a fault, and tells the owner with Closed.
    void Drop();
    /// Ends the connection for a fault, keeping what the peer said before it. Gives whether it was up.
    bool EndForFault();
    void CloseHandle();

    const PacketCipher m_cipher;
    const bool m_scrambled;
    Role m_role = Role::Connecting;
    Notifier m_readNotifier;
    Notifier m_writeNotifier;
    CRecvPacket m_received;
    std::string m_peerAddress;

    std::recursive_mutex m_sendLock; ///< Guards the members of this block; only the own thread changes the handle.
    platform::Socket m_handle = platform::NO_SOCKET;
    std::atomic<bool> m_connected = false;
    std::atomic<bool> m_wasConnected = false; ///< Whether the connection came up since the last Connect.
    bool m_sendFailed = false;
    std::uint8_t m_sequence = 0;
    std::deque<PooledPacket> m_sendList;
    std::size_t m_headBytesSent = 0;

    std::mutex m_queueLock;
    std::deque<Message> m_messages;
};

/// Closes a socket and silences it at once, and deletes it once the event that it may be handling is over.
struct ReleaseSocket
{
    void operator()(CWinSocket* socket) const;
};

template <class Socket>
using SocketPtr = std::unique_ptr<Socket, ReleaseSocket>;

template <class Socket, class... Args>
SocketPtr<Socket> MakeSocket(Args&&... args)
{
    return SocketPtr<Socket>(new Socket(std::forward<Args>(args)...));
}
