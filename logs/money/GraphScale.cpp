/*
 * Turns a series of amounts into coordinates on the sheet and into the numbers for its lines. The
 * constructor finds the highest and the lowest amount, and the other methods work from these two
 * and the number of rows.
 */
#include "logs/money/GraphScale.h"

#include <algorithm>
#include <array>

namespace
{

/// Always fits, which the signed difference may not.
std::uint64_t Distance(std::int64_t high, std::int64_t low)
{
    return static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low);
}

} // namespace

CGraphScale::CGraphScale(std::span<const std::int64_t> values) : m_count(values.size())
{
    for (const std::int64_t value : values)
    {
        m_max = std::max(m_max, value);
        m_min = std::min(m_min, value);
    }
}

double CGraphScale::X(std::size_t count) const
{
    // The early return also keeps an empty series from dividing 0 by 0.
    return count == 0 ? LEFT : LEFT + SERIES_WIDTH * static_cast<double>(count) / static_cast<double>(m_count);
}

double CGraphScale::Y(std::int64_t value) const
{
    // Both limits start at 0, so they are equal only if no amount differs from 0; the division
    // below would then be by zero.
    if (m_max == m_min)
        return BOTTOM;
    return TOP +
           (BOTTOM - TOP) * static_cast<double>(Distance(m_max, value)) / static_cast<double>(Distance(m_max, m_min));
}

std::int64_t CGraphScale::Level(int line) const
{
    const std::uint64_t step = Distance(m_max, m_min) / (LEVEL_COUNT + 1);
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(m_max) - line * step);
}

std::size_t CGraphScale::RowsPerLine() const
{
    struct Band
    {
        std::size_t below;
        std::size_t rowsPerLine;
    };
    constexpr std::array<Band, 8> BANDS{
        {{50, 1}, {100, 2}, {250, 10}, {500, 50}, {1000, 100}, {5000, 200}, {10000, 500}, {50000, 1000}}};
    // The limits are exclusive: 49 rows give a line at each row, 50 rows one at every second.
    for (const Band& band : BANDS)
        if (m_count < band.below)
            return band.rowsPerLine;
    return 5000;
}
