/*
 * Runs a TCP endpoint from the event loop: AsyncSelect gives the socket a role, and OnAsyncEvent
 * reads each notification by that role. Write frames a payload into pool memory and sends it at
 * once, or leaves it in m_sendList for the write notifier to finish. Received bytes pass through
 * m_received to OnRecvdPacket, and queued messages wait in m_messages for GetRecvdMessage. Each
 * ending goes through CloseHandle; what differs is which signals follow and whether the messages
 * are kept. m_sendLock covers the handle and the send state, m_queueLock only the messages.
 */
#include "common/net/WinSocket.h"

#include "common/util/VMemPool.h"

#include <QSocketNotifier>
#include <QTimer>

#include <bit>
#include <chrono>
#include <cstdlib>
#include <utility>

namespace
{

// The 1500 bytes of the buffer, 4 for the length and 1 for the flag make 1505, which int alignment
// rounds up to 1508.
constexpr int SEND_PACKET_SIZE = 1508;
constexpr int RESERVED_PACKET_SIZE = 1528;
/// Out of descriptors, a listener can take no connection; asking again at this pace costs nothing.
constexpr std::chrono::milliseconds ACCEPT_PAUSE(100);
// ReturnToPool gives the memory back without running a destructor, and names this size to the
// pool, so both conditions must hold.
static_assert(sizeof(CSendPacket) == SEND_PACKET_SIZE && std::is_trivially_destructible_v<CSendPacket>);

bool g_socketsStarted = false;

} // namespace

bool InitWinsock()
{
    if (!g_socketsStarted)
    {
        std::srand(static_cast<unsigned>(platform::TickCount()));
        g_socketsStarted = platform::StartSockets();
    }
    return g_socketsStarted;
}

void CleanupWinsock()
{
    g_socketsStarted = false;
}

bool InitPacketPool()
{
    // A local static runs its initialiser once, even with several threads calling, so a failure is
    // remembered too and not tried again. Both sizes are added before the pool is initialised.
    static const bool READY = CVMemPool::vmPoolAddObject(SEND_PACKET_SIZE, 1000) &&
                              CVMemPool::vmPoolAddObject(RESERVED_PACKET_SIZE, 100) && CVMemPool::vmPoolInit();
    return READY;
}

void ReleaseSocket::operator()(CWinSocket* socket) const
{
    // Signals are blocked first because calls already queued, such as Ended or MessageQueued, may
    // still run before the deferred deletion.
    socket->blockSignals(true);
    socket->CloseSocket();
    socket->deleteLater();
}

void CWinSocket::ReturnToPool::operator()(CSendPacket* packet) const
{
    CVMemPool::vmObjectDelete(packet, SEND_PACKET_SIZE);
}

void CWinSocket::DeleteNotifier::operator()(QSocketNotifier* notifier) const
{
    // The notifier may be the one whose activation is being handled, so it is silenced now and
    // deleted later.
    notifier->setEnabled(false);
    notifier->deleteLater();
}

CWinSocket::CWinSocket(const PacketCipher& cipher, bool scrambled)
    : m_cipher(cipher), m_scrambled(scrambled), m_received(cipher)
{
}

CWinSocket::~CWinSocket()
{
    CloseSocket();
}

bool CWinSocket::Connect(const std::string& host, int port)
{
    // The range check keeps a port of 70000 from wrapping to 4464 in the cast. CreateSocket comes
    // last, so that a bad host or port opens nothing.
    const auto address = platform::ResolveHost(host);
    if (!address || !std::in_range<std::uint16_t>(port) || !CreateSocket())
        return false;
    {
        const std::scoped_lock lock(m_sendLock);
        // With the default cipher constants, a tick count of 1000 gives 1000 % 255 = 235; its
        // successor is 236, so 235 is kept.
        m_sequence = m_cipher.SeedSequence(platform::TickCount());
    }
    m_wasConnected = false;
    if (CheckSocketError(platform::StartConnect(m_handle, *address, static_cast<std::uint16_t>(port))))
        return false;
    m_peerAddress = *address;
    AsyncSelect(Role::Connecting);
    return true;
}

void CWinSocket::OnConnect(int error)
{
    if (!CheckSocketError(error))
    {
        platform::DisableSendCoalescing(m_handle);
        AsyncSelect(Role::Transferring);
        // The order matters to HasEnded on another thread: were m_wasConnected set first, a
        // connection just coming up could pass for one that has ended.
        m_connected = true;
        m_wasConnected = true;
    }
    emit ConnectFinished(m_connected);
}

bool CWinSocket::Bind(int port)
{
    return std::in_range<std::uint16_t>(port) && CreateSocket() &&
           !CheckSocketError(platform::Bind(m_handle, static_cast<std::uint16_t>(port)));
}

bool CWinSocket::Listen()
{
    // CreateSocket keeps a handle that is already open, so the port given to Bind stays in force.
    if (!CreateSocket() || CheckSocketError(platform::Listen(m_handle, 1)))
        return false;
    AsyncSelect(Role::Listening);
    return true;
}

