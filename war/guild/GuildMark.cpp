/*
 * Decodes the bytes of a BMP file into 0xRRGGBB pixels. CreateBitmapFromBMPData checks the
 * headers, splits the rest into colour table and pixel data, and picks ReadRows or ReadRuns. Both
 * cut raw values out with ValueAt, turn them into colours with CColours and fill the rows in the
 * file's order; FlipRows then turns the image over if the file runs from the bottom up.
 */
#include "war/guild/GuildMark.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace
{

using Bytes = std::span<const std::uint8_t>;

constexpr std::size_t HEADERS_SIZE = 14 + 40;
constexpr std::size_t ENTRY_SIZE = 4;
/// What the field could hold uncompressed. A compressed image can claim any size.
constexpr std::int64_t MAX_PIXELS = GUILD_MARK_SIZE * 8;

enum Compression : std::uint32_t
{
    Uncompressed = 0,
    RunLength8 = 1,
    RunLength4 = 2,
    BitFields = 3,
};

// Goes from the last byte to the first, so the bytes 34 12 give 0x1234. It takes up to four bytes.
std::uint32_t LittleEndian(Bytes bytes)
{
    std::uint32_t value = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
        value = value << 8 | *byte;
    return value;
}

// Depths up to 32 pass only with a compression that suits them. The readers rely on this: ValueAt
// would misread a depth such as 5, and ReadRuns divides 8 by the depth.
bool IsKnownFormat(std::uint32_t depth, std::uint32_t compression)
{
    switch (compression)
    {
    case Uncompressed: return depth == 1 || depth == 4 || depth == 8 || depth == 16 || depth == 24 || depth == 32;
    case RunLength8: return depth == 8;
    case RunLength4: return depth == 4;
    case BitFields: return depth == 16 || depth == 32;
    default: return false;
    }
}

/// The value of the nth pixel of a row. Small ones fill a byte from its top.
std::uint32_t ValueAt(Bytes row, std::size_t n, std::uint32_t depth)
{
    // With depth 4 and n = 3, bit is 12: byte 1 is shifted by 8 - 4 - 4 = 0 and masked with 15,
    // which gives its lower half.
    const std::size_t bit = n * depth;
    if (depth >= 8)
        return LittleEndian(row.subspan(bit / 8, depth / 8));
    return row[bit / 8] >> (8 - depth - bit % 8) & ((1U << depth) - 1);
}

/// Turns a pixel's value into its colour.
class CColours
{
public:
    CColours(Bytes table, std::uint32_t depth, std::uint32_t compression) : m_table(table), m_indexed(depth <= 8)
    {
        // With BitFields the first three table entries are the masks for red, green and blue.
        // Other 16-bit images have five bits for each colour.
        if (compression == BitFields)
            m_masks = {Entry(0), Entry(1), Entry(2)};
        else if (depth == 16)
            m_masks = {0x7C00, 0x03E0, 0x001F};
    }

    std::uint32_t operator()(std::uint32_t value) const
    {
        // The fourth byte of a table entry is no part of the colour.
        if (m_indexed)
            return Entry(value) & 0xFFFFFF;
        std::uint32_t colour = 0;
        // Scales each part to 0..255 without shifting it down first: 0x4000 under the mask 0x7C00
        // gives 16384 * 255 / 31744 = 131. The product needs 64 bits, as a mask in the top byte
        // would overflow 32. A mask of 0 would divide by zero, so it gives 0.
        for (const std::uint32_t mask : m_masks)
            colour =
                colour << 8 | (mask == 0 ? 0 : static_cast<std::uint32_t>(std::uint64_t{value & mask} * 255 / mask));
        return colour;
    }

private:
    std::uint32_t Entry(std::size_t index) const
    {
        // A pixel may name a colour beyond the table; it comes out black.
        return index < m_table.size() / ENTRY_SIZE ? LittleEndian(m_table.subspan(index * ENTRY_SIZE, ENTRY_SIZE)) : 0;
    }

    Bytes m_table;
    bool m_indexed;
    std::array<std::uint32_t, 3> m_masks{0xFF0000, 0x00FF00, 0x0000FF};
};

// These two fill the bitmap's rows in the file's order.

bool ReadRows(Bytes data, std::uint32_t depth, const CColours& colours, GuildMarkBitmap& bitmap)
{
    const std::size_t width = bitmap.width;
    // Rows are padded to four bytes: 3 pixels of 24 bits take 72 bits, so (72 + 31) / 32 * 4 = 12
    // bytes.
    const std::size_t stride = (width * depth + 31) / 32 * 4;
    // The subspans below rely on this check, which wants the last row's padding too.
    if (stride * bitmap.height > data.size())
        return false;
    for (std::size_t at = 0; at < bitmap.pixels.size(); ++at)
        bitmap.pixels[at] = colours(ValueAt(data.subspan(at / width * stride, stride), at % width, depth));
    return true;
}

// Follows the codes of a run-length image. Pixels that the codes skip, or that follow an early end
// of the image, keep the 0 they were created with.
bool ReadRuns(Bytes data, std::uint32_t depth, const CColours& colours, GuildMarkBitmap& bitmap)
{
    enum Escape
    {
        EndOfLine,
        EndOfImage,
        Move,
    };

    int x = 0;
    int y = 0;
    // Encoders may run on into a row's padding.
    const auto put = [&](std::uint32_t value) {
        if (x < bitmap.width)
            bitmap.pixels[y * bitmap.width + x++] = colours(value);
    };
    const auto take = [&](std::size_t count) {
        // Takes all the bytes asked for or none, so an empty result means that the data ran out.
        const Bytes taken = count <= data.size() ? data.first(count) : Bytes();
        data = data.subspan(taken.size());
        return taken;
    };

    while (y < bitmap.height)
    {
        const Bytes code = take(2);
        if (code.empty())
            return false;
        if (code[0] > 0)
        {
            // The second byte holds the colours to repeat: at depth 4 its two halves take turns,
            // at depth 8 it is used whole.
            for (std::size_t n = 0; n < code[0]; ++n)
                put(ValueAt(code.last(1), n % (8 / depth), depth));
        }
        else if (code[1] == EndOfLine)
        {
            x = 0;
            ++y;
        }
        else if (code[1] == EndOfImage)
            break;
        else if (code[1] == Move)
        {
            const Bytes distance = take(2);
            if (distance.empty())
                return false;
            // The move is relative and only goes forward. The loop's condition catches a y past
            // the last row, and put ignores an x past the width.
            x += distance[0];
            y += distance[1];
        }
        else
        {
            // Here code[1] is at least 3, so the size is never 0. Literals are padded to two
            // bytes: 3 pixels of 8 bits take 39 / 16 * 2 = 4.
            const Bytes literal = take((code[1] * depth + 15) / 16 * 2);
            if (literal.empty())
                return false;
            for (std::size_t n = 0; n < code[1]; ++n)
                put(ValueAt(literal, n, depth));
        }
    }
    return true;
}

void FlipRows(GuildMarkBitmap& bitmap)
{
    const auto row = [&](int y) { return bitmap.pixels.begin() + std::ptrdiff_t{y} * bitmap.width; };
    // Swaps from the outside in; with an odd height the middle row stays.
    for (int y = 0; y < bitmap.height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(bitmap.height - 1 - y));
}

} // namespace

