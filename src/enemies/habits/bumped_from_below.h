#pragma once

#include <array>

#include "core/player/tovan.h"

namespace game {

/// Adds the bump of a platform that the player jumps into from below: `class crate : public bumped_from_below<actor>`.
/// Its picture rises a few pixels and settles again, and nothing bumps it again before it has settled.
template <class Base>
class bumped_from_below : public Base {
public:
    using Base::Base;

    /// Its picture is raised.
    bool bumped() const { return raised_ > 0; }

protected:
    /// Once a step, with the strip under it in which a player in the air bumps it.
    void watch_from_below(box under) {
        const tovan* below = this->player_in(under);
        if (!bumped() && below && below->airborne()) next_height.set(1);
    }

    /// Pixels by which its picture is raised.
    int raised() const { return raised_; }

private:
    static constexpr std::array heights{2, 4, 6, 8, 6, 4, 0};  // pixels, one step each

    void rise_or_settle() {
        raised_ = heights[next_];
        next_ = (next_ + 1) % heights.size();
        if (bumped()) next_height.set(1);
    }

    int raised_ = 0;
    std::size_t next_ = 0;
    timer next_height{this, &bumped_from_below::rise_or_settle};
};

}  // namespace game