bool CWinSocket::Accept(CWinSocket& client)
{
    const platform::Socket accepted = platform::Accept(m_handle);
    if (accepted == platform::NO_SOCKET)
    {
        m_readNotifier->setEnabled(false);
        // The socket is the timer's context, so nothing runs once it is deleted. Role and notifier
        // are checked again because it may have been closed during the pause.
        QTimer::singleShot(ACCEPT_PAUSE, this, [this] {
            if (m_role == Role::Listening && m_readNotifier)
                m_readNotifier->setEnabled(true);
        });
        return false;
    }
    // Frees the client's old handle before it is overwritten. m_connected stays false afterwards,
    // so Write refuses, yet the Transferring role lets a fault raise Ended and Closed.
    client.CloseSocket();
    const std::scoped_lock lock(client.m_sendLock);
    client.m_handle = accepted;
    client.AsyncSelect(Role::Transferring);
    return true;
}

bool CWinSocket::CreateSocket()
{
    const std::scoped_lock lock(m_sendLock);
    if (!IsOpen())
        m_handle = platform::OpenSocket();
    return IsOpen();
}

void CWinSocket::AsyncSelect(Role role)
{
    // Notifiers are made on first use and bound to the current handle; CloseHandle destroys them,
    // so a new handle gets new ones. Writing is watched from the start only while connecting, when
    // it tells that the attempt is over.
    const auto watch = [this](Notifier& notifier, QSocketNotifier::Type type, bool enabled) {
        if (!notifier)
        {
            notifier.reset(new QSocketNotifier(m_handle, type, this));
            connect(notifier.get(), &QSocketNotifier::activated, this,
                    [this, type] { OnAsyncEvent(type == QSocketNotifier::Read); });
        }
        notifier->setEnabled(enabled);
    };
    m_role = role;
    watch(m_readNotifier, QSocketNotifier::Read, role != Role::Connecting);
    watch(m_writeNotifier, QSocketNotifier::Write, role == Role::Connecting);
}

void CWinSocket::OnAsyncEvent(bool readable)
{
    if (m_role == Role::Connecting)
        OnConnect(platform::TakeSocketError(m_handle));
    else if (m_role == Role::Listening)
        emit ConnectionWaiting();
    else if (readable)
        OnReceive();
    else
    {
        SendQueuedPackets();
        SyncWithSendState();
    }
}

bool CWinSocket::Write(ByteSpan payload)
{
    // One lock spans the connection check, the sequence step and the sending, so packets leave in
    // sequence order and the handle cannot be closed midway.
    const std::scoped_lock lock(m_sendLock);
    void* memory = m_connected ? CVMemPool::vmObjectNew(SEND_PACKET_SIZE) : nullptr;
    if (!memory)
        return false;
    PooledPacket packet(new (memory) CSendPacket(payload, m_scrambled, m_sequence, m_cipher, platform::TickCount()));
    m_sequence = m_cipher.NextSequence(m_sequence);
    if (packet->GetPacketLength() == 0)
        return payload.empty(); // A payload that is too long was not sent, and must not pass for sent.

    // Only an empty queue allows a direct send, or this packet would overtake others. A packet
    // sent in part falls through and becomes the head of the queue, which is what m_headBytesSent
    // refers to.
    if (m_sendList.empty() && SendRest(*packet).error == 0 && m_headBytesSent == 0)
        return true;

    m_sendList.push_back(std::move(packet));
    const bool accepted = SendQueuedPackets();
    // Runs directly on the socket's own thread and is queued from any other. The direct case takes
    // m_sendLock again, hence the recursive mutex. The result is read first, since Drop clears
    // m_sendFailed.
    QMetaObject::invokeMethod(this, &CWinSocket::SyncWithSendState);
    return accepted;
}

bool CWinSocket::WriteMessageType(MessageType type)
{
    return Write(std::bit_cast<std::array<std::uint8_t, sizeof type>>(type));
}

platform::Transfer CWinSocket::SendRest(const CSendPacket& packet)
{
    const platform::Transfer sent = platform::Send(m_handle, packet.Bytes().subspan(m_headBytesSent));
    // The remainder turns a finished packet into 0: of 100 bytes, 60 sent gives 60, and the other
    // 40 give 100 % 100 = 0. Write never passes on an empty packet, so the divisor is not zero.
    m_headBytesSent = (m_headBytesSent + sent.bytes) % packet.Bytes().size();
    if (platform::IsFatalSocketError(sent.error))
    {
        // Only flags are set here, as this may be another thread; SyncWithSendState does the
        // closing.
        m_connected = false;
        m_sendFailed = true;
    }
    return sent;
}

