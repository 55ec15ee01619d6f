/*
 * Plays the server side of the administration protocol for three kinds of server. OnBytes builds
 * packets from the stream, OnPayload checks the login and hands each message to the OnMessage of
 * the session's class, and the answers leave through SendPayload. Sessions work on the Cluster
 * they are given: its world, server groups, cipher and journal. A message starts with its type in
 * two bytes, and the offsets here count from there.
 */
#include "sandbox/servers/GameSession.h"

#include "common/text/Format.h"
#include "common/text/ProtocolNames.h"
#include "common/util/GameDateTime.h"
#include "common/util/Platform.h"

namespace sandbox
{
namespace
{

using u8 = std::uint8_t;
using u16 = std::uint16_t;
using i32 = std::int32_t;

Writer MessageOf(u16 type)
{
    return Writer().Put<u16>(type);
}

/// The request, sent back under the type of its answer.
Bytes Echo(u16 type, const Bytes& message, std::size_t size)
{
    // The size includes the type: 466 copies 464 bytes from behind the request's type.
    return MessageOf(type).Append(Reader(message, 2).Take(size - 2)).bytes;
}

std::int64_t Number(const Value& value)
{
    return LeadingInteger(ToText(value));
}

void PutAddress(Writer& out, u16 port)
{
    // Takes 20 bytes: 16 for the address and 4 for the port.
    out.Text("127.0.0.1", 16).Put<i32>(port);
}

void PutTime(Writer& out, const Value& value)
{
    GameDateTime time;
    time.SetDateTime(ToText(value));
    // Eight bytes: two for the year, one each from month to second, and a zero to fill up.
    out.Put<u16>(time.Year).Append(Bytes{time.Month, time.Day, time.Hour, time.Minute, time.Second, 0});
}

// The reverse of PutTime. It reads seven bytes and leaves the filler alone.
std::string TimeAt(const Bytes& message, std::size_t offset)
{
    Reader in(message, offset);
    const u16 year = in.Get<u16>();
    const auto rest = in.Get<std::array<u8, 5>>();
    return GameDateTime(year, rest[0], rest[1], rest[2], rest[3], rest[4]).GetDateTimeString();
}

/// The arguments of the two block procedures.
Row ReadBlock(const Bytes& message)
{
    // World::Call takes arguments by position, so this order must be that of the procedures'
    // parameters. The times are eight bytes each, at 26 and 34; the four bytes from 42 are not
    // read.
    return {Reader(message, 2).Text(20),   std::int64_t{Reader(message, 22).Get<i32>()},
            TimeAt(message, 26),           TimeAt(message, 34),
            Reader(message, 46).Text(20),  Reader(message, 66).Text(200),
            Reader(message, 266).Text(200)};
}

} // namespace

GameSession::GameSession(QTcpSocket& socket, Cluster& cluster, std::string server)
    : Session(socket), m_cluster(cluster), m_server(std::move(server)), m_packet(cluster.cipher)
{
}

void GameSession::OnBytes(const Bytes& bytes)
{
    // The bytes may hold several packets or only part of one. AddData takes what it uses off the
    // front of rest, and an unfinished packet waits in m_packet for the next call.
    for (ByteSpan rest = bytes; !rest.empty();)
    {
        const CRecvPacket::Outcome outcome = m_packet.AddData(rest);
        if (outcome == CRecvPacket::Outcome::Invalid)
            return Close();
        if (outcome == CRecvPacket::Outcome::Complete)
        {
            // The payload is copied out before Reset makes the packet ready for the next one.
            OnPayload({m_packet.Payload().begin(), m_packet.Payload().end()});
            m_packet.Reset();
        }
    }
}

void GameSession::OnPayload(const Bytes& message)
{
    const u16 type = Reader(message).Get<u16>();
    // Only the three connect messages may come before a login. An authority of 0 means that nobody
    // is logged in.
    const bool needsLogin = type != T_PA_ADMIN_CONNECT && type != T_IA_ADMIN_CONNECT && type != T_FA_ADMIN_CONNECT;
    if (needsLogin && m_authority == 0)
        SendError(ERR_PROTOCOL_NOT_LOGINED);
    else if (!OnMessage(type, message))
        SendError(ERR_PROTOCOL_INVALID_PROTOCOL_TYPE);
    // Last, so that whoever finds the message here finds its effect too.
    m_cluster.journal.Add(Journal::Message{m_server, type, message, PeerPort()});
}

void GameSession::SendPayload(const Bytes& payload)
{
    const CSendPacket packet(payload, true, m_sequence, m_cluster.cipher, platform::TickCount());
    // Each packet uses up one sequence number, so every answer must go through here to keep the
    // numbers in step.
    m_sequence = m_cluster.cipher.NextSequence(m_sequence);
    Write({packet.Bytes().begin(), packet.Bytes().end()});
}

void GameSession::SendError(u16 code)
{
    // The code lies at offset 4, and the message is 22 bytes long whatever the error.
    SendPayload(MessageOf(T_ERROR).At(4).Put<u16>(code).At(22).bytes);
}

u16 GameSession::LogIn(const Bytes& message)
{
    const Outcome outcome = m_cluster.world.Call(Database::Game1, "preserver_LogIn",
                                                 {Reader(message, 2).Text(20), Reader(message, 22).Text(20)});
    // The procedure's return value is the authority, which is both kept for the check in OnPayload
    // and sent to the client. A result of 0 leaves the session logged out.
    return m_authority = static_cast<u16>(outcome.returnValue);
}

bool PreServerSession::OnMessage(u16 type, const Bytes& message)
{
    switch (type)
    {
    case T_PA_ADMIN_CONNECT:
        // A refused login gets this same answer, with 0 as its authority.
        SendPayload(MessageOf(T_PA_ADMIN_CONNECT_OK).Put<u16>(LogIn(message)).At(14).Put<i32>(1).bytes);
        return true;
    case T_PA_ADMIN_GET_ACCOUNT_INFO: SendAccountInfo(Reader(message, 2).Text(20)); return true;
    case T_PA_ADMIN_BLOCK_ACCOUNT:
        // Runs before the answer is sent, so a procedure that throws is never confirmed.
        GetCluster().world.Call(Database::Game1, "preserver_BlockAccount", ReadBlock(message));
        SendPayload(Echo(T_PA_ADMIN_BLOCK_ACCOUNT_OK, message, 466));
        return true;
    case T_PA_ADMIN_UNBLOCK_ACCOUNT:
        GetCluster().world.Call(Database::Game1, "preserver_UnblockAccount", ReadBlock(message));
        // The 22 bytes are the type and the 20 bytes behind it, which ReadBlock takes as its first
        // text.
        SendPayload(Echo(T_PA_ADMIN_UNBLOCK_ACCOUNT_OK, message, 22));
        return true;
    case T_PA_ADMIN_GET_SERVER_INFO: SendServerInfo(); return true;
    case T_PA_ADMIN_SET_DBSERVER_GROUP: SetLimit(message); return true;

    // These have no answer, and nothing here to act on; the journal has them.
    case T_PM_CONNECT_ALIVE:
    // Returning true without an answer keeps OnPayload from sending an error.
    case T_PA_ADMIN_RELOAD_HAPPYEV:
    case T_PA_ADMIN_RELOAD_ITEMEV:
    case T_PA_ADMIN_PETITION_SET_PERIOD:
    case T_PA_ADMIN_RELOAD_ADMIN_NOTICE_SYSTEM:
    case T_PA_ADMIN_RELOAD_WORLDRANKING:
    case T_PA_ADMIN_RELOAD_INFLUENCERATE:
    case T_PA_ADMIN_RELOAD_GUILD_INFO:
    case T_PA_ADMIN_LOG_ACCOUNT_ACCOUNTTYPE_CHANGE:
    case T_PA_ADMIN_LOG_CHARACTER_RACEACCOUNTTYPE_CHANGE:
    case T_PA_ADMIN_STRATRGYPOINT_INFO_CHANGE: return true;
    default: return false;
    }
}

void PreServerSession::SendAccountInfo(const std::string& accountName)
{
    // The procedure must give two results, the blocks first and the sessions second; at() throws
    // if one is missing.
    const Outcome found = GetCluster().world.Call(Database::Game1, "preserver_GetAccountInfo", {accountName});
    const std::vector<Row>& blocks = found.results.at(0).rows;
    const std::vector<Row>& sessions = found.results.at(1).rows;

    Writer out = MessageOf(T_PA_ADMIN_GET_ACCOUNT_INFO_OK).Put<u8>(sessions.size()).Put<u8>(blocks.size()).At(6);
    // The offsets are absolute, and the layout has room for one block: 20, 4 and twice 8 bytes
    // from offset 6 end at 46, and the texts from 50 end at 470.
    for (const Row& block : blocks)
    {
        out.Text(ToText(block[0]), 20).Put<i32>(Number(block[1]));
        PutTime(out, block[2]);
        PutTime(out, block[3]);
        // The reasons as they are stored, which may fill their fields.
        out.At(50).Text(ToText(block[4]), 20).WholeText(ToText(block[5]), 200).WholeText(ToText(block[6]), 200);
    }
    // With no block, this jumps over its whole space, so the account name stays at 470.
    out.At(470).Text(accountName, 20).At(526);
    // One session fills the rest: 24, 40, 2, 2 and 4 bytes from 526 end at 598. The row's first
    // column is not sent.
    for (const Row& session : sessions)
    {
        out.Text(ToText(session[1]), 24).Text(ToText(session[2]), 40);
        out.Put<u16>(Number(session[3])).Put<u16>(Number(session[4])).Put<i32>(Number(session[5]));
    }
    SendPayload(out.At(598).bytes);
}

void PreServerSession::SendServerInfo()
{
    Writer out = MessageOf(T_PA_ADMIN_GET_SERVER_INFO_OK).Put<i32>(GetCluster().groups.size());
    for (const ServerGroup& group : GetCluster().groups)
    {
        // At counts from the start of the message, so each group adds its own start. A group takes
        // 84 bytes: the first begins at 6, the second at 90.
        const std::size_t start = out.bytes.size();
        PutAddress(out.Text(group.name, 20), group.imPort);
        PutAddress(out.Put<i32>(group.userCount).Put<u8>(group.imState).At(start + 48), group.fieldPort);
        out.Put<u8>(group.fieldState).At(start + 76).Put<i32>(group.userLimit).Put<i32>(group.creationLocked);
    }
    SendPayload(out.bytes);
}

void PreServerSession::SetLimit(const Bytes& message)
{
    for (ServerGroup& group : GetCluster().groups)
    {
        // A name that no group has gets no answer at all.
        if (group.name != Reader(message, 2).Text(20))
            continue;
        // Changes the cluster's own group, so the next server info shows the new limit.
        group.userLimit = Reader(message, 22).Get<i32>();
        group.creationLocked = Reader(message, 26).Get<i32>();
        SendPayload(Echo(T_PA_ADMIN_SET_DBSERVER_GROUP_OK, message, 30));
    }
}

IMServerSession::IMServerSession(QTcpSocket& socket, Cluster& cluster, std::string server, ServerGroup& group)
    : GameSession(socket, cluster, std::move(server)), m_group(group)
{
}

// Chat and keep-alive messages are accepted without an answer; any other unknown type returns
// false and becomes an error in OnPayload.
bool IMServerSession::OnMessage(u16 type, const Bytes& message)
{
    if (type == T_IA_ADMIN_CONNECT)
        SendPayload(MessageOf(T_IA_ADMIN_CONNECT_OK).Put<u16>(LogIn(message)).bytes);
    else if (type == T_IA_ADMIN_GET_SERVER_INFO)
    {
        // The answer carries the count from before the change. After 1295 comes 1202: the hundreds
        // stay, and 95 + 7 wraps round to 2.
        SendPayload(MessageOf(T_IA_ADMIN_GET_SERVER_INFO_OK).Put<i32>(m_group.userCount).At(10).bytes);
        // Players come and go: the count wanders within its hundred.
        m_group.userCount = m_group.userCount / 100 * 100 + (m_group.userCount + 7) % 100;
    }
    else
        return type == T_IA_ADMIN_CHAT_ALL || type == T_IC_CONNECT_ALIVE;
    return true;
}

bool FieldServerSession::OnMessage(u16 type, const Bytes& message)
{
    if (type == T_FA_ADMIN_CONNECT)
        SendPayload(MessageOf(T_FA_ADMIN_CONNECT_OK).Put<u16>(LogIn(message)).bytes);
    // Anything but the login and the keep-alive is refused, even after a login.
    return type == T_FA_ADMIN_CONNECT || type == T_FC_CONNECT_ALIVE;
}

Bytes StateChangeMessage(u16 type, u16 port, u8 state)
{
    Writer out = MessageOf(type);
    PutAddress(out, port);
    // Type and address end at 22. The state lies at 26, and the message is filled up to 30 bytes.
    return out.At(26).Put<u8>(state).At(30).bytes;
}

} // namespace sandbox
