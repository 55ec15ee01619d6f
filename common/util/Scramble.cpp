#include "common/util/Scramble.h"

#include "common/text/Format.h"

namespace
{
constexpr std::size_t MAX_KEY = 1024;
constexpr std::size_t MAX_HEX_INPUT = 500;
} // namespace

bool XorEncode(char* destination, const char* source, int length, std::string_view key)
{
    if (length <= 0 || key.empty() || key.size() > MAX_KEY)
        return false;
    const std::size_t period = key.size() < 4 ? key.size() : key.size() / 4 * 4;
    for (int i = 0; i < length; ++i)
        destination[i] = static_cast<char>(source[i] ^ key[i % period]);
    return true;
}

std::optional<std::string> XorEncodeString(std::string_view text, std::string_view key)
{
    std::string encoded(text);
    if (!XorEncode(encoded.data(), encoded.data(), static_cast<int>(encoded.size()), key))
        return std::nullopt;
    return encoded;
}

std::optional<std::string> BytesToHexString(std::string_view bytes)
{
    if (bytes.size() > MAX_HEX_INPUT)
        return std::nullopt;
    std::string text;
    for (const char byte : bytes)
        text += Format("%02X", static_cast<unsigned char>(byte));
    return text;
}

std::optional<std::string> HexStringToBytes(std::string_view text)
{
    if (text.size() > MAX_HEX_INPUT)
        return std::nullopt;
    std::string bytes;
    for (; text.size() >= 2; text.remove_prefix(2))
    {
        unsigned char byte = 0;
        std::from_chars(text.data(), text.data() + 2, byte, 16);
        bytes += static_cast<char>(byte);
    }
    return bytes;
}
