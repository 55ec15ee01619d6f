#pragma once

#include "common/net/Packet.h"
#include "sandbox/Journal.h"
#include "sandbox/Listener.h"
#include "sandbox/Wire.h"

namespace sandbox
{

struct ServerGroup
{
    std::string name;
    std::string databaseName;
    std::int32_t userCount = 0;
    std::int32_t userLimit = 1000;
    std::int32_t creationLocked = 0;
    std::uint16_t imPort = 0;
    std::uint16_t fieldPort = 0;
    std::uint8_t imState = 1;
    std::uint8_t fieldState = 1;
};

/// What the game servers share.
struct Cluster
{
    World& world;
    Journal& journal;
    PacketCipher cipher;
    std::vector<ServerGroup> groups;
};

/// One admin connection to a game server. Messages are read and built by their offsets, and not with the client's
/// records, so that a mistake in those shows.
class GameSession : public Session
{
public:
    GameSession(QTcpSocket& socket, Cluster& cluster, std::string server);

    void OnBytes(const Bytes& bytes) final;
    void SendPayload(const Bytes& payload);

protected:
    /// False if the server does not know the message.
    virtual bool OnMessage(std::uint16_t type, const Bytes& message) = 0;

    /// Checks the name and the password with which a connect message begins. Gives the authority word, or 0.
    std::uint16_t LogIn(const Bytes& message);
    Cluster& GetCluster() const { return m_cluster; }

private:
    void OnPayload(const Bytes& message);
    void SendError(std::uint16_t code);

    Cluster& m_cluster;
    std::string m_server;
    CRecvPacket m_packet;
    std::uint8_t m_sequence = 1;
    std::uint16_t m_authority = 0;
};

class PreServerSession : public GameSession
{
public:
    using GameSession::GameSession;

private:
    bool OnMessage(std::uint16_t type, const Bytes& message) override;
    void SendAccountInfo(const std::string& accountName);
    void SendServerInfo();
    void SetLimit(const Bytes& message);
};

class IMServerSession : public GameSession
{
public:
    IMServerSession(QTcpSocket& socket, Cluster& cluster, std::string server, ServerGroup& group);

private:
    bool OnMessage(std::uint16_t type, const Bytes& message) override;

    ServerGroup& m_group;
};

class FieldServerSession : public GameSession
{
public:
    using GameSession::GameSession;

private:
    bool OnMessage(std::uint16_t type, const Bytes& message) override;
};

/// T_PA_ADMIN_CHANGE_SERVER_STATE, or its twin of another server.
Bytes StateChangeMessage(std::uint16_t type, std::uint16_t port, std::uint8_t state);

} // namespace sandbox
