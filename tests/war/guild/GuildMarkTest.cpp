/*
 * Feeds hand-built BMP files to CreateBitmapFromBMPData and compares the pixels it returns, top
 * row first, as 0xRRGGBB. Bmp::File() turns a few header fields and a hex body into bytes, which
 * the tests use as they are, pad, or extend with random data.
 */
#include "war/guild/GuildMark.h"

#include "tests/support/Basics.h"

#include <random>

namespace
{

struct Bmp
{
    std::int32_t width;
    std::int32_t height;
    std::uint16_t depth;
    std::uint32_t compression;
    std::uint32_t colours;
    const char* body = "";

    // Lays out 54 bytes of headers, then the body with palette, masks and pixels. Each value is
    // written at its own size, so the field types matter. Fields not put here stay zero.
    std::vector<std::uint8_t> File() const
    {
        std::vector<std::uint8_t> bytes(54);
        const auto put = [&](std::size_t at, auto value) { std::memcpy(&bytes[at], &value, sizeof(value)); };
        put(0, std::array{'B', 'M'});
        put(10, 0xFFFFFFFF); // The offset of the pixels, which is not to be used.
        put(14, 40);
        put(18, width);
        put(22, height);
        put(28, depth);
        put(30, compression);
        put(46, colours);
        std::ranges::copy(Hex(body), std::back_inserter(bytes));
        return bytes;
    }
};

constexpr std::uint32_t RED = 0xFF0000;
constexpr std::uint32_t BLUE = 0x0000FF;

// The first file has palette entry 0 red and 1 blue. Its rows are stored bottom up: 0x80 is binary
// 100, so blue, red, red; 0x20 is 001, the top row. A height of -2 stores the top row first. In
// the run-length file of depth 8, a run of 255 has to stop at the row's end.
TEST(GuildMark, DecodesEveryFormat)
{
    // Each is red, red, blue above blue, red, red.
    const Bmp files[] = {
        {3, 2, 1, 0, 0, "0000FF00 FF000000  80000000 20000000"},
        {3, 2, 4, 0, 2, "0000FF00 FF000000  10000000 00100000"},
        {3, -2, 8, 0, 2, "0000FF00 FF000000  00000100 01000000"},
        {3, 2, 16, 0, 0, "1F00 007C 007C 0000  007C 007C 1F00 0000"},
        {3, 2, 16, 3, 0, "00F80000 E0070000 1F000000  1F00 00F8 00F8 0000  00F8 00F8 1F00 0000"},
        {3, 2, 24, 0, 1, "11223344  FF0000 0000FF 0000FF 000000  0000FF 0000FF FF0000 000000"},
        {3, 2, 32, 0, 0, "FF000080 0000FF00 0000FF00  0000FF00 0000FFFF FF000000"},
        {3, 2, 8, 1, 2, "0000FF00 FF000000  0101 FF00 0000  0003 000001 00  0001"},
        {3, 2, 4, 2, 2, "0000FF00 FF000000  0210 0100 0000  0003 0010  0001"},
    };
    for (const Bmp& file : files)
    {
        SCOPED_TRACE(file.body);
        const auto bitmap = CreateBitmapFromBMPData(file.File());
        ASSERT_TRUE(bitmap);
        EXPECT_EQ(bitmap->width, 3);
        EXPECT_THAT(bitmap->pixels, ElementsAre(RED, RED, BLUE, BLUE, RED, RED));
    }
}

TEST(GuildMark, RefusesWhatDoesNotFitItsField)
{
    // Several sizes wrap in 32 bits: 65536 times 65536 gives 0, and so does 0x40000000 palette
    // entries of 4 bytes.
    const Bmp files[] = {
        {24, 22, 24, 0, 0}, // 1638 bytes.
        {0, 12, 24, 0, 0},         {-24, 12, 24, 0, 0}, {24, INT32_MIN, 1, 0, 0}, {INT32_MAX, INT32_MAX, 32, 0, 0},
        {65536, 65536, 8, 1, 1},   {24, 12, 0, 0, 0},   {24, 12, 64, 0, 0},       {24, 12, 8, 0, 0x40000000},
        {1, 1, 32, 3, 0xFFFFFFFD}, {24, 12, 8, 0, 387}, {24, 12, 24, 4, 0},       {24, 12, 24, 1, 0},
    };
    for (const Bmp& file : files)
    {
        std::vector<std::uint8_t> bytes = file.File();
        // The padding gives the file of 1638 bytes its full pixels, so missing data cannot be the
        // reason for refusing it.
        bytes.resize(4000);
        EXPECT_FALSE(CreateBitmapFromBMPData(bytes)) << &file - files;
    }
    EXPECT_FALSE(CreateBitmapFromBMPData(Bmp{3, 2, 8, 1, 1, "00000000  00FF 0000"}.File())) << "A run past the end.";
    EXPECT_FALSE(CreateBitmapFromBMPData(Hex("42 4D")));
}

TEST(GuildMark, RandomRunsStayInsideTheBitmap)
{
    // A fixed seed repeats the same 2000 files in each run, so a failure can be reproduced.
    std::mt19937 random(1);
    for (int round = 0; round < 2000; ++round)
    {
        std::vector<std::uint8_t> bytes = (round % 2 ? Bmp{24, 12, 8, 1, 2} : Bmp{24, 12, 4, 2, 2}).File();
        // About half the bytes are below 4, which makes escape codes and short runs frequent.
        std::generate_n(std::back_inserter(bytes), random() % 300,
                        [&] { return static_cast<std::uint8_t>(random() % 2 ? random() % 4 : random()); });
        if (const auto bitmap = CreateBitmapFromBMPData(bytes))
        {
            ASSERT_THAT(bitmap->pixels, SizeIs(24 * 12));
        }
    }
}

} // namespace
