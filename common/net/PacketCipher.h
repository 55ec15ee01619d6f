#pragma once

#include <array>
#include <cstdint>

/// The constants that both ends of a scrambled connection share. They come from the deployment file.
struct PacketCipher
{
    std::array<std::uint8_t, 128> PacketXorTable{};
    int multiplier = 1;
    int increment = 1;
    int modulus = 255;

    std::uint8_t At(std::size_t index) const { return PacketXorTable[index % PacketXorTable.size()]; }

    std::uint8_t NextSequence(std::uint8_t sequence) const
    {
        return static_cast<std::uint8_t>((sequence * multiplier + increment) % modulus);
    }

    /// A connection's first sequence byte: never the value on which the recurrence would stand still.
    std::uint8_t SeedSequence(std::uint64_t tickCount) const
    {
        const auto seed = static_cast<std::uint8_t>(tickCount % modulus);
        return NextSequence(seed) == seed ? static_cast<std::uint8_t>((seed + 1) % modulus) : seed;
    }
};
