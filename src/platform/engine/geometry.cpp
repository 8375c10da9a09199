/*
 * Converts between offsets and directions; y grows downward on the screen, so its sign flips both
 * ways.
 */
#include "platform/engine/geometry.h"

#include <numbers>

namespace engine {

namespace {
constexpr double radians_per_degree = std::numbers::pi / 180;
}

double normal_direction(double degrees) {
    const double turned = std::fmod(degrees, 360);
    if (turned >= 0) return turned;
    // -90 becomes 270, but -1e-20 + 360 rounds to 360 itself, outside the range, and so becomes 0.
    return turned + 360 < 360 ? turned + 360 : 0;
}

double direction_of(point offset) {
    if (offset.y == 0) return offset.x < 0 ? 180 : 0;
    if (offset.x == 0) return offset.y < 0 ? 90 : 270;
    return normal_direction(std::atan2(-offset.y, offset.x) / radians_per_degree);
}

point polar(double length, double direction) {
    const double degrees = normal_direction(direction);
    // The cosine of 90 degrees comes out near 6e-17, not 0.
    if (degrees == 0) return {length, 0};
    if (degrees == 90) return {0, -length};
    if (degrees == 180) return {-length, 0};
    if (degrees == 270) return {0, length};
    return {length * std::cos(degrees * radians_per_degree), -length * std::sin(degrees * radians_per_degree)};
}

}  // namespace engine
