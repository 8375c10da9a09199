#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

struct point {
    double x = 0, y = 0;
    friend bool operator==(point, point) = default;
};

struct extent {
    int width = 0, height = 0;
    friend bool operator==(extent, extent) = default;
};

/// The pixel that a coordinate lies in. Wild values, NaN included, end at the rim of the world.
constexpr int pixel(double coordinate) {
    constexpr int rim = 1 << 24;
    if (!(coordinate > -rim)) return -rim;
    if (coordinate > rim) return rim;
    const int whole = static_cast<int>(coordinate);
    return whole > coordinate ? whole - 1 : whole;
}

/// A rectangle of whole pixels; all four edges belong to it.
struct box {
    int left = 0, top = 0, right = -1, bottom = -1;

    constexpr int width() const { return right - left + 1; }
    constexpr int height() const { return bottom - top + 1; }
    constexpr double centre_x() const { return (left + right) / 2.0; }
    constexpr double centre_y() const { return (top + bottom) / 2.0; }
    constexpr bool empty() const { return right < left || bottom < top; }
    constexpr bool overlaps(const box& other) const {
        return left <= other.right && other.left <= right && top <= other.bottom && other.top <= bottom;
    }
    constexpr box clipped(const box& to) const {
        return {std::max(left, to.left), std::max(top, to.top), std::min(right, to.right), std::min(bottom, to.bottom)};
    }
    constexpr box grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
    constexpr box shifted(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    friend constexpr bool operator==(const box&, const box&) = default;
};

/// The pixels between two corners, which may come in either order.
constexpr box area(double x1, double y1, double x2, double y2) {
    return {pixel(std::min(x1, x2)), pixel(std::min(y1, y2)), pixel(std::max(x1, x2)), pixel(std::max(y1, y2))};
}
constexpr box row(double y, double x1, double x2) { return area(x1, y, x2, y); }
constexpr box column(double x, double y1, double y2) { return area(x, y1, x, y2); }
constexpr box spot(double x, double y) { return area(x, y, x, y); }

constexpr int sign(double value) { return (value > 0) - (value < 0); }

/// `value` moved by at most `step` toward `target`.
constexpr double approach(double value, double target, double step) {
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

// Directions are degrees counter-clockwise from the right, as seen on the screen: 90 is up.

/// The same direction within [0, 360).
double normal_direction(double degrees);
double direction_of(point offset);
inline double direction_to(point from, point to) { return direction_of({to.x - from.x, to.y - from.y}); }
inline double distance(point from, point to) { return std::hypot(to.x - from.x, to.y - from.y); }
/// The offset of that length in that direction; exactly 0 across the four axis directions.
point polar(double length, double direction);

}  // namespace engine
