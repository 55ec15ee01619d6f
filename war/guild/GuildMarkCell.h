#pragma once

#include "shell/widgets/GridCtrl.h"

inline constexpr QSize GUILD_MARK_PIXELS{24, 12};
inline constexpr QColor GUILD_MARK_BACKGROUND{200, 200, 200};

/// Adds the mark to the grid's images, with black left transparent, and has the cell show it.
/// False, with nothing changed, if it does not decode.
bool ShowGuildMark(std::span<const std::uint8_t> file, CGridCell cell, std::vector<QIcon>& images);
