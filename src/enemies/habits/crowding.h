#pragma once

#include "core/actor.h"

namespace game {

/// Whether the room holds so many walkers of that kind that nothing should make more. Sleepers count, or they would
/// pile up without end beyond the edge of the view.
inline bool is_crowded_with(const actor& maker, kind_id walker) {
    constexpr int crowd = 6;
    int found = 0;
    for (const instance& each : maker.here().instances().everyone()) found += each.is(walker);
    return found >= crowd;
}

}  // namespace game
