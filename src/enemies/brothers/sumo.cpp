// The badger whose stamp sends a bolt down from his ledge, and the flames that a bolt leaves.

#include "core/protocols/plain_hazard.h"
#include "enemies/protocols/enemyparent.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/enemies/mekkars.h"

namespace game {

namespace {

// Walks a badger to and fro on his ledge through a ring of three timers: lift_leg(), stamp() and
// walk_back() each set the next, so one that failed to do so would stop him for good. The flame
// stands apart: it is lifted clear of solid ground when created and lasts for one run of its
// animation.
class sumomekkar final : public facing_enemy {
    static constexpr int first_steps = 15, lift_steps = 22, rest_steps = 70, walk_steps = 64;

    timer walk_ends{this, &sumomekkar::lift_leg};
    timer leg_falls{this, &sumomekkar::stamp};
    timer rest_ends{this, &sumomekkar::walk_back};

    void create() override {
        hardness = armour::shotproof;
        stomp = landing::unstompable;
        direct = 1;
        walk_ends.set(first_steps);
    }

    void step() override { gravitystep(); }

    void lift_leg() {
        set_sprite(spr_sumomekkar_stomp);
        frame = 0;
        frame_speed = 0.09;
        hspeed = 0;
        // Each rightward walk ends at his starting place, so putting him there exactly keeps small
        // errors from adding up.
        if (direct > 0) x = xstart;
        leg_falls.set(lift_steps);
    }

    void stamp() {
        frame = frame_speed = 0;
        play(snd_grodlem);
        // The bolt starts at x when he faces right and at x - 16 when he faces left.
        spawn(kind::lightning, x - 8 + 8 * direct, y + 48);
        rest_ends.set(rest_steps);
    }

    void walk_back() {
        set_sprite(spr_sumomekkar);
        frame_speed = 0.3;
        direct = -direct;
        hspeed = walking_speed * direct;
        walk_ends.set(walk_steps);
    }
};

class sumoflame final : public plain_hazard {
    void create() override {
        frame_speed = 0.25;
        while (meets(spot(x + 8, bottom()), kind::solid)) y -= 1;
    }

    void animation_end() override { destroy(); }
};

}  // namespace

void add_sumo(catalogue& kinds) {
    kinds.add<sumomekkar>(kind::sumomekkar).sprite(spr_sumomekkar).counts_as(kind::deactenemyparent);
    kinds.add<sumoflame>(kind::sumoflame).sprite(spr_sumoflame).depth(-2);
}

}  // namespace game
