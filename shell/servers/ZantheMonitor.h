#pragma once

#include "common/net/WinSocket.h"

#include <functional>

/// The port whose being open tells an outside monitor that the cluster is well, or one connection that came in on it.
/// Nothing is ever said on it: a client that sends a packet is closed.
class CZantheMonitor : public CWinSocket
{
public:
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
