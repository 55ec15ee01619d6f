#pragma once

#include <cstdint>
#include <span>
#include <vector>

/// A block of bytes on the heap, zero until written.
class CByteBuffer
{
public:
    void Allocate(std::size_t size) { m_bytes.assign(size, 0); }
    void Free() { m_bytes = std::vector<std::uint8_t>(); }
    std::span<std::uint8_t> Bytes() { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
};
