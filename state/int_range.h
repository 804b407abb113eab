#pragma once

#include <climits>
#include <cmath>

// Positions are ints, but they are computed from columns, rows and speeds that can lie far
// outside the window. These conversions give the nearest int where a plain conversion would
// be undefined.

// Truncates toward zero; a value beyond the int range gives the nearest end, NaN gives 0.
inline int truncateToInt(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    if (value <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

inline int clampToInt(long long value) {
    if (value > INT_MAX) {
        return INT_MAX;
    }
    if (value < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}
