#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace sandbox
{

using Bytes = std::vector<std::uint8_t>;
using Null = std::monostate;

/// As SQLite holds it. Text is UTF-8, and a time is the text "2010-04-28 15:30:00".
using Value = std::variant<Null, std::int64_t, double, std::string, Bytes>;
using Row = std::vector<Value>;

/// An error as SQL Server would report it.
struct SqlError : std::runtime_error
{
    enum Number
    {
        Syntax = 102,
        TooFewArguments = 201,
        InvalidObject = 208,
        Constraint = 547,
        UnknownProcedure = 2812,
        UnknownDatabase = 4060,
        Conversion = 8114,
        Overflow = 8115,
        TooManyArguments = 8144,
        Truncated = 8152,
        LoginFailed = 18456,
        Raised = 50000,
    };

    SqlError(Number errorNumber, const std::string& text) : std::runtime_error(text), number(errorNumber) {}

    Number number;
};

struct SqlType
{
    enum Kind
    {
        Bit,
        TinyInt,
        SmallInt,
        Int,
        BigInt,
        Real,
        Float,
        DateTime,
        VarChar,
        VarBinary,
        Binary, ///< Padded with zeros to its width.
    };
    static constexpr int MAX_WIDTH = 8000;

    /// From a text like "varchar(20)".
    static SqlType Parse(std::string_view declaration);
    const char* Name() const;

    /// The value as this type holds it. Throws where SQL Server would refuse it.
    Value Convert(const Value& value) const;

    Kind kind = Int;
    int width = MAX_WIDTH;
};

/// A column or a parameter.
struct Field
{
    std::string name;
    SqlType type;
};

struct Argument
{
    SqlType type;
    Value value;
    /// The type as the client declared it, such as "varchar(20)", "binary(2000)", "int" or "datetime2(7)".
    std::string declared;
};

struct ResultSet
{
    std::vector<Field> columns;
    std::vector<Row> rows;
};

struct Outcome
{
    std::vector<ResultSet> results;
    std::int32_t returnValue = 0;
    /// Once a statement that writes has run: the rows that the writes changed. SQL Server counts them unless told not
    /// to, and the driver learns from the count that a call without rows did something.
    std::optional<std::int64_t> rowsChanged;
};

/// Without quotes; bytes as "0x00FF".
std::string ToText(const Value& value);

// Between UTF-8 and the game's code page, in which text travels and widths count. Bytes that are no text of the code
// page come back as they went.
std::string ToWire(const std::string& utf8);
std::string FromWire(std::string_view gameText);

} // namespace sandbox
