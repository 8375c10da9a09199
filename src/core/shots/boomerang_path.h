#pragma once

#include "core/actor.h"

namespace game {

/// A boomerang's way: up, level, down through the turn, and back at the height it was thrown from.
class boomerang_path {
public:
    /// In every Step. The thrower has given it its horizontal speed.
    void steer(instance& flyer) {
        if (age_ == 0) flyer.vspeed = -1;
        if (age_ == levels_off) flyer.vspeed = 0;
        if (age_ == descends) flyer.vspeed = 1;
        if (age_ == turns) flyer.hspeed = -flyer.hspeed;
        if (age_ == heads_home) {
            flyer.vspeed = 0;
            flyer.y = flyer.ystart;
        }
        ++age_;
    }

    /// On the last, level stretch, where it may be caught.
    bool homeward() const { return age_ > heads_home; }

private:
    // Steps since the throw.
    static constexpr int levels_off = 32, descends = levels_off + 40, turns = descends + 16, heads_home = turns + 16;

    int age_ = 0;
};

}  // namespace game
