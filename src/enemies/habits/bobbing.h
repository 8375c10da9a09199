#pragma once

#include <array>

namespace game {

/// A gentle rise and fall of the picture alone.
class bobbing {
public:
    /// Once a step. While it is not `afloat` the bob goes on unseen.
    void advance(bool afloat = true) {
        if (++steps_ % steps_between != 0) return;
        offset_ = afloat ? table[steps_ / steps_between - 1] : 0;
        steps_ %= steps_between * table.size();
    }
    /// Pixels to add to the y at which it is drawn.
    int offset() const { return offset_; }

private:
    static constexpr std::size_t steps_between = 10;
    static constexpr std::array table{1, 0, -1, -2, -1, 0, 1, 2};

    std::size_t steps_ = 0;
    int offset_ = 0;
};

}  // namespace game
