#pragma once

#include "common/net/WinSocket.h"
#include "common/text/FixedText.h"
#include "common/util/GameDateTime.h"

#include <bit>
#include <cstring>
#include <optional>
#include <string>

// The admin messages. On the wire each is its 16-bit type and then its record, little-endian and without gaps.

/// Bytes that are sent as zero and never read.
template <std::size_t N>
using Unused = std::array<std::uint8_t, N>;

/// A text field of a message that names a record: an account, a character, an operator, a server group, a database.
/// It carries at most N - 1 bytes and their zero, and takes a text only whole: a name with more bytes gives nothing,
/// which the sender must handle, where a cut would send the name of another record. A field that arrives may lack its
/// zero, and is read within its size.
template <std::size_t N>
class MessageText
{
public:
    static constexpr std::size_t MAX_LENGTH = N - 1;

    MessageText() = default;
    /// A name written in the program, which the compiler sees fit.
    template <std::size_t M>
    requires(M <= N) MessageText(const char (&literal)[M]) : m_text(std::string_view(literal)) {}

    /// Nothing when the text has more bytes than the field carries.
    static std::optional<MessageText> Fit(std::string_view text)
    {
        if (text.size() > MAX_LENGTH || text.find('\0') != std::string_view::npos)
            return std::nullopt;
        MessageText fitted;
        fitted.m_text = FixedText<N>(text);
        return fitted;
    }

    std::string_view View() const { return m_text.View(); }
    std::string String() const { return m_text.String(); }
    operator std::string_view() const { return View(); }
    bool IsEmpty() const { return m_text.IsEmpty(); }
    bool operator==(const MessageText& other) const = default;

private:
    FixedText<N> m_text;
};

/// The name of an account or a character in a message.
using MessageName = MessageText<20>;

/// What the operator is told when a name cannot go out whole.
std::string NameTooLongText(std::string_view what, std::string_view name, std::size_t maxLength);
template <std::size_t N>
std::string NameTooLongText(std::string_view what, std::string_view name)
{
    return NameTooLongText(what, name, MessageText<N>::MAX_LENGTH);
}

enum SERVER_STATE : std::uint8_t
{
    SERVER_STATE_NOT_EXECUTED = 0,
    SERVER_STATE_NORMAL = 1,
    SERVER_STATE_ABNORMAL = 2,
};

struct SServerAddress
{
    FixedText<16> IP;
    std::int32_t Port = 0;

    /// "10.0.0.5, 15101"
    std::string GetString() const;
    bool operator==(const SServerAddress&) const = default;
};

struct SAdminServerGroupInfo
{
    NameText ServerGroupName;
    SServerAddress IMServer;
    std::int32_t UserCount = 0;
    SERVER_STATE IMServerState{};
    Unused<3> unused1{};
    SServerAddress FieldServer;
    SERVER_STATE FieldServerState{};
    Unused<7> unused2{};
    std::int32_t LimitUserCount = 0;
    std::int32_t LockCreateCharacter = 0;
};
static_assert(sizeof(SAdminServerGroupInfo) == 84);

using BlockReasonText = FixedText<200>;

struct SBLOCKED_ACCOUNT_INFO
{
    MessageName AccountName;
    std::int32_t BlockedType = 0;
    GameDateTime StartDate;
    GameDateTime EndDate;
    Unused<4> reserved{};
    MessageName AdminAccountName;
    BlockReasonText BlockedReason;
    BlockReasonText BlockedReasonForOnlyAdmin;
};
static_assert(sizeof(SBLOCKED_ACCOUNT_INFO) == 464);

/// A block as the database lists it, to be shown. Its names may fill their columns, which no message carries.
struct BlockRow
{
    NameText AccountName;
    std::int32_t BlockedType = 0;
    GameDateTime StartDate;
    GameDateTime EndDate;
    NameText AdminAccountName;
    FixedText<200> BlockedReason;
    FixedText<200> BlockedReasonForOnlyAdmin;
};

// Records that several messages share.

template <MessageType T>
struct BlockMessage
{
    static constexpr MessageType TYPE = T;
    SBLOCKED_ACCOUNT_INFO Block;
};

template <MessageType T>
struct NameMessage
{
    static constexpr MessageType TYPE = T;
    MessageName Name;
};

template <MessageType T>
struct ServerGroupLimitMessage
{
    static constexpr MessageType TYPE = T;
    MessageName ServerGroupName;
    std::int32_t LimitUserCount = 0;
    std::int32_t LockCreateCharacter = 0;
};

template <MessageType T>
struct ServerStateMessage
{
    static constexpr MessageType TYPE = T;
    SServerAddress Server;
    Unused<4> unused1{};
    SERVER_STATE State{};
    Unused<3> unused2{};
};

template <MessageType T>
struct LoginMessage
{
    static constexpr MessageType TYPE = T;
    MessageName AccountName;
    FixedText<20> Password;
};

template <MessageType T>
struct LoginResultMessage
{
    static constexpr MessageType TYPE = T;
    std::uint16_t Result = 0; ///< 0: refused.
};

