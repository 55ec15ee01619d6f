#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

/// Where a series of amounts lies on the money graph. The coordinates are those of a sheet of a fixed size, which the
/// widget stretches to its own.
class CGraphScale
{
public:
    static constexpr double SHEET_WIDTH = 1218;
    static constexpr double SHEET_HEIGHT = 364;
    static constexpr double LEFT = 5;
    static constexpr double RIGHT = 1213;
    static constexpr double TOP = 5;
    static constexpr double BOTTOM = 339;
    static constexpr double SERIES_WIDTH = 1173;
    /// The lines between the top one and the bottom one.
    static constexpr int LEVEL_COUNT = 5;
    static constexpr double LEVEL_DISTANCE = 55;

    explicit CGraphScale(std::span<const std::int64_t> values);

    /// Of the row with that count; 0 is the left edge.
    double X(std::size_t count) const;
    double Y(std::int64_t value) const;

    /// Both take in 0.
    std::int64_t Max() const { return m_max; }
    std::int64_t Min() const { return m_min; }
    /// The label of the line 1 to LEVEL_COUNT, from the top down.
    std::int64_t Level(int line) const;
    /// The number of rows from one vertical line to the next.
    std::size_t RowsPerLine() const;

private:
    std::size_t m_count;
    std::int64_t m_max = 0;
    std::int64_t m_min = 0;
};
