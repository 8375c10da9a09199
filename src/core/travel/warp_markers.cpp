/*
 * Lets a `warproom` send the player on, and registers the markers that pipes and doors use. The
 * arrival point is stored in `shared()` before the room change is asked for.
 */
#include "core/travel/warp_markers.h"

#include "platform/engine/catalogue.h"

#include "names/sprites/core/masks.h"

namespace game {

bool warproom::leave(int exit_width) const {
    if (!myroom) return false;
    if (postchange != arrival::as_placed) {
        // The middle of the exit: a `postx` of 64 and a pipe 32 wide give x 80.
        const point at = destination(exit_width);
        shared().postchange = postchange;
        shared().postx = at.x;
        shared().posty = at.y;
    }
    here().go_to(myroom);
    return true;
}

void add_warp_markers(catalogue& kinds) {
    const auto with_point = [](auto marker) {
        return marker.sprite(spr_cellmask)
            .terrain()
            .setting("postx", &warp_marker::postx)
            .setting("posty", &warp_marker::posty);
    };
    with_point(kinds.add<warp_marker>(kind::postchange));
    with_point(kinds.add<warproom>(kind::warproom))
        .setting("postchange", &warproom::postchange)
        .setting("myroom", &warproom::myroom);
    for (const kind_id cannon : {kind::cannonup, kind::cannondiagonal})
        kinds.add(cannon).sprite(spr_cellmask).terrain();
}

}  // namespace game