/// Followed by `Count` entries.
template <MessageType T, class EntryType>
struct ListMessage
{
    static constexpr MessageType TYPE = T;
    using Entry = EntryType;
    std::int32_t Count = 0;
};

// To the PreServer.

struct MSG_PA_ADMIN_CONNECT
{
    static constexpr MessageType TYPE = T_PA_ADMIN_CONNECT;
    MessageName AccountName;
    FixedText<20> Password;
    Unused<8> unused{};
};

struct MSG_PA_ADMIN_GET_ACCOUNT_INFO
{
    static constexpr MessageType TYPE = T_PA_ADMIN_GET_ACCOUNT_INFO;
    MessageName AccountName;
    MessageName CharacterName;
};

struct MSG_PA_ADMIN_PETITION_SET_PERIOD
{
    static constexpr MessageType TYPE = T_PA_ADMIN_PETITION_SET_PERIOD;
    std::uint8_t SwitchOnNow = 0;
    std::uint8_t SwitchOffNow = 0;
    GameDateTime Start;
    GameDateTime End;
};

struct MSG_PA_ADMIN_RELOAD_GUILD_INFO
{
    static constexpr MessageType TYPE = T_PA_ADMIN_RELOAD_GUILD_INFO;
    std::uint32_t GuildUniqueNumber = 0;
    std::uint32_t CharacterUniqueNumber = 0;
};

struct MSG_PA_ADMIN_LOG_ACCOUNT_ACCOUNTTYPE_CHANGE
{
    static constexpr MessageType TYPE = T_PA_ADMIN_LOG_ACCOUNT_ACCOUNTTYPE_CHANGE;
    MessageName AccountName;
    std::uint32_t AccountUniqueNumber = 0;
    std::uint16_t OldAccountType = 0;
    std::uint16_t NewAccountType = 0;
};

struct MSG_PA_ADMIN_LOG_CHARACTER_RACEACCOUNTTYPE_CHANGE
{
    static constexpr MessageType TYPE = T_PA_ADMIN_LOG_CHARACTER_RACEACCOUNTTYPE_CHANGE;
    MessageName AccountName;
    MessageName CharacterName;
    std::uint32_t AccountUniqueNumber = 0;
    std::uint32_t CharacterUniqueNumber = 0;
    std::uint16_t OldAccountType = 0;
    std::uint16_t NewAccountType = 0;
};

using MSG_PA_ADMIN_BLOCK_ACCOUNT = BlockMessage<T_PA_ADMIN_BLOCK_ACCOUNT>;
using MSG_PA_ADMIN_UNBLOCK_ACCOUNT = BlockMessage<T_PA_ADMIN_UNBLOCK_ACCOUNT>;
using MSG_PA_ADMIN_SET_DBSERVER_GROUP = ServerGroupLimitMessage<T_PA_ADMIN_SET_DBSERVER_GROUP>;
using MSG_PA_ADMIN_RELOAD_INFLUENCERATE = NameMessage<T_PA_ADMIN_RELOAD_INFLUENCERATE>; ///< Of a server group.
using MSG_PA_ADMIN_STRATRGYPOINT_INFO_CHANGE = NameMessage<T_PA_ADMIN_STRATRGYPOINT_INFO_CHANGE>; ///< Of a database.

// From the PreServer.

struct MSG_PA_ADMIN_CONNECT_OK
{
    static constexpr MessageType TYPE = T_PA_ADMIN_CONNECT_OK;
    std::uint16_t AccountType = 0; ///< 0: refused.
    Unused<10> unused{};
    std::int32_t ShowSecretButton = 0;
};

enum CLIENT_STATE : std::int32_t
{
    CLIENT_STATE_CHOOSING_CHARACTER = 5,
    CLIENT_STATE_PLAYING = 6,
};

struct MSG_PA_ADMIN_GET_ACCOUNT_INFO_OK
{
    static constexpr MessageType TYPE = T_PA_ADMIN_GET_ACCOUNT_INFO_OK;
    std::uint8_t IsOnline = 0;
    std::uint8_t IsBlocked = 0;
    Unused<2> unused1{};
    SBLOCKED_ACCOUNT_INFO Block;
    MessageName AccountName;
    Unused<36> unused2{};
    FixedText<24> CharacterName;
    FixedText<40> ServerName;
    std::uint16_t MapIndex = 0;
    std::uint16_t ChannelIndex = 0;
    CLIENT_STATE ClientState{};
};

/// Followed by `Count` bytes.
struct MSG_ERROR
{
    static constexpr MessageType TYPE = T_ERROR;
    using Entry = char;
    Unused<2> unused1{};
    std::uint16_t ErrorCode = 0;
    Unused<12> unused2{};
    std::uint16_t Count = 0;
    Unused<2> unused3{};
};

