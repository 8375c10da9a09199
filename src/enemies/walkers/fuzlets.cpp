// Powder beetles: one carries a pot that a knock sets alight, the other a keg that is lit already.

#include "enemies/walkers/parachutist.h"
#include "enemies/walkers/stunned.h"
#include "platform/engine/catalogue.h"

#include "names/sprites/enemies/tinkers.h"

namespace game {

namespace {

/// Keeps the speed that its maker gives it. It never sleeps, so its fuse burns on outside the view.
class cannonbomb final : public facing_enemy {
    static constexpr int walk_steps = 150, flash_steps = 50;

    timer walk_ends{this, &cannonbomb::flash};
    timer fuse_ends{this, &cannonbomb::explode};

    void create() override {
        hardness = armour::shotproof;
        frame_speed = walking_pace;
        walk_ends.set(walk_steps);
    }

    void flash() {
        hspeed = 0;
        set_sprite(spr_cannonbomb2);
        frame_speed = 0.5;
        fuse_ends.set(flash_steps);
    }

    void explode() {
        spawn(kind::explosion, x - 8, y);
        destroy();
    }
};

/// Lands as a lit keg that runs faster than a walker.
class fuzlet_parachute final : public parachutist {
public:
    fuzlet_parachute() : parachutist(kind::cannonbomb, spr_cannonbomb, bomb_speed) { hardness = armour::shotproof; }

private:
    static constexpr double bomb_speed = 1;  // pixels per step
};

}  // namespace

void add_fuzlets(catalogue& kinds) {
    kinds.add<stunnable_walker>(kind::fuzlet, kind::fuzlet_hold, armour::shotproof)
        .sprite(spr_fuzlet)
        .counts_as(kind::deactenemyparent);
    kinds.add<cannonbomb>(kind::cannonbomb).sprite(spr_cannonbomb).counts_as(kind::enemyparent);
    kinds.add<fuzlet_parachute>(kind::fuzlet_parachute).sprite(spr_fuzlet_parachute).counts_as(kind::deactenemyparent);
}

}  // namespace game
