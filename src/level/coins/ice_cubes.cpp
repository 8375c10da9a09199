// Solid, slippery cubes with something frozen inside, which fire sets free.

#include "core/protocols/shot_targets.h"
#include "level/coins/coins.h"
#include "platform/engine/catalogue.h"

#include "names/sprites/level/coins.h"
#include "names/sprites/level/hazards.h"

namespace game {

namespace {

// Fire reaches the cube through melt, and a derived cube changes what comes out by overriding thaw
// alone.
class icecoin : public actor, public meltable {
    owned<> myslip{this};

    void create() override { myslip = spawn(kind::slippery, x, y); }

    void melt() override {
        // The content is made first, while the cube is still there to give its place and act as
        // the maker.
        thaw();
        become(kind::smoke);
    }
    virtual void thaw() { spawn_in_step(*this, kind::coin, x, y); }
};

// The sprite is set after spawning, so it replaces the one that the gubbick kind starts with.
class icegubbick final : public icecoin {
    void thaw() override { spawn_in_step(*this, kind::gubbick, x, y).set_sprite(spr_gubbick_b); }
};

}  // namespace

void add_ice_cubes(catalogue& kinds) {
    kinds.add<icecoin>(kind::icecoin).sprite(spr_icecoin).counts_as(kind::solid);
    kinds.add<icegubbick>(kind::icegubbick).sprite(spr_icegubbick).counts_as(kind::icecoin);
}

}  // namespace game
