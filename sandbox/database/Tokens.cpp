#include "sandbox/database/Tokens.h"

#include "sandbox/database/Value.h"

#include <algorithm>
#include <cctype>

namespace sandbox
{
namespace
{

bool IsWordCharacter(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return std::isalnum(byte) || c == '_' || c == '@' || byte >= 0x80;
}

std::size_t TokenLength(std::string_view sql)
{
    const char first = sql.front();
    std::size_t end = 1;
    if (first == '\'' || first == '"' || first == '[')
    {
        const char closing = first == '[' ? ']' : first;
        for (; (end = sql.find(closing, end)) != std::string_view::npos; end += 2)
            if (end + 1 == sql.size() || sql[end + 1] != closing)
                return end + 1;
        throw SqlError(SqlError::Syntax, "Unclosed quotation mark.");
    }
    if (IsWordCharacter(first))
    {
        const bool isNumber = std::isdigit(static_cast<unsigned char>(first)) != 0;
        while (end < sql.size() && (IsWordCharacter(sql[end]) || (isNumber && sql[end] == '.')))
            ++end;
        if (end == 1 && (first == 'x' || first == 'X') && sql.substr(1).starts_with('\''))
            return 1 + TokenLength(sql.substr(1)); // SQLite's literal for bytes.
        return end;
    }
    for (const std::string_view pair : {"<=", ">=", "<>", "!=", "==", "||", "<<", ">>"})
        if (sql.starts_with(pair))
            return 2;
    return 1;
}

} // namespace

Tokens Tokenize(std::string_view sql)
{
    Tokens tokens;
    while (!sql.empty())
    {
        std::size_t length = 1;
        if (sql.starts_with("--"))
            length = std::min(sql.find('\n'), sql.size());
        else if (!std::isspace(static_cast<unsigned char>(sql.front())))
            tokens.emplace_back(sql.substr(0, length = TokenLength(sql)));
        sql.remove_prefix(length);
    }
    return tokens;
}

bool Is(const Token& token, std::string_view keyword)
{
    return std::ranges::equal(token, keyword,
                              [](unsigned char a, unsigned char b) { return std::toupper(a) == std::toupper(b); });
}

std::string Join(Tokens::const_iterator first, Tokens::const_iterator last)
{
    std::string text;
    for (; first != last; ++first)
        text.append(text.empty() ? "" : " ").append(*first);
    return text;
}

Tokens::const_iterator Closing(Tokens::const_iterator open, Tokens::const_iterator last)
{
    for (int depth = 0; open != last; ++open)
        if ((depth += *open == "(" ? 1 : *open == ")" ? -1 : 0) == 0)
            return open;
    throw SqlError(SqlError::Syntax, "Incorrect syntax: a parenthesis is not closed.");
}

std::vector<Tokens> Split(Tokens::const_iterator first, Tokens::const_iterator last, std::string_view separator)
{
    std::vector<Tokens> pieces;
    while (first != last)
    {
        auto end = first;
        while (end != last && !Is(*end, separator))
            end = std::next(Closing(end, last));
        if (end != first)
            pieces.emplace_back(first, end);
        first = end == last ? last : std::next(end);
    }
    return pieces;
}

} // namespace sandbox
