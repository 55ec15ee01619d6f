#pragma once

#include "common/text/FixedText.h"
#include "common/util/GameDateTime.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

/// Stands first in "{? = call ...}", and receives the procedure's return value.
struct ReturnValue
{
    std::int32_t& value;
};

/// A text parameter, declared `varchar(N)` as the procedure declares it. The server sees that width whatever the
/// value's length, and a value longer than it makes the call fail when it is bound; it is never cut.
template <std::size_t N>
class VarChar
{
public:
    VarChar() = default; ///< Stands for NULL in an empty std::optional.
    VarChar(std::string text) : m_text(std::move(text)) {}
    VarChar(std::string_view text) : m_text(text) {}
    VarChar(const char* text) : m_text(text) {}
    template <std::size_t M>
    requires(M - 1 <= N) VarChar(const FixedText<M>& text) : m_text(text.View()) {}
    /// A field that can hold more than the parameter takes is a mistake that the compiler can see.
    template <std::size_t M>
    requires(M - 1 > N) VarChar(const FixedText<M>& text)
    = delete;

    std::string_view Text() const { return m_text; }

private:
    std::string m_text; ///< Its own copy, so that it may stand in a tuple that a function gives.
};

/// A binary parameter, declared `binary(N)`: all N bytes go, zeros after the value. A longer value fails the call.
template <std::size_t N>
class Binary
{
public:
    Binary(std::span<const std::uint8_t> bytes) : m_bytes(bytes.begin(), bytes.end()) {}

    std::span<const std::uint8_t> Bytes() const { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
};

/// A time that the procedure takes as `varchar(30)` text, "yyyymmdd hh:mm:ss.fff", as many of them do.
inline VarChar<30> TimeAsText(const GameDateTime& time)
{
    return time.GetSQLDateTimeString();
}

/// A time that the database may hold as NULL. A NULL loads as the zero record, which no picker shows, and which a date
/// field gives back while the operator leaves it as it was shown; it goes back as NULL, never as a date nobody chose.
inline std::optional<VarChar<30>> TimeAsTextOrNull(const GameDateTime& time)
{
    if (time == GameDateTime())
        return std::nullopt;
    return TimeAsText(time);
}

/// A time declared with that many digits of a second's fraction (column size 23). A bare GameDateTime has 3.
template <int Digits>
requires(Digits >= 0 && Digits <= 3) struct Timestamp
{
    GameDateTime time;
};

/// The arguments of one call. The C++ type picks the SQL type:
///
///     bool             bit         float                  real
///     8-bit integer    tinyint     double                 float
///     16-bit integer   smallint    VarChar<N>             varchar(N)
///     32-bit integer   int         Binary<N>              binary(N)
///     64-bit integer   bigint      GameDateTime           datetime, 3 digits of fraction; Timestamp<D> has D
///
/// An unsigned integer travels as the signed one of the same bits, an enumeration as its underlying type and an empty
/// std::optional as NULL. A std::array or std::tuple gives one parameter for each element.
///
/// Text and bytes have no type of their own: each call states the width that the procedure declares, since a server
/// plans the call by the declared widths, and a value must not be cut to fit them.
class CDbParameters
{
public:
    template <class... Args>
    explicit CDbParameters(const Args&... args)
    {
        (Add(args), ...);
    }

    [[nodiscard]] bool Bind(void* statement);

private:
    enum class Type
    {
        Bit,
        TinyInt,
        SmallInt,
        Int,
        BigInt,
        Real,
        Float,
        VarChar,
        DateTime,
        Binary,
    };

    struct Parameter
    {
        Type type;
        std::vector<char> bytes;
        std::int64_t length = 0; ///< The driver reads it when the call runs.
        std::size_t columnSize = 0;
        std::int16_t digits = 0;
        bool isNull = false;
        std::int32_t* output = nullptr;
    };

    void Add(Type type, const void* bytes, std::size_t size, std::size_t columnSize = 0, std::int16_t digits = 0);
    void AddSized(Type type, const void* bytes, std::size_t size, std::size_t width);

    template <std::integral T>
    void Add(T value)
    {
        static_assert(!std::is_same_v<T, char> && !std::is_same_v<T, std::int8_t>, "tinyint is std::uint8_t");
        const Type type = std::is_same_v<T, bool> ? Type::Bit
                          : sizeof(T) == 1        ? Type::TinyInt
                          : sizeof(T) == 2        ? Type::SmallInt
                          : sizeof(T) == 4        ? Type::Int
                                                  : Type::BigInt;
        Add(type, &value, sizeof(value));
    }

    template <class T>
    requires std::is_enum_v<T>
    void Add(T value) { Add(static_cast<std::underlying_type_t<T>>(value)); }

    void Add(float value) { Add(Type::Real, &value, sizeof(value)); }
    void Add(double value) { Add(Type::Float, &value, sizeof(value)); }
    template <std::size_t N>
    void Add(const VarChar<N>& text)
    {
        AddSized(Type::VarChar, text.Text().data(), text.Text().size(), N);
    }
    template <std::size_t N>
    void Add(const Binary<N>& bytes)
    {
        AddSized(Type::Binary, bytes.Bytes().data(), bytes.Bytes().size(), N);
    }
    // Text and bytes state their width: see VarChar and Binary.
    void Add(std::string_view) = delete;
    void Add(const std::vector<std::uint8_t>&) = delete;

    void Add(const GameDateTime& time) { AddTime(time, 3); }
    template <int Digits>
    void Add(const Timestamp<Digits>& time)
    {
        AddTime(time.time, Digits);
    }
    void AddTime(const GameDateTime& time, std::int16_t digits);
    void Add(const ReturnValue& result);

    template <class T>
    void Add(const std::optional<T>& value)
    {
        Add(value.value_or(T{}));
        m_parameters.back().isNull = !value;
    }

    template <class T, std::size_t N>
    void Add(const std::array<T, N>& values)
    {
        for (const T& value : values)
            Add(value);
    }

    template <class... Ts>
    void Add(const std::tuple<Ts...>& values)
    {
        std::apply([this](const auto&... value) { (this->Add(value), ...); }, values);
    }

    std::vector<Parameter> m_parameters;
    bool m_refused = false; ///< A value was longer than its parameter.
};
