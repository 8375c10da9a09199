// A stalk that grows from a block, and may lead out through the top of the room.

#include "core/player/tovan.h"
#include "core/travel/warp_markers.h"
#include "level/kinds.h"
#include "platform/engine/catalogue.h"

#include "names/sprites/core/items.h"
#include "names/sprites/core/masks.h"
#include "names/sprites/level/pullables.h"

namespace game {

namespace {

constexpr int cell = 16;  // pixels

class vinewarp final : public actor {
public:
    room_id myroom;

private:
    touch meets_player{this, kind::tovan, &vinewarp::touch_player};

    void touch_player(tovan& hero) {
        if (hero.state == stance::climbing && hero.bottom() < 1) here().go_to(myroom);
    }
};

/// The growing tip, which leaves a `vine` in every cell that it passes.
class beanstalk final : public actor {
    static constexpr int steps_per_cell = 16;

    room_id myroom;
    timer next_vine{this, &beanstalk::lay_vine};
    touch meets_solid{this, kind::solid, &beanstalk::touch_solid};

    void create() override {
        frame_speed = usual_pace;
        vspeed = -1.0 * cell / steps_per_cell;
        next_vine.set(steps_per_cell);
        if (const warproom* exit = first_in(spot(x + cell / 2, y + cell / 2), kind::warproom)) myroom = exit->myroom;
    }

    void lay_vine() {
        y = std::round(y / cell) * cell;
        spawn(kind::vine, x, y);
        next_vine.set(steps_per_cell);
    }

    /// The block that it comes out of does not stop it.
    void touch_solid(instance& solid) {
        if (solid.y != ystart) destroy();
    }

    void step() override {
        if (y >= 0) return;
        if (myroom) spawn(kind_of<vinewarp>{kind::vinewarp}, x, -cell).myroom = myroom;
        destroy();
    }
};

}  // namespace

void add_beanstalk(catalogue& kinds) {
    constexpr int behind_blocks = 2;
    kinds.add<beanstalk>(kind::beanstalk).sprite(spr_beanstalk).depth(behind_blocks);
    kinds.add(kind::vine).sprite(spr_vine).depth(behind_blocks + 1).counts_as(kind::climb);
    kinds.add<vinewarp>(kind::vinewarp).sprite(spr_cellmask).invisible();
}

}  // namespace game
