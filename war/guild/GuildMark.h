#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

/// The size of the field that holds a mark's file.
inline constexpr std::size_t GUILD_MARK_SIZE = 1600;

struct GuildMarkBitmap
{
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; ///< 0xRRGGBB, row by row from the top.
};

/// Decodes a BMP file whose pixels follow its 40-byte info header and its colour table.
/// Players upload these, so nothing in the headers is trusted: an image that does not lie within the bytes, and within
/// the first GUILD_MARK_SIZE of them, gives nothing.
std::optional<GuildMarkBitmap> CreateBitmapFromBMPData(std::span<const std::uint8_t> bytes);
