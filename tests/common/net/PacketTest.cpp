/*
 * Checks the packet format byte by byte and then the socket that carries it, over a real local
 * connection. Frame builds packets with CSendPacket and Reassemble takes a stream apart with
 * CRecvPacket, both with the same CIPHER, so the two directions can be compared. The socket tests
 * share a fixture in which m_socket is the side under test and m_peer is the raw other end, which
 * can write arbitrary bytes, read slowly or break off. Signals arrive through the event loop, so
 * those tests wait with WaitFor before they look at a result.
 */
#include "common/net/WinSocket.h"
#include "tests/support/AllocationCount.h"
#include "tests/support/Basics.h"

#include <numeric>
#include <thread>

using Bytes = std::vector<std::uint8_t>;

namespace
{

// Entry i of the table is i + 1, so expected bytes can be worked out by hand: at key offset 120
// the table holds 79, and a payload byte of 10 becomes 69.
PacketCipher CountingCipher()
{
    PacketCipher cipher{.multiplier = 13, .increment = 7, .modulus = 251};
    std::iota(cipher.PacketXorTable.begin(), cipher.PacketXorTable.end(), 1);
    return cipher;
}

const PacketCipher CIPHER = CountingCipher();

Bytes Frame(const Bytes& payload, bool scrambled, std::uint8_t sequence, std::uint64_t tickCount = 0)
{
    const CSendPacket packet(payload, scrambled, sequence, CIPHER, tickCount);
    return {packet.Bytes().begin(), packet.Bytes().end()};
}

/// The payloads of a stream that arrives in runs of that size. An invalid packet ends them with an empty one.
std::vector<Bytes> Reassemble(ByteSpan stream, std::size_t runSize)
{
    std::vector<Bytes> payloads;
    CRecvPacket packet(CIPHER);
    for (std::size_t at = 0; at < stream.size(); at += runSize)
    {
        // AddData moves `run` past the bytes it has used, so a run that holds several packets
        // yields them one after the other.
        for (ByteSpan run = stream.subspan(at, std::min(runSize, stream.size() - at)); !run.empty();)
        {
            const CRecvPacket::Outcome outcome = packet.AddData(run);
            if (outcome == CRecvPacket::Outcome::Invalid)
            {
                // A packet without a body is skipped and never reported as complete, so an empty
                // payload can stand for the fault alone.
                payloads.emplace_back();
                return payloads;
            }
            if (outcome == CRecvPacket::Outcome::Complete)
            {
                payloads.emplace_back(packet.Payload().begin(), packet.Payload().end());
                packet.Reset();
            }
        }
    }
    return payloads;
}

class CQueueingSocket : public CWinSocket
{
public:
    CQueueingSocket() : CWinSocket(CIPHER, true) {}

private:
    bool OnRecvdPacket(ByteSpan payload, std::uint8_t) override
    {
        QueueMessage(payload);
        return true;
    }
};

class SocketTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_server.listen(QHostAddress::LocalHost));
        Reconnect();
    }

    void Reconnect()
    {
        ASSERT_TRUE(m_socket.Connect("localhost", m_server.serverPort()));
        ASSERT_TRUE(WaitFor([this] { return m_socket.IsConnected() && m_server.hasPendingConnections(); }));
        m_peer = m_server.nextPendingConnection();
    }

    QTcpServer m_server;
    CQueueingSocket m_socket;
    // Belongs to m_server, as Qt makes a pending connection the child of its server; it is not
    // deleted here.
    QTcpSocket* m_peer = nullptr;
};

} // namespace

TEST(Packet, FramesAsThePeerExpects)
{
    // The body has 0D bytes: ten of payload, a checksum and two pad bytes. F8 is the scramble flag
    // 80 plus the key offset 78, and 7E is sequence 6 XORed with that offset. The checksum is the
    // XOR of the payload and the sequence, 01 ^ 06 = 07, which the next table byte, 03, turns into
    // 04.
    const Bytes payload = Hex("10 11 12 13 14 15 16 17 18 19");
    // Key offset 120, so that the table wraps; sequence 6 gives two pad bytes.
    EXPECT_EQ(Frame(payload, true, 6, 29), Hex("0D 00 F8 7E  69 6B 69 6F 69 6B 69 97 19 1B  04  79 7A"));
    EXPECT_EQ(Frame(payload, false, 6), Hex("0A 00 00 00  10 11 12 13 14 15 16 17 18 19"));
    // 4 header bytes, 1492 of payload, a checksum and 3 pad bytes make 1500, the longest packet.
    // One payload byte more gives no packet at all.
    EXPECT_THAT(Frame(Bytes(1492), true, 3), SizeIs(1500));
    EXPECT_THAT(Frame(Bytes(1493), true, 3), IsEmpty());
}

