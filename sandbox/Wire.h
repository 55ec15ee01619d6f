#pragma once

#include "sandbox/database/Value.h"

#include <cstring>
#include <span>

namespace sandbox
{

/// Takes little-endian fields off some bytes. Throws std::out_of_range at their end.
class Reader
{
public:
    explicit Reader(std::span<const std::uint8_t> bytes, std::size_t offset = 0) : m_rest(bytes) { Take(offset); }

    bool AtEnd() const { return m_rest.empty(); }
    std::size_t Left() const { return m_rest.size(); }

    std::string_view Take(std::size_t size)
    {
        if (size > m_rest.size())
            throw std::out_of_range("The message is too short.");
        return {reinterpret_cast<const char*>(std::exchange(m_rest, m_rest.subspan(size)).data()), size};
    }

    template <class T>
    T Get()
    {
        T value;
        std::memcpy(&value, Take(sizeof(value)).data(), sizeof(value));
        return value;
    }

    /// A zero-filled field in the game's code page, as UTF-8.
    std::string Text(std::size_t size)
    {
        const std::string_view field = Take(size);
        return FromWire(field.substr(0, field.find('\0')));
    }

private:
    std::span<const std::uint8_t> m_rest;
};

/// Appends little-endian fields.
class Writer
{
public:
    template <class T>
    Writer& Put(auto value)
    {
        const auto narrow = static_cast<T>(value);
        return Append({reinterpret_cast<const char*>(&narrow), sizeof(narrow)});
    }

    Writer& Append(std::string_view more)
    {
        bytes.insert(bytes.end(), more.begin(), more.end());
        return *this;
    }

    Writer& Append(const Bytes& more)
    {
        bytes.insert(bytes.end(), more.begin(), more.end());
        return *this;
    }

    /// Fills with zeros up to the offset.
    Writer& At(std::size_t offset)
    {
        bytes.resize(offset);
        return *this;
    }

    /// UTF-8 text as a zero-filled field in the game's code page.
    Writer& Text(const std::string& text, std::size_t size)
    {
        const std::size_t end = bytes.size() + size;
        return Append(ToWire(text).substr(0, size - 1)).At(end);
    }

    /// The same, but as a server that copies its column into the field: a text of all `size` bytes fills it, with no
    /// zero after it.
    Writer& WholeText(const std::string& text, std::size_t size)
    {
        const std::size_t end = bytes.size() + size;
        return Append(ToWire(text).substr(0, size)).At(end);
    }

    Bytes bytes;
};

} // namespace sandbox