bool CWinSocket::SendQueuedPackets()
{
    const std::scoped_lock lock(m_sendLock);
    // Stops at the first error or partly sent packet, and the next call resumes at
    // m_headBytesSent. Packets left waiting still count as success.
    while (!m_sendFailed && !m_sendList.empty() && SendRest(*m_sendList.front()).error == 0 && m_headBytesSent == 0)
        m_sendList.pop_front();
    return !m_sendFailed;
}

void CWinSocket::SyncWithSendState()
{
    const std::scoped_lock lock(m_sendLock);
    // This may run after the socket was closed; m_connected then is false and the missing notifier
    // is not touched. The notifier is on only while packets wait, or a writable socket would wake
    // the loop without end.
    if (m_sendFailed)
        Drop();
    else if (m_connected)
        m_writeNotifier->setEnabled(!m_sendList.empty());
}

void CWinSocket::OnReceive()
{
    std::array<std::uint8_t, SIZE_MAX_PACKET> buffer;
    const platform::Transfer received = platform::Receive(m_handle, buffer);
    // A peer that leaves with data unread resets the connection instead of closing it; it has left all the same.
    if (received.bytes == 0 && (received.error == 0 || platform::IsPeerReset(received.error)))
    {
        OnClose();
        return;
    }
    if (received.error != 0)
    {
        CheckSocketError(received.error);
        return;
    }

    // One read may hold several packets and part of another; AddData moves the run forward past
    // what it took. IsOpen is asked each time because handling a packet may close the socket.
    for (ByteSpan run(buffer.data(), received.bytes); !run.empty() && IsOpen();)
    {
        const CRecvPacket::Outcome outcome = m_received.AddData(run);
        if (outcome == CRecvPacket::Outcome::NeedsMore)
            continue;
        if (outcome == CRecvPacket::Outcome::Complete && OnRecvdPacket(m_received.Payload(), m_received.GetSequence()))
            m_received.Reset();
        else
            Drop();
    }
}

bool CWinSocket::OnRecvdPacket(ByteSpan, std::uint8_t)
{
    return false;
}

void CWinSocket::QueueMessage(ByteSpan message)
{
    {
        const std::scoped_lock lock(m_queueLock);
        // Copies the bytes, since a payload is a view into m_received, which is reset for the next
        // packet.
        m_messages.emplace_back(message.begin(), message.end());
    }
    QMetaObject::invokeMethod(this, &CWinSocket::MessageQueued, Qt::QueuedConnection);
}

std::optional<Message> CWinSocket::GetRecvdMessage()
{
    const std::scoped_lock lock(m_queueLock);
    // A MessageQueued signal can still arrive after CloseSocket has cleared the queue, so finding
    // nothing is normal.
    if (m_messages.empty())
        return std::nullopt;
    Message message = std::move(m_messages.front());
    m_messages.pop_front();
    return message;
}

void CWinSocket::OnClose()
{
    CloseHandle(); // The queue stays: what the peer said before it left is still to be delivered.
    QMetaObject::invokeMethod(this, &CWinSocket::Ended, Qt::QueuedConnection);
    QMetaObject::invokeMethod(this, &CWinSocket::Closed, Qt::QueuedConnection);
}

bool CWinSocket::CheckSocketError(int error)
{
    const bool fatal = platform::IsFatalSocketError(error);
    if (fatal)
        Drop();
    return fatal;
}

void CWinSocket::Drop()
{
    // A second call finds the handle closed and announces nothing, so one broken link gives one
    // Closed.
    if (EndForFault())
        QMetaObject::invokeMethod(this, &CWinSocket::Closed, Qt::QueuedConnection);
}

void CWinSocket::Abandon()
{
    EndForFault();
}

bool CWinSocket::EndForFault()
{
    // Its owner must hear of a link that broke, or it goes on as if it held one. A connect that fails says so itself.
    // As at the peer's close, the messages that came before the fault are still delivered: they are what the peer
    // said, and their signals are on their way.
    const bool wasUp = IsOpen() && m_role == Role::Transferring;
    // Resets the handle and the role, which is why wasUp is worked out beforehand.
    CloseHandle();
    if (wasUp)
        QMetaObject::invokeMethod(this, &CWinSocket::Ended, Qt::QueuedConnection);
    return wasUp;
}

void CWinSocket::CloseSocket()
{
    CloseHandle();
    const std::scoped_lock lock(m_queueLock);
    m_messages.clear();
}

void CWinSocket::CloseHandle()
{
    // The notifiers go first, while their descriptor is still open. Resetting m_received drops a
    // half-read packet, so the next connection starts at a header. m_wasConnected is left alone,
    // since HasEnded needs it.
    m_readNotifier.reset();
    m_writeNotifier.reset();
    m_role = Role::Connecting;
    m_received.Reset();

    const std::scoped_lock lock(m_sendLock);
    m_connected = false;
    m_sendFailed = false;
    m_sendList.clear();
    m_headBytesSent = 0;
    if (IsOpen())
        platform::CloseSocket(std::exchange(m_handle, platform::NO_SOCKET));
}
