// Terrain has no behaviour and no picture: rooms draw their ground as scenery, and bodies look these kinds up.

#include "core/kinds.h"
#include "platform/engine/catalogue.h"

#include "names/sprites/core/masks.h"

namespace game {

void add_terrain(catalogue& kinds) {
    const auto add = [&](kind_id kind, sprite_id shape = spr_cellmask) {
        return kinds.add(kind).sprite(shape).terrain();
    };

    add(kind::solidtop);
    // Bodies land on what counts as `solidtop` but turn and bump their heads at `solid`, so a
    // plain `solidtop` can be passed from below and a solid cannot.
    add(kind::solid).counts_as(kind::solidtop);
    add(kind::slippery).counts_as(kind::solidtop);
    add(kind::climb);
    add(kind::climb_net).counts_as(kind::climb);
    add(kind::swim);

    // Slopes count as neither `solid` nor `solidtop`, so the wall and ceiling tests pass over them
    // and `supported` asks for this parent separately.
    kinds.add_parent(kind::slopeparent);
    add(kind::slope_up, spr_slope_up).counts_as(kind::slopeparent);
    add(kind::slope_down, spr_slope_down).counts_as(kind::slopeparent);
    add(kind::slope_gentle_up, spr_slope_gentle_up).counts_as(kind::slopeparent);
    add(kind::slope_gentle_down, spr_slope_gentle_down).counts_as(kind::slopeparent);

    // Being solid, a slanted ceiling makes `bump_head` lower a body pixel by pixel until its top
    // row is free.
    add(kind::ceiling_up, spr_ceiling_up).counts_as(kind::solid);
    add(kind::ceiling_down, spr_ceiling_down).counts_as(kind::solid);
    add(kind::ceiling_gentle_up, spr_ceiling_gentle_up).counts_as(kind::solid);
    add(kind::ceiling_gentle_down, spr_ceiling_gentle_down).counts_as(kind::solid);
}

}  // namespace game
