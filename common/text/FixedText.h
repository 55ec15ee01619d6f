#pragma once

#include "common/text/CodePage.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>

/// A character field of N bytes, as the wire and the database have them: at most N - 1 bytes of text, then zeros.
/// Longer text is cut when it is assigned. A field from outside may lack its zero, and is read within its size.
template <std::size_t N>
class FixedText
{
public:
    static constexpr std::size_t MAX_LENGTH = N - 1;

    FixedText() = default;
    FixedText(std::string_view text) { std::ranges::copy(CutAtCharacter(text, MAX_LENGTH), m_bytes.begin()); }
    FixedText(const std::string& text) : FixedText(std::string_view(text)) {}
    FixedText(const char* text) : FixedText(std::string_view(text)) {}

    /// Text from outside that goes back as it came: it may fill all N bytes, with no zero after it.
    static FixedText Whole(std::string_view text)
    {
        FixedText whole;
        std::ranges::copy(CutAtCharacter(text, N), whole.m_bytes.begin());
        return whole;
    }

    std::string_view View() const
    {
        // memchr, which looks at many bytes at once: a search's rows ask for this some hundred thousand times.
        const void* zero = std::memchr(m_bytes.data(), '\0', N);
        return {m_bytes.data(), zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - m_bytes.data()) : N};
    }
    std::string String() const { return std::string(View()); }
    operator std::string_view() const { return View(); }
    bool IsEmpty() const { return m_bytes[0] == '\0'; }

    bool operator==(const FixedText& other) const { return View() == other.View(); }

private:
    std::array<char, N> m_bytes{};
};

/// The name of an account or a character.
using NameText = FixedText<20>;
