#include "shell/context/AdminMessages.h"
#include "common/text/Format.h"
#include "tests/support/Basics.h"

namespace
{

/// The bytes, filled with zeros to that size.
Message Padded(const char* start, std::size_t size)
{
    Message message = Hex(start);
    message.resize(size);
    return message;
}

} // namespace

TEST(AdminMessages, EachAcceptedTypeHasItsLength)
{
    const std::vector<std::pair<const char*, std::size_t>> lengths{
        {"01 95", 134},
        {"01 B0", 18},
        {"02 B0", 30},
        {"15 B0", 30},
        {"02 B1", 30},
        {"02 B2", 30},
        {"04 B0", 598},
        {"06 B0", 22},
        {"0A B0", 22},
        {"08 B0", 466},
        {"0C B0", 6},
        {"01 B1", 4},
        {"0C B0 02", 174},
        {"0E B0 03", 126},
        {"01 B2", 4},
        {"04 B1", 3},
        {"07 B1", 10},
        {"00 FE", 22},
        {"00 FE 00000000000000000000000000000000 0A", 32},
    };
    for (const auto& [start, length] : lengths)
    {
        Message payload = Padded(start, length);
        payload.insert(payload.end(), {0x04, 0xB1, 0x00});
        const PayloadSplit split = SplitPayload(payload);
        EXPECT_THAT(split.messages, ElementsAre(SizeIs(length), SizeIs(3))) << start;
        EXPECT_FALSE(split.malformed || split.unknownType) << start;
    }
}

TEST(AdminMessages, NothingBeyondThePayloadIsRead)
{
    // Too short, a lone last byte, a count that is cut, one that is negative, and one whose size wraps to 4.
    for (const Message& payload : {Padded("01 B0", 17), Padded("01 B0", 19), Hex("0C B0 00"),
                                   Padded("0C B0 FF FF FF FF", 1400), Padded("0C B0 3D CF F3 3C", 10)})
        EXPECT_TRUE(SplitPayload(payload).malformed);
}

TEST(AdminMessages, FieldsLieAtTheirOffsets)
{
    Message state = Padded("04 B0 01 01", 598);
    const auto put = [&](std::size_t offset, const char* bytes) {
        std::ranges::copy(Hex(bytes), state.begin() + offset);
    };
    put(26, "08 00 00 00  DA 07 04 1C 0F 1E 3B 00");
    put(270, "52");
    put(470, "41");
    put(526, "43");
    put(550, "53");
    put(590, "02 01 03 00 06");
    const auto reply = DecodeMessage<MSG_PA_ADMIN_GET_ACCOUNT_INFO_OK>(state);
    EXPECT_EQ(Format("%d %s %s %s %s %s %d %d %d", reply.Block.BlockedType, reply.Block.StartDate.GetDateTimeString(),
                     reply.Block.BlockedReasonForOnlyAdmin, reply.AccountName, reply.CharacterName, reply.ServerName,
                     reply.MapIndex, reply.ChannelIndex, reply.ClientState),
              "8 2010-04-28 15:30:59 R A C S 258 3 6");
}

TEST(AdminMessages, ANameGoesIntoAMessageWholeOrNotAtAll)
{
    // 19 bytes, 20, and a text with a zero inside, which would read as a shorter name.
    const std::vector<std::pair<std::string, bool>> names{
        {std::string(19, 'n'), true},
        {std::string(20, 'n'), false},
        {std::string("ab\0cd", 5), false},
    };
    for (const auto& [name, fits] : names)
    {
        const std::optional<MessageName> fitted = MessageName::Fit(name);
        ASSERT_EQ(fitted.has_value(), fits) << name;
        if (!fits)
            continue;
        const auto bytes = EncodeMessage(MSG_PA_ADMIN_GET_ACCOUNT_INFO{*fitted, {}});
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data()) + 2, name.size()), name);
        EXPECT_EQ(bytes.at(2 + name.size()), 0) << name;
    }
    // A field that arrives full is read within its size, whole.
    const auto reply = DecodeMessage<MSG_PA_ADMIN_UNBLOCK_ACCOUNT_OK>(
        Padded("0A B0 41414141414141414141414141414141414141414141", 22));
    EXPECT_EQ(reply.Name.View(), std::string(20, 'A'));
}
