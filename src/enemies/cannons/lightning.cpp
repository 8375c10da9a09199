// The bolt of storms and of the stamping badger. Where it strikes, flames spread to both sides.

#include "enemies/protocols/enemyparent.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/enemies/burners.h"

namespace game {

namespace {

class lightning final : public physicsparent {
    static constexpr double bolt_gravity = 0.3;  // pixels per step, per step
    static constexpr int spread_steps = 15;
    static constexpr int flame_spacing = 16, full_reach = 32;  // pixels

    int reach = 0;
    timer spreads{this, &lightning::spread};
    touch meets_player{this, kind::tovan, &lightning::hurt};

    void create() override {
        gravity = bolt_gravity;
        frame_speed = 0.3;
    }

    void step() override {
        if (!visible) return;
        physicsparent::step();
        if (standing()) return strike();
        gravity = bolt_gravity;
    }

    /// Once it has struck, nothing would bring it down again.
    void blockhop() override {
        if (visible) physicsparent::blockhop();
    }

    void strike() {
        visible = false;
        vspeed = 0;
        play(snd_flames);
        spawn(kind::sumoflame, x, y - 16);
        spreads.set(spread_steps);
    }

    void spread() {
        reach += flame_spacing;
        for (const int side : {1, -1}) spawn(kind::sumoflame, x + side * reach, y - 16);
        reach < full_reach ? spreads.set(spread_steps) : destroy();
    }

    void hurt(tovan& hero) { hero.takehit(); }
};

}  // namespace

void add_lightning(catalogue& kinds) { kinds.add<lightning>(kind::lightning).sprite(spr_lightning).depth(-2); }

}  // namespace game
