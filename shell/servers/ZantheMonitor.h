#pragma once

#include "common/net/WinSocket.h"

#include <functional>

/// The port whose being open tells an outside monitor that the cluster is well, or one connection that came in on it.
/// Nothing is ever said on it: a client that sends a packet is closed.
///
/// A client that connects and stays costs a descriptor, so only the newest few are kept: for each beyond them the
/// oldest is closed. Anyone who can reach the port could otherwise use up the program's descriptors without sending a
/// byte.
class CZantheMonitor : public CWinSocket
{
public:
    static constexpr std::size_t MAX_CLIENTS = 8;

    explicit CZantheMonitor(std::uint16_t port);

    /// Listens. False if it does already, or cannot.
    bool InitZantheMonitor();
    /// Stops listening. The connections that were accepted stay open.
    void CloseAll() { CloseSocket(); }

    std::size_t GetClientCount() const { return m_clients.size(); }

private:
    void AcceptClient();
    void CloseClient(const CZantheMonitor* client);

    std::uint16_t m_port;
    std::vector<SocketPtr<CZantheMonitor>> m_clients;
};
