#pragma once

#include "common/net/WinSocket.h"

#include <string_view>

inline constexpr std::size_t MAX_NOTICE_SIZE = 512;

/// The pieces in which a notice travels: at most 99 bytes each, and only whole characters.
std::vector<std::string_view> SplitNotice(std::string_view text);

/// The servers take each piece as a line of its own, so a command counts at the start of any of them.
bool IsRestrictedNotice(std::string_view text, std::string_view hiddenCommand);

/// The text with stars wherever the hidden command stands, in whatever case.
std::string WithoutHiddenCommand(std::string text, std::string_view hiddenCommand);

Message MakeNoticeMessage(std::string_view piece);
