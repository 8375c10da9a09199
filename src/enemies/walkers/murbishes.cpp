// Murbishes: round walkers that a knock leaves stunned, for the player to pick up.

#include "names/sprites/enemies/murbishes.h"

#include "enemies/shelled/shells.h"
#include "enemies/walkers/parachutist.h"
#include "enemies/walkers/stunned.h"
#include "platform/engine/catalogue.h"

namespace game {

namespace {

class murbish final : public facing_enemy {
    void create() override { start_as_walker(); }
    void stompedon() override { stun(*this, kind::murbish_hold); }
    void bumped() override { toss(stun(*this, kind::murbish_hold)); }
};

}  // namespace

void add_murbishes(catalogue& kinds) {
    kinds.add<murbish>(kind::murbish).sprite(spr_murbish).counts_as(kind::deactenemyparent);
    kinds.add<parachutist>(kind::murbish_parachute, kind::murbish, spr_murbish)
        .sprite(spr_murbish_parachute)
        .counts_as(kind::deactenemyparent);
}

}  // namespace game
