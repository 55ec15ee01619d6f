#pragma once

#include "common/text/FixedText.h"
#include "common/util/GameDateTime.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

/// Stands first in "{? = call ...}", and receives the procedure's return value.
struct ReturnValue
{
    std::int32_t& value;
};

/// The arguments of one call. The C++ type picks the SQL type:
///
///     bool             bit         float                  real
///     8-bit integer    tinyint     double                 float
///     16-bit integer   smallint    text                   varchar
///     32-bit integer   int         GameDateTime           datetime
///     64-bit integer   bigint      std::vector<uint8_t>   varbinary
///
/// An unsigned integer travels as the signed one of the same bits, an enumeration as its underlying type and an empty
/// std::optional as NULL. A std::array or std::tuple gives one parameter for each element.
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
        VarBinary,
    };

    struct Parameter
    {
        Type type;
        std::vector<char> bytes;
        std::int64_t length = 0; ///< The driver reads it when the call runs.
        bool isNull = false;
        std::int32_t* output = nullptr;
    };

    void Add(Type type, const void* bytes, std::size_t size);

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
    void Add(std::string_view text) { Add(Type::VarChar, text.data(), text.size()); }
    void Add(const std::vector<std::uint8_t>& bytes) { Add(Type::VarBinary, bytes.data(), bytes.size()); }
    void Add(const GameDateTime& time);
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
};
