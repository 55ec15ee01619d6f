/*
 * Listens on a port and holds the connections accepted there, which are objects of the same class.
 * The listener owns them in m_clients, oldest first, and drops each when it reports that it
 * closed.
 */
#include "shell/servers/ZantheMonitor.h"

#include "common/util/DebugOut.h"
#include "common/util/GameDateTime.h"

CZantheMonitor::CZantheMonitor(std::uint16_t port) : CWinSocket({}, false), m_port(port)
{
    connect(this, &CWinSocket::ConnectionWaiting, this, &CZantheMonitor::AcceptClient);
}

bool CZantheMonitor::InitZantheMonitor()
{
    if (IsOpen() || !Bind(m_port) || !Listen())
        return false;
    DebugOutPrintf("[Noti] InitZantheMonitor\r\n");
    return true;
}

void CZantheMonitor::AcceptClient()
{
    // Before the accept, which may need the descriptor that this frees.
    if (m_clients.size() >= MAX_CLIENTS)
        m_clients.erase(m_clients.begin());
    // If the accept fails, this socket is simply discarded and never enters the list.
    auto client = MakeSocket<CZantheMonitor>(m_port);
    if (!Accept(*client))
        return;
    connect(client.get(), &CWinSocket::Closed, this, [this, closed = client.get()] { CloseClient(closed); });
    m_clients.push_back(std::move(client));
    DebugOutPrintf("[Noti] Accepted, %s\r\n", GetCurrentDateTimeString());
}

void CZantheMonitor::CloseClient(const CZantheMonitor* client)
{
    // The pointer is only compared, so a client already dropped matches nothing.
    std::erase_if(m_clients, [client](const auto& each) { return each.get() == client; });
}