TEST(Packet, AnySplitOfAStreamGivesTheSamePayloads)
{
    Bytes stream = Hex("00 00 00 00"); // A packet without a body is skipped.
    std::vector<Bytes> payloads;
    // The size also serves as the sequence, so the packets carry from none to three pad bytes;
    // size 4 goes out unscrambled.
    for (const int size : {1, 2, 3, 4, 5, 7, 130, 1492})
    {
        Bytes& payload = payloads.emplace_back(size);
        std::iota(payload.begin(), payload.end(), size);
        std::ranges::copy(Frame(payload, size != 4, static_cast<std::uint8_t>(size), size), std::back_inserter(stream));
    }
    for (std::size_t runSize = 1; runSize <= stream.size(); ++runSize)
        ASSERT_EQ(Reassemble(stream, runSize), payloads) << runSize;
}

// D9 05 is a body of 1497 bytes, one more than a packet of 1500 has room for after its header. The
// second stream differs from a good one in its first payload byte, 68 for 69. In the third,
// sequence 6 asks for two pad bytes beside the checksum, but the body has two bytes in all.
TEST(Packet, RefusesWhatIsDamaged)
{
    // Too long a body, a bad checksum, no room for the pad bytes, and key offsets 0 and 1.
    for (const char* stream : {"D9 05 00 00", "0D 00 F8 7E  68 6B 69 6F 69 6B 69 97 19 1B  04  79 7A",
                               "02 00 F8 7E 00 00", "02 00 80 00 00 00", "02 00 81 00 00 00"})
        EXPECT_THAT(Reassemble(Hex(stream), 100), ElementsAre(IsEmpty())) << stream;
    // Pad bytes are not read, and key offset 124 is accepted although no sender uses it.
    EXPECT_THAT(Reassemble(Hex("0D 00 F8 7E  69 6B 69 6F 69 6B 69 97 19 1B  04  00 FF"), 100), ElementsAre(SizeIs(10)));
    EXPECT_THAT(Reassemble(Hex("02 00 FC 78 6D 6A"), 100), ElementsAre(Hex("10")));
}

TEST_F(SocketTest, WritesFromTwoThreadsReachASlowReaderWholeAndInOrder)
{
    constexpr std::size_t COUNT = 4000; // More than the system's buffers hold.
    const auto write = [this](std::uint8_t writer) {
        for (std::size_t i = 0; i < COUNT; ++i)
        {
            Bytes payload(1400, static_cast<std::uint8_t>(i));
            payload[0] = writer;
            EXPECT_TRUE(m_socket.Write(payload));
        }
    };
    {
        // Nobody reads until this thread is joined at the end of the block, so Write has to accept
        // all 11,200,000 payload bytes without waiting for the peer.
        const std::jthread other(write, 1);
        write(0);
    }

    // Keeps each read to a few dozen packets and cuts the stream at arbitrary places, so `packet`
    // must carry a partial packet over to the next read.
    m_peer->setReadBufferSize(50'000);
    QByteArray stream;
    CRecvPacket packet(CIPHER);
    std::array<std::size_t, 2> received{};
    ASSERT_TRUE(WaitFor([&] {
        stream = m_peer->readAll();
        for (ByteSpan run(reinterpret_cast<const std::uint8_t*>(stream.data()), stream.size()); !run.empty();)
        {
            const CRecvPacket::Outcome outcome = packet.AddData(run);
            if (outcome == CRecvPacket::Outcome::NeedsMore)
                break;
            // The last byte is the writer's own count modulo 256, so order is checked per writer
            // while the two may interleave freely. Returning true on a fault ends the wait at
            // once.
            if (outcome == CRecvPacket::Outcome::Invalid ||
                packet.Payload().back() != static_cast<std::uint8_t>(received.at(packet.Payload()[0])++))
                return true;
            packet.Reset();
        }
        return received[0] + received[1] == 2 * COUNT;
    }));
    EXPECT_THAT(received, ElementsAre(COUNT, COUNT));
}

TEST_F(SocketTest, WhatThePeerSaidComesBeforeItsCloseOrTheFaultThatEndsTheLink)
{
    Bytes badChecksum = Frame(Hex("01 02 03"), true, 6, 29);
    // Changes a payload byte and leaves the header alone, so the length is still right and the
    // checksum is not.
    badChecksum[4] ^= 1;
    const std::vector<std::pair<const char*, Bytes>> endings{
        {"close", {}}, {"body too long", Hex("D9 05 00 00")}, {"bad checksum", badChecksum}};
    for (const auto& [ending, bytes] : endings)
    {
        SCOPED_TRACE(ending);
        Texts events;
        const auto onMessage = QObject::connect(&m_socket, &CWinSocket::MessageQueued, [&] {
            const std::optional<Message> message = m_socket.GetRecvdMessage();
            events.push_back(message ? std::to_string(message->at(0)) : "none");
        });
        const auto onEnded = QObject::connect(&m_socket, &CWinSocket::Ended, [&] { events.emplace_back("ended"); });
        const auto onClosed = QObject::connect(&m_socket, &CWinSocket::Closed, [&] { events.emplace_back("closed"); });
        // Two whole packets and the ending, in one read.
        m_peer->write(QByteArray::fromHex("01 00 00 00 07  01 00 00 00 08") +
                      QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size())));
        if (bytes.empty())
            m_peer->disconnectFromHost();
        ASSERT_TRUE(WaitFor([&] { return events.size() == 4; }));
        EXPECT_THAT(events, ElementsAre("7", "8", "ended", "closed"));
        EXPECT_TRUE(m_socket.HasEnded());
        EXPECT_FALSE(m_socket.WriteMessageType(T_PM_CONNECT_ALIVE));
        // The lambdas refer to this round's `events`, so they must be gone before the next round
        // starts.
        for (const auto& connection : {onMessage, onEnded, onClosed})
            QObject::disconnect(connection);
        Reconnect();
        EXPECT_FALSE(m_socket.HasEnded());
    }
}

