/*
 * Trims white space by narrowing views of the caller's text, and parses a leading number from a
 * zero-terminated copy.
 */
#include "common/text/Format.h"

#include <cstdlib>

namespace
{
constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
}

std::string_view TrimRight(std::string_view text)
{
    // For blank text npos + 1 wraps to 0, which gives an empty view.
    return text.substr(0, text.find_last_not_of(WHITE_SPACE) + 1);
}

std::string_view Trim(std::string_view text)
{
    text = TrimRight(text);
    return text.empty() ? text : text.substr(text.find_first_not_of(WHITE_SPACE));
}

std::int64_t LeadingInteger(std::string_view text)
{
    return std::strtoll(std::string(text).c_str(), nullptr, 10);
}