using MSG_PA_ADMIN_CHANGE_SERVER_STATE = ServerStateMessage<T_PA_ADMIN_CHANGE_SERVER_STATE>;
using MSG_PA_ADMIN_DISCONNECT_USER_OK = NameMessage<T_PA_ADMIN_DISCONNECT_USER_OK>;
using MSG_PA_ADMIN_BLOCK_ACCOUNT_OK = BlockMessage<T_PA_ADMIN_BLOCK_ACCOUNT_OK>;
using MSG_PA_ADMIN_UNBLOCK_ACCOUNT_OK = NameMessage<T_PA_ADMIN_UNBLOCK_ACCOUNT_OK>;
using MSG_PA_ADMIN_GET_SERVER_INFO_OK = ListMessage<T_PA_ADMIN_GET_SERVER_INFO_OK, SAdminServerGroupInfo>;
using MSG_PA_ADMIN_GET_ACCOUNT_LIST_OK = ListMessage<T_PA_ADMIN_GET_ACCOUNT_LIST_OK, FixedText<40>>;
using MSG_PA_ADMIN_SET_DBSERVER_GROUP_OK = ServerGroupLimitMessage<T_PA_ADMIN_SET_DBSERVER_GROUP_OK>;

// To and from the IM and field servers.

/// Followed by `Count` bytes: a piece of text and its zero.
struct MSG_IA_ADMIN_CHAT_ALL
{
    static constexpr MessageType TYPE = T_IA_ADMIN_CHAT_ALL;
    MessageName Sender;
    std::uint8_t Count = 0;
};

struct MSG_IA_ADMIN_GET_CHARACTER_OK
{
    static constexpr MessageType TYPE = T_IA_ADMIN_GET_CHARACTER_OK;
    Unused<1> unused{};
};

struct MSG_IA_ADMIN_GET_SERVER_INFO_OK
{
    static constexpr MessageType TYPE = T_IA_ADMIN_GET_SERVER_INFO_OK;
    std::int32_t UserCount = 0;
    Unused<4> unused{};
};

struct MSG_IC_STRING_128
{
    static constexpr MessageType TYPE = T_IC_STRING_128;
    Unused<1> unused1{};
    FixedText<128> Text;
    Unused<3> unused2{};
};

using MSG_IA_ADMIN_CONNECT = LoginMessage<T_IA_ADMIN_CONNECT>;
using MSG_IA_ADMIN_CONNECT_OK = LoginResultMessage<T_IA_ADMIN_CONNECT_OK>;
using MSG_IA_ADMIN_CHANGE_SERVER_STATE = ServerStateMessage<T_IA_ADMIN_CHANGE_SERVER_STATE>;
using MSG_FA_ADMIN_CONNECT = LoginMessage<T_FA_ADMIN_CONNECT>;
using MSG_FA_ADMIN_CONNECT_OK = LoginResultMessage<T_FA_ADMIN_CONNECT_OK>;
using MSG_FA_ADMIN_CHANGE_SERVER_STATE = ServerStateMessage<T_FA_ADMIN_CHANGE_SERVER_STATE>;

// Between records and bytes.

static_assert(std::endian::native == std::endian::little);

template <class Record>
inline constexpr std::size_t MESSAGE_SIZE = sizeof(MessageType) + sizeof(Record);

template <class Record>
std::array<std::uint8_t, MESSAGE_SIZE<Record>> EncodeMessage(const Record& record)
{
    static_assert(std::has_unique_object_representations_v<Record>, "A gap would send what happens to be in memory.");
    std::array<std::uint8_t, MESSAGE_SIZE<Record>> bytes;
    std::memcpy(bytes.data(), &Record::TYPE, sizeof(MessageType));
    std::memcpy(bytes.data() + sizeof(MessageType), &record, sizeof(record));
    return bytes;
}

/// Whatever lies beyond the bytes reads as zero.
template <class T>
T ReadAt(ByteSpan bytes, std::size_t offset)
{
    static_assert(std::is_trivially_copyable_v<T>);
    T value{};
    if (offset < bytes.size())
        std::memcpy(static_cast<void*>(&value), bytes.data() + offset, std::min(sizeof(T), bytes.size() - offset));
    return value;
}

inline MessageType TypeOf(ByteSpan message)
{
    return ReadAt<MessageType>(message, 0);
}

template <class Record>
Record DecodeMessage(ByteSpan message)
{
    return ReadAt<Record>(message, sizeof(MessageType));
}

template <class Record>
std::vector<typename Record::Entry> DecodeEntries(ByteSpan message)
{
    using Entry = typename Record::Entry;
    std::vector<Entry> entries;
    for (std::size_t at = MESSAGE_SIZE<Record>; at + sizeof(Entry) <= message.size(); at += sizeof(Entry))
        entries.push_back(ReadAt<Entry>(message, at));
    return entries;
}

struct PayloadSplit
{
    std::vector<ByteSpan> messages; ///< Those that stand before any fault.
    std::optional<MessageType> unknownType;
    bool malformed = false; ///< A message would run past the payload, or has a negative count.
};

/// Cuts a packet's payload into the messages that an admin socket accepts.
PayloadSplit SplitPayload(ByteSpan payload);
