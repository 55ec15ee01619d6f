#include "common/util/MD5.h"

#include "common/util/Scramble.h"

#include <bit>
#include <cmath>

static_assert(std::endian::native == std::endian::little, "Words are copied to and from bytes as they lie in memory.");

MD5::Digest MD5::HashString(std::string_view text)
{
    MD5 md5;
    md5.Update(text);
    return md5.Final();
}

std::string MD5::DigestToHex(const Digest& digest)
{
    return *BytesToHexString(std::string(digest.begin(), digest.end()));
}

void MD5::Update(std::string_view bytes)
{
    for (const char byte : bytes)
    {
        m_block[m_length++ % m_block.size()] = static_cast<std::uint8_t>(byte);
        if (m_length % m_block.size() == 0)
            Transform();
    }
}

MD5::Digest MD5::Final()
{
    const auto bitCount = std::bit_cast<std::array<char, 8>>(m_length * 8);
    Update("\x80");
    Update(std::string((120 - m_length % 64) % 64, '\0'));
    Update({bitCount.data(), bitCount.size()});

    const auto digest = std::bit_cast<Digest>(m_state);
    *this = {};
    return digest;
}

void MD5::Transform()
{
    constexpr int shifts[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};
    const auto words = std::bit_cast<std::array<std::uint32_t, 16>>(m_block);

    auto [a, b, c, d] = m_state;
    for (int step = 0; step < 64; ++step)
    {
        const int round = step / 16;
        const std::uint32_t mixes[] = {(b & c) | (~b & d), (b & d) | (c & ~d), b ^ c ^ d, c ^ (b | ~d)};
        const int wordIndexes[] = {step, 5 * step + 1, 3 * step + 5, 7 * step};
        const auto sine = static_cast<std::uint32_t>(std::abs(std::sin(step + 1)) * 4294967296.0);

        const std::uint32_t sum = a + mixes[round] + sine + words[wordIndexes[round] % 16];
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, shifts[round][step % 4]);
    }
    m_state = {m_state[0] + a, m_state[1] + b, m_state[2] + c, m_state[3] + d};
}
