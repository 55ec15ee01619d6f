#pragma once

#include <optional>
#include <string>
#include <string_view>

// A repeating-key XOR, written as hex text. It keeps a text from a passing glance; it is not encryption.

/// A key of four or more characters is used in whole groups of four. False for no data, or a key that is empty or
/// longer than 1024. The destination may be the source.
bool XorEncode(char* destination, const char* source, int length, std::string_view key);
std::optional<std::string> XorEncodeString(std::string_view text, std::string_view key);

/// Upper-case digits. Nothing for more than 500 bytes.
std::optional<std::string> BytesToHexString(std::string_view bytes);
/// An odd last character is ignored. Nothing for more than 500 characters.
std::optional<std::string> HexStringToBytes(std::string_view text);