std::optional<GuildMarkBitmap> CreateBitmapFromBMPData(Bytes bytes)
{
    bytes = bytes.first(std::min(bytes.size(), GUILD_MARK_SIZE));
    if (bytes.size() < HEADERS_SIZE || bytes[0] != 'B' || bytes[1] != 'M')
        return std::nullopt;

    // Widened to 64 bits, so that neither the absolute value of the lowest height nor width *
    // height can overflow.
    const std::int64_t width = static_cast<std::int32_t>(LittleEndian(bytes.subspan(18, 4)));
    const std::int64_t signedHeight = static_cast<std::int32_t>(LittleEndian(bytes.subspan(22, 4)));
    const std::int64_t height = std::abs(signedHeight);
    const std::uint32_t depth = LittleEndian(bytes.subspan(28, 2));
    const std::uint32_t compression = LittleEndian(bytes.subspan(30, 4));
    if (width <= 0 || height == 0 || width * height > MAX_PIXELS || !IsKnownFormat(depth, compression))
        return std::nullopt;

    // A count of 0 stands for the full table, 16 entries at depth 4. The sum is 64 bits wide, so
    // adding the masks to a huge count cannot wrap past the check below.
    std::uint64_t entries = LittleEndian(bytes.subspan(46, 4));
    if (depth <= 8 && entries == 0)
        entries = 1U << depth;
    if (compression == BitFields)
        entries += 3;
    const Bytes body = bytes.subspan(HEADERS_SIZE);
    if (entries > body.size() / ENTRY_SIZE)
        return std::nullopt;
    const std::size_t tableSize = entries * ENTRY_SIZE;

    GuildMarkBitmap bitmap{static_cast<int>(width), static_cast<int>(height),
                           std::vector<std::uint32_t>(width * height)};
    const auto read = compression == RunLength8 || compression == RunLength4 ? ReadRuns : ReadRows;
    if (!read(body.subspan(tableSize), depth, CColours(body.first(tableSize), depth, compression), bitmap))
        return std::nullopt;
    if (signedHeight > 0) // The usual order is from the bottom up.
        FlipRows(bitmap);
    return bitmap;
}
