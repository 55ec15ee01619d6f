#pragma once

#include "sandbox/Journal.h"
#include "sandbox/Listener.h"
#include "sandbox/database/Tds.h"

namespace sandbox
{

inline constexpr const char* DATABASE_LOGIN = "sandbox";
inline constexpr const char* DATABASE_PASSWORD = "sandbox";
inline constexpr const char* RANKING_DATABASE_NAME = "vorn2_db_WorldRanking";

/// One client of the database server.
class DatabaseSession : public Session
{
public:
    /// `ranking` is the one of the two world-ranking databases that this port serves.
    DatabaseSession(QTcpSocket& socket, World& world, Journal& journal, Database ranking);

    void OnBytes(const Bytes& bytes) override;

private:
    void OnRequest(tds::PacketType type, const Bytes& request);
    void LogIn(const tds::LoginRequest& login, tds::ReplyWriter& reply);
    void Call(const tds::RpcRequest& rpc, tds::ReplyWriter& reply);
    static void PutWiderText(Outcome& outcome, const Fault& fault);
    void RunBatch(const std::string& text, tds::ReplyWriter& reply);

    World& m_world;
    Journal& m_journal;
    Database m_ranking;
    std::optional<Database> m_database; ///< None before the login.
    Bytes m_received;
    Bytes m_request;
};

} // namespace sandbox
