#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

// Below the widgets, text is bytes in the game's code page. These functions are the only ones that know which.

inline constexpr int DEFAULT_CODE_PAGE = 949;

bool IsKnownCodePage(int codePage);

/// Chooses the code page of the process. Call it before any other thread runs.
bool SetGameCodePage(int codePage);

QString ToQString(std::string_view gameText);

/// Nothing when the code page cannot hold one of the characters.
std::optional<std::string> ToGameText(const QString& text);
std::optional<std::string> ToGameText(const QString& text, int codePage);

/// The longest start of the text that has at most `maxBytes` bytes and splits no double-byte character.
std::string_view CutAtCharacter(std::string_view text, std::size_t maxBytes);

/// Lower-cases the ASCII letters, and leaves alone the second bytes that only look like one.
std::string ToLowerCase(std::string_view text);
bool EqualsIgnoringCase(std::string_view left, std::string_view right);
