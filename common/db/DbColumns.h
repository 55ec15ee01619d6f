#pragma once

#include "common/text/FixedText.h"
#include "common/util/GameDateTime.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

/// Passes over result columns that nobody reads.
struct SkipColumns
{
    int count = 1;
};

/// A text that goes back where it came from. Its field keeps all the column's bytes, even where they fill it with no
/// zero after them, and a longer value fails the fetch as a number that does not fit does: cut, it would be written
/// back over the stored text. Other text is only shown, and is cut to its field.
template <std::size_t N>
struct WholeText
{
    FixedText<N>& field;
};

template <std::size_t N>
WholeText<N> Whole(FixedText<N>& field)
{
    return {field};
}

/// Says where the columns of a result go, in column order:
///
///     [](CDbColumns& bind, SBlock& row) { bind(row.name, row.type, SkipColumns{2}, row.start); }
///
/// It takes the types that CDbParameters takes. A number that does not fit its field fails the fetch; an unsigned
/// field also takes the signed number of the same bits. Text is cut to its field, unless it is kept Whole. NULL leaves
/// the field cleared.
class CDbColumns
{
public:
    template <class... Fields>
    void operator()(Fields&&... fields)
    {
        (Add(fields), ...);
    }

    [[nodiscard]] bool Bind(void* statement);
    int Count() const { return m_count; }
    /// Moves the row just fetched into the fields. Gives the number of a column that did not fit, or 0.
    int Store();
    /// For a column that did not fit: the value's length and the field's, as "21 bytes, field 20 bytes".
    std::string Misfit(int column) const;

private:
    static constexpr std::size_t MAX_VALUE_SIZE = 8000; ///< SQL Server's, for varchar and varbinary.

    enum class Type
    {
        Integer,
        Double,
        Text,
        DateTime,
        Bytes,
    };

    struct Column
    {
        using StoreFunction = bool (*)(const Column&, void* field);

        int number;
        Type type;
        void* field;
        StoreFunction store;
        std::size_t fieldSize; ///< In bytes; 0 where every value fits.
        std::vector<char> buffer;
        std::int64_t length = 0;

        std::int64_t Integer() const;
        double Double() const;
        std::string_view Bytes() const;
        GameDateTime DateTime() const;
    };

    template <std::integral T>
    static bool Convert(const Column& column, T& field)
    {
        const std::int64_t value = column.Integer();
        field = static_cast<T>(value);
        if constexpr (std::is_same_v<T, bool>)
            return true;
        else
            return std::in_range<T>(value) || std::in_range<std::make_signed_t<T>>(value);
    }

    template <std::floating_point T>
    static bool Convert(const Column& column, T& field)
    {
        field = static_cast<T>(column.Double());
        return true;
    }

    template <class T>
    requires std::is_constructible_v<T, std::string_view>
    static bool Convert(const Column& column, T& field)
    {
        field = T(column.Bytes());
        return true;
    }

    static bool Convert(const Column& column, GameDateTime& field);
    static bool Convert(const Column& column, std::vector<std::uint8_t>& field);

    template <class T>
    static constexpr Type TypeOf()
    {
        return std::is_integral_v<T>                          ? Type::Integer
               : std::is_floating_point_v<T>                  ? Type::Double
               : std::is_same_v<T, GameDateTime>              ? Type::DateTime
               : std::is_same_v<T, std::vector<std::uint8_t>> ? Type::Bytes
                                                              : Type::Text;
    }

    template <class T>
    static constexpr std::size_t FieldSizeOf()
    {
        return std::is_integral_v<T> && !std::is_same_v<T, bool> ? sizeof(T) : 0;
    }

    template <class T>
    void Add(T& field)
    {
        Add(
            TypeOf<T>(), &field, [](const Column& column, void* to) { return Convert(column, *static_cast<T*>(to)); },
            FieldSizeOf<T>());
    }

    template <class T>
    void Add(std::optional<T>& field)
    {
        Add(
            TypeOf<T>(), &field,
            [](const Column& column, void* to) {
                return Convert(column, static_cast<std::optional<T>*>(to)->emplace());
            },
            FieldSizeOf<T>());
    }

    template <class T, std::size_t N>
    void Add(std::array<T, N>& fields)
    {
        for (T& field : fields)
            Add(field);
    }

    template <std::size_t N>
    void Add(WholeText<N>& whole)
    {
        Add(
            Type::Text, &whole.field,
            [](const Column& column, void* to) {
                const std::string_view bytes = column.Bytes();
                *static_cast<FixedText<N>*>(to) = FixedText<N>::Whole(bytes);
                return bytes.size() <= N;
            },
            N);
    }

    void Add(SkipColumns skip) { m_count += skip.count; }
    void Add(Type type, void* field, Column::StoreFunction store, std::size_t fieldSize);

    std::vector<Column> m_columns;
    int m_count = 0;
};
