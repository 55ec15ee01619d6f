#pragma once

#include "common/text/Format.h"

#include <concepts>

/// A piece of Transact-SQL. Its words come from constants alone: any other text enters as a quoted literal, and a
/// number as its digits.
///
///     Sql("SELECT * FROM %s WHERE name = %s", FormatText("td_Character"), typedName)
///
/// A piece that could not be made carries the reason, and so does every text that it becomes part of.
class CSqlText
{
public:
    /// What the procedures that run a text take.
    static constexpr std::size_t MAX_LENGTH = 2000;

    CSqlText() = default;
    static CSqlText Refused(const char* reason);

    /// Each "%s" takes a piece or a FormatText as it stands, an integer, or a text to be quoted.
    template <class... Args>
    friend CSqlText Sql(FormatText format, const Args&... args);

    bool IsEmpty() const { return m_text.empty() && !m_refusal; }
    const std::string& Text() const { return m_text; }
    /// Why the text must not be sent, in words for the operator; null if it may.
    const char* Refusal() const;

private:
    static CSqlText Literal(std::string_view gameText);

    template <class T>
    std::string Embed(const T& value)
    {
        if constexpr (std::is_same_v<T, CSqlText>)
        {
            m_refusal = m_refusal ? m_refusal : value.m_refusal;
            return value.m_text;
        }
        else if constexpr (std::is_same_v<T, FormatText>)
            return value.text;
        else if constexpr (std::integral<T>)
            return std::to_string(value);
        else
            return Embed(Literal(value));
    }

    std::string m_text;
    const char* m_refusal = nullptr;
};

template <class... Args>
CSqlText Sql(FormatText format, const Args&... args)
{
    CSqlText sql;
    sql.m_text = Format(format, sql.Embed(args)...);
    return sql;
}

/// The expression that joins texts: 'Gave ' + l.Name.
template <class First, class... Rest>
CSqlText Concat(const First& first, const Rest&... rest)
{
    CSqlText sql = Sql("%s", first);
    ((sql = Sql("%s + %s", sql, rest)), ...);
    return sql;
}

/// The expression as a text of at most `width` characters.
CSqlText AsText(const CSqlText& expression, int width = 10);

/// Conditions that must all hold.
class CSqlConditions
{
public:
    void Add(const CSqlText& condition);

    /// Adds nothing without a value.
    template <class T>
    void AddEquals(FormatText column, const std::optional<T>& value)
    {
        if (value)
            Add(Sql("%s = %s", column, *value));
    }

    /// "#12" is compared with the number column, and any other text with the name column.
    void AddNameOrNumber(FormatText nameColumn, FormatText numberColumn, const std::optional<std::string>& text);

    /// Each condition has a blank before it.
    const CSqlText& Text() const { return m_text; }

private:
    CSqlText m_text;
};
