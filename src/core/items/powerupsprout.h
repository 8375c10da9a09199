#pragma once

#include "core/actor.h"

namespace game {

/// An item on its way out of a block. Its creator gives it the item's sprite.
class powerupsprout final : public actor {
public:
    /// The item hops out instead of just appearing.
    bool bounce = false;

private:
    void create() override;
    double way_out() const;
    void begin();
    void finish();

    timer emerges{this, &powerupsprout::finish};
    timer begins{this, &powerupsprout::begin};
};

/// Lets that item sprout from a block; nothing comes of a number that is no item.
powerupsprout* sprout_item(const actor& block, int constant, double at_x, double at_y);

}  // namespace game
