/*
 * Registers puffs that differ only in picture and pace; the number after the kind is the frames
 * per step passed to `one_shot`, which destroys each when its animation ends.
 */
#include "core/effects/one_shot.h"
#include "platform/engine/catalogue.h"

#include "names/sprites/core/effects.h"

namespace game {

void add_puffs(catalogue& kinds) {
    kinds.add<one_shot>(kind::smoke, 0.3).sprite(spr_smoke).depth(actor::puff_depth);
    kinds.add<one_shot>(kind::statuesmoke, 0.2).sprite(spr_statuesmoke).depth(actor::puff_depth);
    kinds.add<one_shot>(kind::spinthump, 0.4).sprite(spr_spinthump).depth(actor::puff_depth);
    kinds.add<one_shot>(kind::sparkletrail, 0.3).sprite(spr_sparkletrail).depth(actor::puff_depth);
}

}  // namespace game
