#include "sandbox/database/Translate.h"

#include "common/text/CodePage.h"
#include "common/text/Format.h"
#include "sandbox/database/Tokens.h"
#include "sandbox/database/Value.h"

#include <algorithm>

namespace sandbox
{
namespace
{

using Iterator = Tokens::const_iterator;

bool IsOneOf(const Token& token, std::initializer_list<std::string_view> keywords)
{
    return std::ranges::any_of(keywords, [&](std::string_view keyword) { return Is(token, keyword); });
}

[[noreturn]] void Refuse(const Token& token)
{
    throw SqlError(SqlError::Syntax, Format("Incorrect syntax near '%s'.", token));
}

/// SQL Server reads a literal as a time where it is compared with one; here the column's name has to tell.
bool ExpectsTime(const Tokens& terms)
{
    if (terms.size() < 2 || !IsOneOf(terms.back(), {"=", "<>", "<", ">", "<=", ">="}))
        return false;
    const std::string column = ToLowerCase(terms[terms.size() - 2]);
    return column.ends_with("time") || column.ends_with("date");
}

Token TranslateTime(const Token& literal)
{
    return Format("'%s'", ToText(SqlType{SqlType::DateTime}.Convert(literal.substr(1, literal.size() - 2))));
}

std::string Translate(Iterator first, Iterator last);

std::string Translate(const Tokens& tokens)
{
    return Translate(tokens.begin(), tokens.end());
}

/// CONVERT(type, value[, style]) and CAST(value AS type).
std::string TranslateConversion(Iterator name, Iterator close)
{
    const bool isCast = Is(*name, "CAST");
    const std::vector<Tokens> parts = Split(name + 2, close, isCast ? "AS" : ",");
    if (parts.size() < 2)
        Refuse(*name);
    const Tokens& type = parts[isCast ? 1 : 0];
    return Format("convert_to('%s', %s)", Join(type.begin(), type.end()), Translate(parts[isCast ? 0 : 1]));
}

bool IsTextual(const Token& token)
{
    return token.starts_with('\'') || token.starts_with("convert_to('varchar") || token.starts_with("vorn_GetHMSFromS");
}

/// In a chain of "+" that holds a text, every "+" joins texts.
void JoinTexts(Tokens& terms)
{
    const auto endsChain = [](const Token& token) {
        return IsOneOf(token, {",", "SELECT", "FROM", "WHERE", "AND", "OR", "AS", "WHEN", "THEN", "ELSE", "END", "=",
                               "<>", "<", ">", "<=", ">=", "LIKE"});
    };
    for (auto first = terms.begin(); first != terms.end();)
    {
        const auto last = std::find_if(first + 1, terms.end(), endsChain);
        if (std::any_of(first, last, IsTextual))
            std::replace(first, last, Token("+"), Token("||"));
        first = last;
    }
}

/// What stands between one pair of parentheses.
std::string Translate(Iterator first, Iterator last)
{
    Tokens terms;
    std::string limit;
    for (auto at = first; at != last; ++at)
    {
        const auto follows = [&](std::ptrdiff_t distance, std::string_view keyword) {
            return last - at > distance && Is(at[distance], keyword);
        };
        if (IsOneOf(*at,
                    {"LIMIT", "||", "==", "GLOB", "IFNULL", "SUBSTR", "STRFTIME", "PRINTF", "ROWID", "`", ";", ")"}) ||
            at->starts_with('@'))
            Refuse(*at);

        if (Is(*at, "TOP") && last - at > 1)
        {
            const auto end = Closing(at + 1, last);
            limit = " LIMIT " + Join(at + 1, end + 1);
            if (limit.find_first_of("-+") != std::string::npos)
                Refuse(*at);
            at = end;
        }
        else if ((Is(*at, "WITH") && follows(2, "NOLOCK")) || (*at == "(" && follows(1, "NOLOCK")))
            at = Closing(at + (*at == "(" ? 0 : 1), last);
        else if (Is(*at, "dbo") && follows(1, "."))
            ++at;
        else if (IsOneOf(*at, {"CONVERT", "CAST"}) && follows(1, "("))
        {
            const auto close = Closing(at + 1, last);
            terms.push_back(TranslateConversion(at, close));
            at = close;
        }
        else if (*at == "(")
        {
            const auto close = Closing(at, last);
            terms.push_back(Format("(%s)", Translate(at + 1, close)));
            at = close;
        }
        else if (Is(*at, "ISNULL"))
            terms.emplace_back("ifnull");
        else
            terms.push_back(at->starts_with('\'') && ExpectsTime(terms) ? TranslateTime(*at) : *at);
    }
    JoinTexts(terms);
    return Join(terms.begin(), terms.end()) + limit;
}

} // namespace

std::string TranslateQuery(std::string_view query)
{
    Tokens tokens = Tokenize(query);
    if (!tokens.empty() && tokens.back() == ";")
        tokens.pop_back();
    if (tokens.empty() || !Is(tokens.front(), "SELECT"))
        Refuse(tokens.empty() ? "" : tokens.front());
    return Translate(tokens);
}

} // namespace sandbox
