/*
 * Typed text becomes one quoted literal or, after a leading #, one decimal number. What fits
 * neither form sets a refusal instead.
 */
#include "logs/query/SqlText.h"

#include "tests/support/Basics.h"

namespace
{

CSqlText Who(const std::string& typed)
{
    CSqlConditions where;
    where.AddNameOrNumber("name", "number", typed);
    return Sql("WHERE%s", where.Text());
}

} // namespace

TEST(SqlText, TakesOutsideTextAsOneLiteralOrOneNumber)
{
    // Each quotation mark is doubled, and a space before the # makes the text a name.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "WHERE name = ''"},         {"O'Neil''", "WHERE name = 'O''Neil'''''"},
        {"%s%n", "WHERE name = '%s%n'"}, {GameText("한'글"), GameText("WHERE name = '한''글'")},
        {"#007", "WHERE number = 7"},    {"#5000000000", "WHERE number = 5000000000"},
        {" #1", "WHERE name = ' #1'"},
    };
    for (const auto& [typed, text] : cases)
    {
        EXPECT_EQ(Who(typed).Text(), text);
        EXPECT_EQ(Who(typed).Refusal(), nullptr) << typed;
    }
}

TEST(SqlText, RefusesWhatItCannotSendAsItIs)
{
    // 0xB0 is the first byte of a character, and would take the quotation mark as its second.
    for (const std::string& typed : Texts{"#", "#1 or 1=1", "#0x10", "#1.5", "#9223372036854775808", "a\xB0",
                                          "\xB0' or 1=1--", std::string("a\0b", 3)})
        EXPECT_NE(Who(typed).Refusal(), nullptr) << typed;

    // The whole statement may take 2000 bytes. An x costs one byte but a quotation mark two, so
    // putting one in place of the last x goes over by a byte.
    const std::size_t room = 2000 - Who("").Text().size();
    EXPECT_EQ(Who(std::string(room, 'x')).Refusal(), nullptr);
    EXPECT_NE(Who(std::string(room - 1, 'x') + "'").Refusal(), nullptr);
}
