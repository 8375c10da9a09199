#pragma once

#include <span>

#include "platform/engine/geometry.h"

namespace engine {

/// Walks a list of points over and over, each round starting where the last one ended.
class path_walker {
public:
    /// The points outlive the walker, and at least two of them differ.
    explicit path_walker(std::span<const point> points) : points_(points) {}

    /// Goes that many pixels along the path and tells how far that has moved the walker.
    point advance(double length) {
        point moved;
        while (length > 0) {
            const point from = points_[leg_], to = points_[leg_ + 1];
            const double leg_length = distance(from, to);
            const double stride = std::min(length, leg_length - walked_);
            if (stride > 0) {
                moved.x += (to.x - from.x) * stride / leg_length;
                moved.y += (to.y - from.y) * stride / leg_length;
            }
            walked_ += stride;
            length -= stride;
            if (length > 0) {
                leg_ = (leg_ + 1) % (points_.size() - 1);
                walked_ = 0;
            }
        }
        return moved;
    }

private:
    std::span<const point> points_;
    std::size_t leg_ = 0;
    double walked_ = 0;
};

}  // namespace engine
