#pragma once

#include "core/actor.h"
#include "level/kinds.h"

namespace game {

/// A 32-pixel bubble that drifts toward the player and pops on whatever it meets.
class floating_bubble : public actor {
public:
    void create() override;
    void step() override;
    void pop();

protected:
    /// Leaves its content in the 16-pixel cell at that point.
    virtual void release(double at_x, double at_y) = 0;

private:
    void touch_slope();
    void touch_top(instance& platform);

    timer aims_again{this, &floating_bubble::halt};
    touch meets_player{this, kind::tovan, &floating_bubble::pop};
    touch meets_wall{this, kind::solid, &floating_bubble::pop};
    touch meets_slope{this, kind::slopeparent, &floating_bubble::touch_slope};
    touch meets_top{this, kind::solidtop, &floating_bubble::touch_top};
    touch meets_blast{this, kind::vombelkiller, &floating_bubble::pop};
};

}  // namespace game
