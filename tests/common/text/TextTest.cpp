/*
 * Tests the text layer: conversion to the game's code page, number formatting and parsing, the
 * name tables and the localization files. The localization tests first feed text straight to
 * ReadTable and then go through LoadConfiguration with real files, where the exact failure text
 * shows which check refused the file.
 */
#include "common/text/Format.h"
#include "common/text/GameTexts.h"
#include "common/text/LevelExperience.h"
#include "common/text/Localization.h"
#include "common/text/ProtocolNames.h"
#include "tests/support/Basics.h"

#include <QDir>

#include <sys/stat.h>
#include <unistd.h>

TEST(CodePage, RefusesWhatItCannotHoldAndSplitsNoCharacter)
{
    EXPECT_EQ(ToGameText("한A똠"), "\xC7\xD1"
                                   "A"
                                   "\x8C\x63");
    EXPECT_FALSE(ToGameText("ก"));
    EXPECT_FALSE(ToGameText("😀"));
    // The text takes 1 + 2 + 2 = 5 bytes, but the fifth place is not filled. A cut after four
    // would halve the last character, so it is dropped whole and three bytes remain.
    EXPECT_EQ(FixedText<5>(GameText("a한글")).View(), GameText("a한"));
    EXPECT_EQ(ToLowerCase("\x8C\x41"
                          "A"),
              "\x8C\x41"
              "a"); // The first A is half of a character.

    std::array<char, 20> unterminated{};
    unterminated.fill('x');
    // All 20 bytes are in use without a terminator, so the length has to end at the array's bound.
    EXPECT_THAT(std::bit_cast<NameText>(unterminated).String(), SizeIs(20));
}

TEST(Format, KeepsEveryBitOfANumber)
{
    // A uint8_t prints as a number and not as a character, an unsigned value does not turn into
    // -1, and a %s inside an argument is left as it is.
    EXPECT_EQ(Format("%d %d %d %s", std::uint8_t{200}, 0xFFFFFFFFU, INT64_MIN, "%s"),
              "200 4294967295 -9223372036854775808 %s");
    EXPECT_EQ(LeadingInteger(" -12/3"), -12);
    EXPECT_FALSE(ParseNumber<std::uint8_t>("256"));
}

TEST(NameTables, NameWhatTheyKnowAndSayWhenTheyDoNot)
{
    EXPECT_STREQ(GetProtocolTypeString(0xB01D), "T_PA_ADMIN_STRATRGYPOINT_INFO_CHANGE");
    EXPECT_STREQ(GetErrorString(0), "ERR_NO_ERROR");
    EXPECT_STREQ(GetErrorString(0x1234), "UNKNOWN_ERROR");
    EXPECT_STREQ(GetRaceString(0x0282), "Administrator");
    EXPECT_STREQ(GetGearTypeString(0x0003), "Unknown airframe");
    EXPECT_EQ(GetItemKindByString("partner socket item"), 249);
    EXPECT_EQ(GetLevelExperiencePercent(115, 1e15), 0);
}

TEST(Localization, ReadsItsLanguageAndFailsOnAFaultyFile)
{
    // Language 1 is asked for. Rows of other languages, comments, blank lines and doubled tabs are
    // passed over, and the last line may lack its end. Refused are a file without a row for the
    // language, a row without a text, a number given twice, and a line of 1024 bytes, even if it
    // is a comment.
    const std::vector<std::pair<std::string, bool>> files{
        {"# comment\r\n2\t7\tOther\r\n\r\n1\t\t7\tSword\tSharp\r\n", true},
        {"1\t7\tSword", true},
        {"2\t7\tOther\n", false},
        {"1\t7\n", false},
        {"1\t7\tSword\n1\t7\tTwin\n", false},
        {std::string("1\t7\tSword\n#").append(1023, 'x').append("\n"), false},
    };
    for (const auto& [text, good] : files)
    {
        CLocalization::Table table;
        EXPECT_EQ(CLocalization::ReadTable(CLocalization::Item, text, 1, table).empty(), good) << text;
        EXPECT_TRUE(!good || table.at({7, 0, 0})[0] == "Sword");
    }
}

TEST(Localization, RefusesAtOnceAFileThatCouldHoldTheLoad)
{
    const CScratchFolder folder;
    const auto fill = [](const char* path, std::int64_t size) {
        WriteFile(path, "");
        return ::truncate(path, size) == 0; // Sparse, and without a line end.
    };
    const std::vector<std::pair<std::function<bool(const char*)>, std::string>> files{
        {[](const char* path) { return ::mkfifo(path, 0600) == 0; }, "Not a regular file"},
        {[](const char* path) { return ::symlink("/dev/zero", path) == 0; }, "Not a regular file"},
        {[](const char* path) { return QDir().mkdir(path); }, "Not a regular file"},
        {[&](const char* path) { return fill(path, CLocalization::MAX_FILE_BYTES + 1); },
         Format("Longer than %d bytes", CLocalization::MAX_FILE_BYTES)},
        {[&](const char* path) { return fill(path, CLocalization::MAX_FILE_BYTES); },
         "A line is longer than 1023 bytes"},
        {[](const char*) { return true; }, "No such file or directory"},
    };
    ASSERT_TRUE(QDir().mkdir("texts"));
    for (const auto& [make, problem] : files)
    {
        // Each round starts from an empty folder with one good file, so the failure can only come
        // from ti_Item.cfg. The last entry creates nothing, which gives the missing file.
        ASSERT_TRUE(QDir("texts").removeRecursively() && QDir().mkdir("texts"));
        WriteFile("texts/ti_BuildingNPC.cfg", "1\t1\tGuard\tHello\n");
        ASSERT_TRUE(make("texts/ti_Item.cfg")) << problem;
        CLocalization localization;
        EXPECT_FALSE(localization.LoadConfiguration("texts", 1)) << problem;
        EXPECT_EQ(localization.Failure().toStdString(), "texts/ti_Item.cfg: " + problem);
    }
}
