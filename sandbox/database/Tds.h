#pragma once

#include "sandbox/Wire.h"

/// The little of the Tabular Data Stream protocol, version 7.4, that an ODBC driver needs.
namespace sandbox::tds
{

enum PacketType : std::uint8_t
{
    Batch = 0x01,
    Rpc = 0x03,
    Reply = 0x04,
    Attention = 0x06,
    Login = 0x10,
    PreLogin = 0x12,
};

inline constexpr std::size_t HEADER_SIZE = 8;
inline constexpr std::uint8_t LAST_PACKET = 0x01;

struct LoginRequest
{
    std::string user;
    std::string password;
    std::string database;
};

struct RpcRequest
{
    std::string procedure; ///< Without its schema.
    std::vector<Argument> arguments;
};

// These throw at a request that they cannot read.
LoginRequest ReadLogin(const Bytes& request);
RpcRequest ReadRpc(const Bytes& request);
std::string ReadBatch(const Bytes& request);

/// The tokens of one reply.
class ReplyWriter
{
public:
    void PreLoginAnswer();
    void LoginAccepted(const std::string& database);
    void Rows(const ResultSet& result, std::size_t count);
    void EndOfRows(std::size_t count);
    void Error(const SqlError& error, const std::string& procedure = {});
    void ReturnStatus(std::int32_t value);
    /// Ends the reply to a request of that type.
    void Done(PacketType request);

    Bytes Packets() const;

private:
    void Token(std::uint8_t token, const Writer& body);
    void DoneToken(std::uint8_t token, std::uint16_t status, std::size_t count);

    Writer m_out;
    bool m_failed = false;
};

} // namespace sandbox::tds
