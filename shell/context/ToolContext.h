#pragma once

#include "common/text/GameTexts.h"
#include "common/text/Localization.h"
#include "common/util/Settings.h"
#include "shell/context/AdminMessages.h"
#include "shell/context/Profile.h"

/// What a tool may ask of the login window, which outlives it. The operator can log in anew while a tool is open,
/// so ask when the answer is needed, and keep none.
class IToolContext
{
public:
    virtual const Settings& GetSettings() const = 0;
    virtual CProfile& GetProfile() = 0;
    virtual const CLocalization& GetLocalization() const = 0;

    /// As they stood when Connect was pressed. Before that they are empty.
    virtual const SERVER_GROUP_INFO& GetServerGroupInfo() const = 0;
    virtual const std::string& GetLoginID() const = 0;
    virtual const std::string& GetPassword() const = 0;
    /// The operator's authority word; 0 before a login and after Disconnect.
    virtual std::uint16_t GetAccountType() const = 0;

    virtual bool IsPreServerConnected() const = 0;
    /// False, with nothing sent, unless the login window's connection took the message.
    [[nodiscard]] virtual bool SendToPreServer(ByteSpan message) = 0;

    [[nodiscard]] bool SendMsgTypeToPreServer(MessageType type)
    {
        return SendToPreServer(std::bit_cast<std::array<std::uint8_t, sizeof(type)>>(type));
    }

    bool IsAdministrator() const { return (GetAccountType() & ACCOUNT_TYPE_ADMINISTRATOR) != 0; }
    /// Logged in, as anything but a bare Monitor.
    bool IsMoreThanMonitor() const { return GetAccountType() != 0 && GetAccountType() != ACCOUNT_TYPE_MONITOR; }
    GameDateTime Now() const { return GetSettings().now(); }

protected:
    ~IToolContext() = default;
};
