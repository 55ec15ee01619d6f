#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

/// Cuts off the fraction. Whatever the database holds, this is defined: too large a number saturates.
template <class Integer = std::int64_t>
Integer WholePart(float value)
{
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value))
        return 0;
    if (std::abs(value) >= static_cast<float>(Limits::max()))
        return value < 0 ? Limits::min() : Limits::max();
    return static_cast<Integer>(value);
}