TEST_F(SocketTest, APeerThatResetsTheConnectionHasClosedItToo)
{
    bool closed = false;
    QObject::connect(&m_socket, &CWinSocket::Closed, [&] { closed = true; });
    // What the peer leaves unread makes its close a reset.
    m_peer->setReadBufferSize(1);
    ASSERT_TRUE(m_socket.Write(Bytes(100, 1)));
    // The data has to be there before the abort, or there would be nothing unread to turn the
    // close into a reset.
    ASSERT_TRUE(WaitFor([this] { return m_peer->bytesAvailable() > 0; }));
    m_peer->abort();
    EXPECT_TRUE(WaitFor([&] { return closed; }));
    EXPECT_FALSE(m_socket.IsConnected());
}

TEST_F(SocketTest, ALinkThatBreaksOffEndsAsThePeersCloseDoesButNoCloseOfOurOwn)
{
    int closed = 0;
    QObject::connect(&m_socket, &CWinSocket::Closed, [&] { ++closed; });
    Bytes badChecksum = Frame(Hex("01 02 03"), true, 6, 29);
    badChecksum[4] ^= 1;
    for (const Bytes& garbage : {Hex("FF FF 00 00"), badChecksum})
    {
        m_peer->write(QByteArray(reinterpret_cast<const char*>(garbage.data()), static_cast<int>(garbage.size())));
        // The owner hears of the break once, as it would of a close by the peer.
        ASSERT_TRUE(WaitFor([&] { return closed == 1; })) << testing::PrintToString(garbage);
        EXPECT_FALSE(m_socket.IsConnected());
        closed = 0;
        Reconnect();
    }

    // What this side closes, and a connection that never came up, are no news to the owner. The first has ended
    // all the same, and the second never began.
    m_socket.CloseSocket();
    EXPECT_TRUE(m_socket.HasEnded());
    bool refused = false;
    QObject::connect(&m_socket, &CWinSocket::ConnectFinished, [&](bool connected) { refused = !connected; });
    // Has to be read before the server closes, since a server that does not listen reports port 0.
    const quint16 port = m_server.serverPort();
    m_server.close();
    ASSERT_TRUE(m_socket.Connect("localhost", port));
    ASSERT_TRUE(WaitFor([&] { return refused; }));
    // Lets a late Closed signal arrive before the count is found to be zero.
    QCoreApplication::processEvents();
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(m_socket.HasEnded());
}

TEST_F(SocketTest, SendingAndReassemblingAllocateNothing)
{
    const Bytes payload(100, 1);
    const Bytes frame = Frame(payload, true, 1);
    CRecvPacket packet(CIPHER);
    ByteSpan run = frame;

    // The inputs are built before the first count and the results are checked after the second, so
    // that the allocations of the test itself stay out of the comparison.
    const std::size_t before = AllocationCount();
    const bool written = m_socket.Write(payload);
    const CRecvPacket::Outcome outcome = packet.AddData(run);
    EXPECT_EQ(AllocationCount(), before);
    EXPECT_TRUE(written);
    EXPECT_EQ(outcome, CRecvPacket::Outcome::Complete);
    EXPECT_FALSE(m_socket.Write(Bytes(1493)));
}
