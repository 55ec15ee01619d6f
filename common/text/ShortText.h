#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <string_view>

/// A text of at most 32 bytes on the stack, for code that makes very many of them, such as the cells of a search.
class ShortText
{
public:
    static constexpr std::size_t CAPACITY = 32;

    /// The decimal text, as std::to_string gives it.
    template <std::integral T>
    static ShortText Number(T value)
    {
        ShortText text;
        text.m_size =
            static_cast<std::size_t>(std::to_chars(text.m_bytes.data(), text.End(), value).ptr - text.m_bytes.data());
        return text;
    }

    void Append(char c) { m_bytes[m_size++] = c; }
    /// At least `width` digits, with zeros in front.
    void AppendNumber(unsigned value, int width)
    {
        char* start = m_bytes.data() + m_size;
        char* end = std::to_chars(start, End(), value).ptr;
        const auto shift = std::max<std::ptrdiff_t>(width - (end - start), 0);
        std::copy_backward(start, end, end + shift);
        std::fill(start, start + shift, '0');
        m_size += static_cast<std::size_t>(end - start + shift);
    }

    operator std::string_view() const { return {m_bytes.data(), m_size}; }

private:
    char* End() { return m_bytes.data() + CAPACITY; }

    std::array<char, CAPACITY> m_bytes;
    std::size_t m_size = 0;
};
