/*
 * Moves values between the three forms they take: what SQLite holds, what a SQL Server type
 * allows, and the code page bytes on the wire. SqlType::Parse makes a kind and a width from a
 * declaration, and SqlType::Convert picks a helper by that kind, which returns the value in the
 * type's form or throws SqlError. ToText is the common ground: date parsing, width checks and
 * error messages start from it. ToWire undoes FromWire, so the two must agree on how a stray byte
 * is marked.
 */
#include "sandbox/database/Value.h"

#include "common/text/CodePage.h"
#include "common/text/Format.h"

#include <QDateTime>
#include <QRegularExpression>

namespace sandbox
{
namespace
{

// In the order of SqlType::Kind.
constexpr std::array<const char*, 11> TYPE_NAMES{"bit",   "tinyint",  "smallint", "int",       "bigint", "real",
                                                 "float", "datetime", "varchar",  "varbinary", "binary"};

// A byte that is no character of the code page stands for itself as one of these, so that it goes back as it came:
// SQL Server keeps a varchar's bytes whatever they are. No code page maps the last private-use plane.
constexpr char32_t RAW_BYTE = 0x10FF00;
// UTF-8 spreads the marked bytes over two prefixes: byte 0x80 becomes U+10FF80, which is F4 8F BE
// 80, and byte 0xC0 becomes U+10FFC0, which is F4 8F BF 80.
constexpr std::string_view RAW_BYTE_UTF8_START = "\xF4\x8F\xBE";   // Of U+10FF80 to U+10FFBF,
constexpr std::string_view RAW_BYTE_UTF8_START_2 = "\xF4\x8F\xBF"; // and of U+10FFC0 to U+10FFFF.

bool IsAscii(std::string_view text)
{
    // Where char is signed, a byte from 0x80 up is negative and would pass for ASCII without the
    // cast.
    return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

[[noreturn]] void CannotConvert(const Value& value, const SqlType& type)
{
    throw SqlError(SqlError::Conversion, Format("Error converting '%s' to data type %s.", ToText(value), type.Name()));
}

// Blank text counts as zero, while Null and Bytes match no branch and end in the error. A double
// loses its fraction when T is an integer, so 2.9 gives 2. The bound of 9e18 keeps that cast
// inside 64 bits, beyond which its result is undefined; NaN fails the comparison too.
template <class T>
T ToNumber(const Value& value, const SqlType& type)
{
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return static_cast<T>(*integer);
    if (const auto* real = std::get_if<double>(&value); real && (std::is_floating_point_v<T> || std::abs(*real) < 9e18))
        return static_cast<T>(*real);
    if (const auto* text = std::get_if<std::string>(&value))
        if (const std::optional<T> number = Trim(*text).empty() ? T{} : ParseNumber<T>(Trim(*text)))
            return *number;
    CannotConvert(value, type);
}

// Reads the number in 64 bits first, so that one out of range is seen and not wrapped: 300 as a
// tinyint throws, where a direct cast would give 44.
template <class Range>
std::int64_t ToInteger(const Value& value, const SqlType& type)
{
    const auto number = ToNumber<std::int64_t>(value, type);
    if (!std::in_range<Range>(number))
        CannotConvert(value, type);
    return number;
}

std::string ToDateTime(const Value& value, const SqlType& type)
{
    // Separators are optional, so "20100428" reads as 2010, 04 and 28. The time may be left out,
    // and so may its seconds.
    static const QRegularExpression PATTERN(
        R"(^(\d{4})[-/.]?(\d\d?)[-/.]?(\d\d?)(?:[ T]+(\d\d?):(\d\d?)(?::(\d\d?)(\.\d{1,3})?)?)?$)");
    const QString text = QString::fromStdString(ToText(value)).trimmed();
    // A time of day alone lies on SQL Server's day zero.
    const auto match = PATTERN.match(text.left(3).contains(':') ? "1900-01-01 " + text : text);
    const auto part = [&](int index) { return match.captured(index).toInt(); };
    // Also catches text that does not match at all: its groups are empty, each part reads as 0,
    // and year 0 lies before 1753, where SQL Server's datetime begins.
    if (part(1) < 1753 || !QDate::isValid(part(1), part(2), part(3)) || !QTime::isValid(part(4), part(5), part(6)))
        CannotConvert(value, type);
    // A fraction of zero is dropped, so "15:30:00.000" and "15:30:00" are stored as the same text.
    const QString fraction = match.captured(7).toDouble() > 0 ? match.captured(7) : QString();
    return Format("%04d-%02d-%02d %02d:%02d:%02d%s", part(1), part(2), part(3), part(4), part(5), part(6),
                  fraction.toStdString());
}

void CheckWidth(std::size_t size, const SqlType& type)
{
    // cmp_greater compares the unsigned size with the signed width by value. A size equal to the
    // width still fits.
    if (std::cmp_greater(size, type.width))
        throw SqlError(SqlError::Truncated, "String or binary data would be truncated.");
}

} // namespace

SqlType SqlType::Parse(std::string_view declaration)
{
    // For "varchar(20)" the name ends at index 7 and the width is read from "20)". Without a
    // parenthesis the whole text is the name, and the width is MAX_WIDTH.
    const std::size_t open = declaration.find('(');
    const std::string name = ToLowerCase(Trim(declaration.substr(0, open)));
    const auto found = std::ranges::find(TYPE_NAMES, name == "integer" ? "int" : name);
    if (found == TYPE_NAMES.end())
        throw SqlError(SqlError::Syntax, Format("Cannot find data type %s.", declaration));
    // The position in TYPE_NAMES becomes the Kind, so a new type must go to the same place in both
    // lists.
    return {static_cast<Kind>(found - TYPE_NAMES.begin()),
            open == std::string_view::npos ? MAX_WIDTH
                                           : static_cast<int>(LeadingInteger(declaration.substr(open + 1)))};
}

const char* SqlType::Name() const
{
    return TYPE_NAMES[kind];
}

Value SqlType::Convert(const Value& value) const
{
    // Null fits every type, and must leave here because the number and binary helpers refuse it.
    if (std::holds_alternative<Null>(value))
        return value;
    switch (kind)
    {
    // Goes through double so that 0.5 counts as 1; an integer would cut it to 0 first.
    case Bit: return std::int64_t{ToNumber<double>(value, *this) != 0};
    case TinyInt: return ToInteger<std::uint8_t>(value, *this);
    case SmallInt: return ToInteger<std::int16_t>(value, *this);
    case Int: return ToInteger<std::int32_t>(value, *this);
    case BigInt: return ToInteger<std::int64_t>(value, *this);
    // Narrowing to float and back leaves only the precision that a real has.
    case Real: return double{static_cast<float>(ToNumber<double>(value, *this))};
    case Float: return ToNumber<double>(value, *this);
    case DateTime: return ToDateTime(value, *this);
    // The width is counted in code page bytes, but the value stays UTF-8.
    case VarChar: CheckWidth(ToWire(ToText(value)).size(), *this); return ToText(value);
    case VarBinary:
    case Binary:
        if (!std::holds_alternative<Bytes>(value))
            CannotConvert(value, *this);
        CheckWidth(std::get<Bytes>(value).size(), *this);
        // Only binary is padded: two bytes in a binary(4) gain two zero bytes, and a varbinary(4)
        // keeps its two.
        if (kind == Binary && std::cmp_less(std::get<Bytes>(value).size(), width))
        {
            Bytes padded = std::get<Bytes>(value);
            padded.resize(width);
            return padded;
        }
        break;
    }
    return value;
}

std::string ToText(const Value& value)
{
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return std::to_string(*integer);
    // A double that a float holds exactly is printed with a float's shortest digits. A real of
    // 0.1, held as 0.10000000149, so reads "0.1" again.
    if (const auto* real = std::get_if<double>(&value))
        return static_cast<float>(*real) == *real ? fmt::format("{}", static_cast<float>(*real))
                                                  : fmt::format("{}", *real);
    if (const auto* bytes = std::get_if<Bytes>(&value))
        return fmt::format("0x{:02X}", fmt::join(*bytes, ""));
    return "NULL";
}

std::string ToWire(const std::string& utf8)
{
    if (IsAscii(utf8))
        return utf8;
    // Without marked bytes the text is converted in one go. If that fails, the whole text becomes
    // a single "?".
    if (utf8.find(RAW_BYTE_UTF8_START) == std::string::npos && utf8.find(RAW_BYTE_UTF8_START_2) == std::string::npos)
        return ToGameText(QString::fromStdString(utf8)).value_or("?");

    std::string bytes;
    QString run;
    // Ordinary characters gather in a run, which must be written out before a marked byte to keep
    // the order. A run that cannot be converted becomes one "?", and its neighbours survive.
    const auto endRun = [&] {
        if (!run.isEmpty())
            bytes += ToGameText(run).value_or("?");
        run.clear();
    };
    for (const char32_t character : QString::fromStdString(utf8).toUcs4())
    {
        if (character >= RAW_BYTE + 0x80 && character <= RAW_BYTE + 0xFF)
        {
            endRun();
            bytes += static_cast<char>(character - RAW_BYTE);
        }
        else
            run += QString::fromUcs4(&character, 1);
    }
    endRun();
    return bytes;
}

std::string FromWire(std::string_view gameText)
{
    if (IsAscii(gameText))
        return std::string(gameText);
    // The decoded text is taken only if encoding it gives the same bytes again; otherwise
    // something would be lost on the way back.
    if (const QString whole = ToQString(gameText); ToGameText(whole) == gameText)
        return whole.toStdString();

    // Character by character, each of one byte or two.
    const auto characterAt = [&](std::size_t at, std::size_t size) -> std::optional<QString> {
        const std::string_view bytes = gameText.substr(at, size);
        QString character = ToQString(bytes);
        // At the end of the text substr returns fewer bytes than asked for, which the first test
        // rejects. The second refuses two bytes that are really two characters.
        if (bytes.size() == size && character.size() == 1 && ToGameText(character) == bytes)
            return character;
        return std::nullopt;
    };
    QString text;
    for (std::size_t at = 0; at < gameText.size();)
    {
        std::size_t size = 1;
        std::optional<QString> character = characterAt(at, size);
        // One byte is tried before two. If both fail, only the first byte is marked and size goes
        // back to 1, so that the next byte gets its own try.
        if (!character)
            character = characterAt(at, ++size);
        if (!character)
        {
            const char32_t raw = RAW_BYTE + static_cast<unsigned char>(gameText[at]);
            character = QString::fromUcs4(&raw, 1);
            size = 1;
        }
        text += *character;
        at += size;
    }
    return text.toStdString();
}

} // namespace sandbox
