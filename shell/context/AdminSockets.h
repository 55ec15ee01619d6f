#pragma once

#include "shell/context/AdminMessages.h"

class CDialogBase;

/// A scrambled connection to a game server, which splits payloads into admin messages.
/// A message of a type that it does not know is reported, and ends the connection and the owner window.
class CDVAdminWinSocket : public CWinSocket
{
public:
    CDVAdminWinSocket(CDialogBase& owner, std::string name, const PacketCipher& cipher);

    template <class Record>
    [[nodiscard]] bool Send(const Record& record)
    {
        return Write(EncodeMessage(record));
    }

    /// Calls the handler with each message, in the order of arrival.
    void SetMessageHandler(std::function<void(const Message&)> handler);

    /// Tells the operator, and ends the owner window.
    void ReportConnectionLost();

protected:
    bool OnRecvdPacket(ByteSpan payload, std::uint8_t sequence) override;

private:
    CDialogBase& m_owner;
    std::string m_name;
};

class CDVAdminPreWinSocket : public CDVAdminWinSocket
{
public:
    using CDVAdminWinSocket::CDVAdminWinSocket;
};

class CDVAdminIMWinSocket : public CDVAdminWinSocket
{
public:
    CDVAdminIMWinSocket(CDialogBase& owner, const NameText& serverGroupName, const PacketCipher& cipher);

    const NameText m_serverGroupName;
    int m_userCount = 0; ///< As last reported.
};

class CDVAdminFieldWinSocket : public CDVAdminWinSocket
{
public:
    CDVAdminFieldWinSocket(CDialogBase& owner, const NameText& serverGroupName, const SServerAddress& address,
                           const PacketCipher& cipher);

    const NameText m_serverGroupName;
    const SServerAddress m_address;
};
