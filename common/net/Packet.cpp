#include "common/net/Packet.h"

#include <algorithm>
#include <bit>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "Wire records are copied as they lie in memory.");
static_assert(sizeof(PACKET_HEADER) == SIZE_PACKET_HEADER);

namespace
{

std::size_t PadCount(std::uint8_t sequence)
{
    return sequence & 3;
}

std::uint8_t FoldToByte(std::uint32_t word)
{
    return static_cast<std::uint8_t>(word ^ word >> 8 ^ word >> 16 ^ word >> 24);
}

struct Checksums
{
    std::uint8_t before = 0;
    std::uint8_t after = 0;
};

/// XORs the bytes with the table, a word at a time: the key offset is a multiple of 4, so no word straddles its end.
Checksums Scramble(ByteSpan from, std::uint8_t* to, const PacketCipher& cipher, std::size_t keyOffset)
{
    std::uint32_t before = 0;
    std::uint32_t after = 0;
    std::size_t i = 0;
    for (; i + 4 <= from.size(); i += 4)
    {
        std::uint32_t word = 0;
        std::uint32_t key = 0;
        std::memcpy(&word, &from[i], 4);
        std::memcpy(&key, &cipher.PacketXorTable[(keyOffset + i) % cipher.PacketXorTable.size()], 4);
        before ^= word;
        word ^= key;
        after ^= word;
        std::memcpy(to + i, &word, 4);
    }
    for (; i < from.size(); ++i)
    {
        before ^= from[i];
        to[i] = from[i] ^ cipher.At(keyOffset + i);
        after ^= to[i];
    }
    return {FoldToByte(before), FoldToByte(after)};
}

/// Moves bytes from the front of `data` into `buffer`, until that holds `wanted`.
void Fill(std::uint8_t* buffer, std::size_t& filled, std::size_t wanted, ByteSpan& data)
{
    const std::size_t count = std::min(wanted - filled, data.size());
    std::copy_n(data.data(), count, buffer + filled);
    filled += count;
    data = data.subspan(count);
}

} // namespace

CSendPacket::CSendPacket(ByteSpan payload, bool scrambled, std::uint8_t sequence, const PacketCipher& cipher,
                         std::uint64_t tickCount)
{
    if (payload.empty() || payload.size() > SIZE_MAX_SEND_DATA)
        return;

    PACKET_HEADER header{};
    std::uint8_t* body = &m_buffer[SIZE_PACKET_HEADER];
    std::size_t size = payload.size();
    if (scrambled)
    {
        const std::size_t keyOffset = 4 * (1 + tickCount % 30);
        header.flags = static_cast<std::uint8_t>(PACKET_ENCODED_FLAG | keyOffset);
        header.sequence = sequence ^ cipher.At(keyOffset - 1);

        const std::uint8_t checksum = sequence ^ Scramble(payload, body, cipher, keyOffset).before;
        body[size] = checksum ^ cipher.At(keyOffset + size);
        ++size;
        for (std::size_t pad = 0; pad < PadCount(sequence); ++pad)
            body[size++] = cipher.At(keyOffset + pad);
    }
    else
    {
        std::ranges::copy(payload, body);
    }
    header.bodySize = static_cast<std::uint16_t>(size);
    std::memcpy(m_buffer.data(), &header, sizeof header);
    m_length = static_cast<int>(SIZE_PACKET_HEADER + size);
    m_scrambled = scrambled;
}

CRecvPacket::Outcome CRecvPacket::AddData(ByteSpan& data)
{
    if (IsComplete())
        return Outcome::Invalid;

    Fill(m_header.data(), m_headerReceived, SIZE_PACKET_HEADER, data);
    if (m_headerReceived < SIZE_PACKET_HEADER)
        return Outcome::NeedsMore;
    if (Header().bodySize > SIZE_MAX_PACKET_BODY)
        return Outcome::Invalid;

    m_bodySize = Header().bodySize;
    Fill(m_body.data(), m_bodyReceived, m_bodySize, data);
    if (m_bodyReceived < m_bodySize)
        return Outcome::NeedsMore;

    m_sequence = Header().sequence;
    if (m_bodySize != 0 && IsScrambled() && !DecodePacket())
        return Outcome::Invalid;
    if (m_bodySize == 0)
    {
        Reset();
        return Outcome::NeedsMore;
    }
    m_valid = true;
    return Outcome::Complete;
}

void CRecvPacket::Reset()
{
    m_header = {};
    m_headerReceived = m_bodySize = m_bodyReceived = 0;
    m_sequence = 0;
    m_valid = false;
}

PACKET_HEADER CRecvPacket::Header() const
{
    return std::bit_cast<PACKET_HEADER>(m_header);
}

bool CRecvPacket::DecodePacket()
{
    const std::size_t keyOffset = Header().flags & ~PACKET_ENCODED_FLAG;
    if (keyOffset == 0 || keyOffset % 4 != 0)
        return false;
    m_sequence = Header().sequence ^ m_cipher.At(keyOffset - 1);
    if (m_bodySize < 1 + PadCount(m_sequence))
        return false;

    const std::size_t size = m_bodySize - 1 - PadCount(m_sequence);
    const std::uint8_t checksum =
        m_sequence ^ Scramble(ByteSpan(m_body).first(size), m_body.data(), m_cipher, keyOffset).after;
    if (checksum != (m_body[size] ^ m_cipher.At(keyOffset + size)))
        return false;
    m_bodySize = m_bodyReceived = size;
    return true;
}
