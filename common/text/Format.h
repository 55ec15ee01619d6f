#pragma once

#include <fmt/printf.h>

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

/// A printf format. It can only be made from a constant, so outside text can never become one.
struct FormatText
{
    consteval FormatText(const char* constant) : text(constant) {}
    const char* text;
};

namespace detail
{

template <class T>
auto Printable(const T& value)
{
    if constexpr (std::is_enum_v<T>)
        return +static_cast<std::underlying_type_t<T>>(value);
    else if constexpr (std::is_same_v<T, std::uint32_t>)
        return std::int64_t{value}; // Or "%d" would show the upper half as negative.
    else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, char>)
        return +value; // Promoted as C does, so that "%d" shows a byte of 200 as 200.
    else if constexpr (std::is_convertible_v<const T&, std::string_view>)
        return std::string_view(value);
    else
        return value;
}

} // namespace detail

/// Type-safe sprintf. An integer keeps its width whatever the directive says: "%d" prints all of 64 bits.
template <class... Args>
std::string Format(FormatText format, const Args&... args)
{
    return fmt::sprintf(format.text, detail::Printable(args)...);
}

std::string_view TrimRight(std::string_view text);
std::string_view Trim(std::string_view text);

/// Reads as atoi does: white space, a sign and digits, the rest ignored; 0 without digits. Too large a number
/// saturates.
std::int64_t LeadingInteger(std::string_view text);

/// The number that the whole text is, if it is one and T can hold it.
template <class T>
std::optional<T> ParseNumber(std::string_view text)
{
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}
