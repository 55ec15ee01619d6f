#include "shell/context/AdminSockets.h"

#include "shell/widgets/DialogBase.h"

CDVAdminWinSocket::CDVAdminWinSocket(CDialogBase& owner, std::string name, const PacketCipher& cipher)
    : CWinSocket(cipher, true), m_owner(owner), m_name(std::move(name))
{
}

void CDVAdminWinSocket::SetMessageHandler(std::function<void(const Message&)> handler)
{
    connect(this, &CWinSocket::MessageQueued, &m_owner, [this, handler = std::move(handler)] {
        if (const std::optional<Message> message = GetRecvdMessage())
            handler(*message);
    });
}

void CDVAdminWinSocket::ReportConnectionLost()
{
    CDialogBase& owner = m_owner; // This socket may be gone once the box is.
    Tell(nullptr, Format("Connection to the server has been lost\nSocket Name: %s\nIP: %s", m_name, GetPeerAddress()));
    owner.EndDialog();
}

bool CDVAdminWinSocket::OnRecvdPacket(ByteSpan payload, std::uint8_t /*sequence*/)
{
    const PayloadSplit split = SplitPayload(payload);
    for (const ByteSpan message : split.messages)
        QueueMessage(message);
    if (split.unknownType)
    {
        // Ended here, so that the owner hears only of the type, and not of a close besides. The messages before the
        // type are still its.
        Abandon();
        // The box waits until this socket is out of its read.
        QMetaObject::invokeMethod(
            &m_owner,
            [&owner = m_owner, type = *split.unknownType] {
                Tell(&owner,
                     Format("[WinSocket Error]Unhandled Message Type: %s(%#04X)\n", GetProtocolTypeString(type), type));
                owner.EndDialog();
            },
            Qt::QueuedConnection);
    }
    return !split.unknownType && !split.malformed;
}

CDVAdminIMWinSocket::CDVAdminIMWinSocket(CDialogBase& owner, const NameText& serverGroupName,
                                         const PacketCipher& cipher)
    : CDVAdminWinSocket(owner, "CDVServerAdminDlg's IMServer Socket", cipher), m_serverGroupName(serverGroupName)
{
}

CDVAdminFieldWinSocket::CDVAdminFieldWinSocket(CDialogBase& owner, const NameText& serverGroupName,
                                               const SServerAddress& address, const PacketCipher& cipher)
    : CDVAdminWinSocket(owner, "CDVServerAdminDlg's FieldServer Socket", cipher), m_serverGroupName(serverGroupName),
      m_address(address)
{
}
