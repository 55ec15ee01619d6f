/*
 * Checks two conversions without opening a window or a database: an account reply into the line
 * that tells its state, and a character with its influence leaders into labelled rows. The inputs
 * are built in place, and the resulting texts are compared to the last blank.
 */
#include "accounts/user/AccountState.h"
#include "accounts/user/CharacterTable.h"
#include "tests/support/Basics.h"

TEST(AccountStateText, TellsWhereThePlayerIsAndWhetherTheAccountIsSeized)
{
    struct Case
    {
        bool online;
        CLIENT_STATE state;
        bool blocked;
        const char* text;
    };
    // An offline account ignores the client state, even PLAYING. The seizure is appended with its
    // own leading blank, so a state without a text, such as 4, leaves " Account seized".
    const std::vector<Case> cases{
        {false, CLIENT_STATE_PLAYING, false, "OFFLINE"},
        {false, {}, true, "OFFLINE Account seized"},
        {true, CLIENT_STATE_CHOOSING_CHARACTER, false, "Choosing character - Aurora server"},
        {true, CLIENT_STATE_PLAYING, true, "Bolt - Aurora server,3002(1) Account seized"},
        {true, CLIENT_STATE(4), false, ""},
        {true, CLIENT_STATE(4), true, " Account seized"},
    };
    for (const Case& c : cases)
    {
        MSG_PA_ADMIN_GET_ACCOUNT_INFO_OK reply{.IsOnline = c.online, .IsBlocked = c.blocked};
        reply.CharacterName = "Bolt";
        reply.ServerName = "Aurora";
        reply.MapIndex = 3002;
        reply.ChannelIndex = 1;
        reply.ClientState = c.state;
        EXPECT_EQ(GetAccountStateText(reply), c.text);
    }
}

TEST(CharacterTable, ShowsTheTopLevelAndTheSubLeaders)
{
    SCHARACTER character{.UniqueNumber = 7, .Level = 115, .Experience = 9e12};
    const auto value = [&](const InfluenceLeaders& leaders, std::string_view label) {
        for (const CharacterTableRow& row : GetCharacterTable(character, leaders))
            if (row.label == label)
                return row.value;
        // A label without a row gives this text, so it cannot pass for a row with an empty value.
        return std::string("(no row)");
    };
    EXPECT_EQ(value({}, "Experience"), " 0.00 %, 9000000000000");
    EXPECT_EQ(value({}, "SEX"), "Man");
    // The record has no name set, so its number 7 is what ties it to Bolt. Bolt's place in the
    // list, second or third, decides between Sub1Leader and Sub2Leader.
    EXPECT_EQ(value({{{"Aria", 101}, {"Bolt", 7}}}, "Influence Sub1Leader CharacterName"), "Sub1Leader");
    EXPECT_EQ(value({{{}, {}, {"Bolt", 7}}}, "Influence Sub2Leader CharacterName"), "Sub2Leader");
}
