/*
 * Cuts a received payload into admin messages and builds two texts for the operator. No length
 * stands on the wire, so SplitPayload takes each message's type, has ReceiveLength work out its
 * size from the matching record, and steps on by that much. The resulting spans point into the
 * caller's payload, which must outlive them.
 */
#include "shell/context/AdminMessages.h"

#include "common/text/Format.h"

namespace
{

/// The length of the message with which the bytes begin. A negative count gives one that no payload has.
template <class Record>
std::uint64_t LengthOf(ByteSpan bytes)
{
    // The sum is 64-bit so that it cannot wrap: with 84-byte entries, a Count of 2 gives 6 + 168 =
    // 174, and -1 becomes 4294967295 entries.
    if constexpr (requires { typename Record::Entry; })
        return MESSAGE_SIZE<Record> + std::uint64_t{sizeof(typename Record::Entry)} *
                                          static_cast<std::uint32_t>(DecodeMessage<Record>(bytes).Count);
    else
        return MESSAGE_SIZE<Record>;
}

template <class... Records>
std::optional<std::uint64_t> LengthAmong(ByteSpan bytes)
{
    std::optional<std::uint64_t> length;
    ((TypeOf(bytes) == Records::TYPE ? void(length = LengthOf<Records>(bytes)) : void()), ...);
    return length;
}

std::optional<std::uint64_t> ReceiveLength(ByteSpan bytes)
{
    // A type left out of this list counts as unknown, which makes CDVAdminWinSocket abandon the
    // connection.
    return LengthAmong<MSG_IC_STRING_128, MSG_PA_ADMIN_CONNECT_OK, MSG_PA_ADMIN_CHANGE_SERVER_STATE,
                       MSG_PA_ADMIN_GET_ACCOUNT_INFO_OK, MSG_PA_ADMIN_DISCONNECT_USER_OK, MSG_PA_ADMIN_BLOCK_ACCOUNT_OK,
                       MSG_PA_ADMIN_UNBLOCK_ACCOUNT_OK, MSG_PA_ADMIN_GET_SERVER_INFO_OK,
                       MSG_PA_ADMIN_GET_ACCOUNT_LIST_OK, MSG_PA_ADMIN_SET_DBSERVER_GROUP_OK, MSG_IA_ADMIN_CONNECT_OK,
                       MSG_IA_ADMIN_CHANGE_SERVER_STATE, MSG_IA_ADMIN_GET_CHARACTER_OK, MSG_IA_ADMIN_GET_SERVER_INFO_OK,
                       MSG_FA_ADMIN_CONNECT_OK, MSG_FA_ADMIN_CHANGE_SERVER_STATE, MSG_ERROR>(bytes);
}

} // namespace

std::string SServerAddress::GetString() const
{
    return Format("%s, %d", IP.IsEmpty() ? "0.0.0.0" : IP.View(), Port);
}

PayloadSplit SplitPayload(ByteSpan payload)
{
    PayloadSplit split;
    while (payload.size() >= sizeof(MessageType))
    {
        const std::optional<std::uint64_t> length = ReceiveLength(payload);
        if (!length)
        {
            split.unknownType = TypeOf(payload);
            return split;
        }
        // What is left stays in payload, and so marks the split as malformed below, as does a
        // single trailing byte.
        if (*length > payload.size())
            break;
        split.messages.push_back(payload.first(*length));
        payload = payload.subspan(*length);
    }
    split.malformed = !payload.empty();
    return split;
}

std::string NameTooLongText(std::string_view what, std::string_view name, std::size_t maxLength)
{
    // The size is in bytes, not characters; a MessageName carries 19.
    return Format("The %s %s has %d bytes, more than the %d that this tool can send !!\n"
                  "Nothing is sent for it: a cut name may be another's.",
                  what, name, name.size(), maxLength);
}
