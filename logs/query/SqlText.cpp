#include "logs/query/SqlText.h"

#include "common/text/CodePage.h"

CSqlText CSqlText::Refused(const char* reason)
{
    CSqlText sql;
    sql.m_refusal = reason;
    return sql;
}

const char* CSqlText::Refusal() const
{
    if (m_refusal)
        return m_refusal;
    return m_text.size() > MAX_LENGTH ? "The search condition is too long !!" : nullptr;
}

CSqlText CSqlText::Literal(std::string_view gameText)
{
    // Half a double-byte character would swallow the quotation mark after it, and a zero byte would end the query.
    // In a whole character no second byte is a quotation mark, whatever the code page.
    if (ToGameText(ToQString(gameText)) != gameText)
        return Refused("The search condition holds a broken character !!");

    CSqlText sql;
    sql.m_text = "'";
    for (const char c : gameText)
        sql.m_text.append(c == '\'' ? 2 : 1, c);
    sql.m_text += '\'';
    return sql;
}

CSqlText AsText(const CSqlText& expression, int width)
{
    return Sql("CONVERT(varchar(%s), %s)", width, expression);
}

void CSqlConditions::Add(const CSqlText& condition)
{
    m_text = m_text.IsEmpty() ? Sql(" %s", condition) : Sql("%s and %s", m_text, condition);
}

void CSqlConditions::AddNameOrNumber(FormatText nameColumn, FormatText numberColumn,
                                     const std::optional<std::string>& text)
{
    if (!text || !text->starts_with('#'))
        AddEquals(nameColumn, text);
    else if (const auto number = ParseNumber<std::int64_t>(Trim(std::string_view(*text).substr(1))))
        AddEquals(numberColumn, number);
    else
        Add(CSqlText::Refused("Please enter a decimal number after \"#\"."));
}
