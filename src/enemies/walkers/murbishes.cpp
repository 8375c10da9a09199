// Murbishes: round walkers that a knock leaves stunned, for the player to pick up.

#include "names/sprites/enemies/murbishes.h"

#include "enemies/walkers/parachutist.h"
#include "enemies/walkers/stunned.h"
#include "platform/engine/catalogue.h"

namespace game {

void add_murbishes(catalogue& kinds) {
    kinds.add<stunnable_walker>(kind::murbish, kind::murbish_hold)
        .sprite(spr_murbish)
        .counts_as(kind::deactenemyparent);
    kinds.add<parachutist>(kind::murbish_parachute, kind::murbish, spr_murbish)
        .sprite(spr_murbish_parachute)
        .counts_as(kind::deactenemyparent);
}

}  // namespace game
