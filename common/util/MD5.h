#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

/// The message digest of RFC 1321, in which the account database keeps passwords.
class MD5
{
public:
    using Digest = std::array<std::uint8_t, 16>;

    static Digest HashString(std::string_view text);
    /// 32 upper-case hex digits.
    static std::string DigestToHex(const Digest& digest);

    void Update(std::string_view bytes);
    /// Leaves the object as new.
    Digest Final();

private:
    void Transform();

    std::array<std::uint32_t, 4> m_state{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
    std::array<std::uint8_t, 64> m_block{};
    std::uint64_t m_length = 0;
};
