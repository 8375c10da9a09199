#pragma once

#include <vector>

#include "platform/data/sprites/picture.h"

namespace engine::art {

/// Paints one layer onto one frame.
class brush {
public:
    struct manner {
        bool behind = false;  ///< under what is already drawn
        bool inside = false;  ///< only over what is already drawn
        bool dither = false;  ///< every other pixel
        bool wrap = false;    ///< what leaves one side comes back in at the other
    };

    brush(bitmap& target, ink_table& inks, manner how) : target_(target), inks_(inks), how_(how) {}

    void stamp(const bitmap& source, corner top_left);
    void rectangle(box where, ink fill);
    void ellipse(box where, ink fill);
    void polygon(const std::vector<corner>& points, ink fill);
    void line(const std::vector<corner>& points, ink fill);
    /// Fills below a smooth curve through evenly spaced heights that meets itself at the sides.
    void ridge(const std::vector<double>& heights, ink fill, ink edge);

private:
    void dot(int x, int y, ink fill);

    bitmap& target_;
    ink_table& inks_;
    manner how_;
};

}  // namespace engine::art
