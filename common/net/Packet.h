#pragma once

#include "common/net/PacketCipher.h"

#include <array>
#include <cstdint>
#include <span>

// A packet is a PACKET_HEADER and a body. A plain body is the payload. A scrambled body is the payload and a
// checksum byte, both XOR-ed with the cipher's table from the key offset on, and then 0 to 3 pad bytes.

using ByteSpan = std::span<const std::uint8_t>;

inline constexpr std::size_t SIZE_PACKET_HEADER = 4;
inline constexpr std::size_t SIZE_MAX_PACKET = 1500;
inline constexpr std::size_t SIZE_MAX_PACKET_BODY = SIZE_MAX_PACKET - SIZE_PACKET_HEADER;
inline constexpr std::size_t SIZE_MAX_SEND_DATA = SIZE_MAX_PACKET_BODY - 4;
inline constexpr std::uint8_t PACKET_ENCODED_FLAG = 0x80;

struct PACKET_HEADER
{
    std::uint16_t bodySize;
    std::uint8_t flags; ///< PACKET_ENCODED_FLAG, and the key offset in the bits below it.
    std::uint8_t sequence;
};

/// One outgoing packet, framed as it is constructed. It is empty if the payload is, or if the payload is too long.
class CSendPacket
{
public:
    /// The tick count picks the key offset.
    CSendPacket(ByteSpan payload, bool scrambled, std::uint8_t sequence, const PacketCipher& cipher,
                std::uint64_t tickCount);

    int GetPacketLength() const { return m_length; }
    bool IsScrambled() const { return m_scrambled; }
    ByteSpan Bytes() const { return ByteSpan(m_buffer).first(m_length); }

private:
    std::array<std::uint8_t, SIZE_MAX_PACKET> m_buffer{};
    int m_length = 0;
    bool m_scrambled = false;
};

/// Puts the packets of one connection together from whatever runs of bytes arrive.
class CRecvPacket
{
public:
    enum class Outcome
    {
        NeedsMore,
        Complete,
        Invalid,
    };

    explicit CRecvPacket(const PacketCipher& cipher) : m_cipher(cipher) {}

    /// Takes what belongs to the current packet off the front of `data`. A packet without payload is skipped.
    /// After Complete, Reset must come before more data.
    Outcome AddData(ByteSpan& data);
    void Reset();

    bool IsComplete() const { return m_bodySize != 0 && m_bodyReceived == m_bodySize; }
    bool IsValid() const { return m_valid; }
    bool IsScrambled() const { return (Header().flags & PACKET_ENCODED_FLAG) != 0; }
    std::uint8_t GetSequence() const { return m_sequence; }
    ByteSpan Payload() const { return ByteSpan(m_body).first(m_bodySize); }

private:
    PACKET_HEADER Header() const;
    bool DecodePacket();

    PacketCipher m_cipher;
    std::array<std::uint8_t, SIZE_PACKET_HEADER> m_header{};
    std::array<std::uint8_t, SIZE_MAX_PACKET> m_body{};
    std::size_t m_headerReceived = 0;
    std::size_t m_bodySize = 0;
    std::size_t m_bodyReceived = 0;
    std::uint8_t m_sequence = 0;
    bool m_valid = false;
};
