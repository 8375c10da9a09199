// The wind-up tin duck. A knock only stops its spring for a while.

#include "enemies/walkers/stunned.h"
#include "platform/engine/catalogue.h"

#include "names/sprites/enemies/tinkers.h"

namespace game {

namespace {

class mechaturvel final : public stunnable_walker {
public:
    mechaturvel() : stunnable_walker(kind::mechaturvel_hold, armour::shotproof) {}

private:
    void step() override {
        enemyparent::step();
        ledgeturn();
    }
};

/// It walks again wherever it is, also in the player's hands.
class mechaturvel_hold final : public stunned_walker {
    static constexpr int still_steps = 240, stunned_steps = 300, steps_per_shake = 2;

    int offset = 0;
    timer shakes{this, &mechaturvel_hold::shake};
    timer recovers{this, &mechaturvel_hold::recover};

    void create() override {
        shakes.set(still_steps);
        recovers.set(stunned_steps);
    }

    void shake() {
        offset = offset > 0 ? -1 : 1;
        shakes.set(steps_per_shake);
    }

    void recover() {
        spawn(kind::mechaturvel, x + 8, y);
        destroy();
    }

    void draw() override { screen().sprite(sprite(), frame, x + 8 - 8 * direct + offset, y, {.xscale = 1.0 * direct}); }
};

}  // namespace

void add_mechaturvel(catalogue& kinds) {
    kinds.add<mechaturvel>(kind::mechaturvel).sprite(spr_mechaturvel).counts_as(kind::deactenemyparent);
    kinds.add<mechaturvel_hold>(kind::mechaturvel_hold).sprite(spr_mechaturvel_hold).counts_as(kind::murbish_hold);
}

}  // namespace game
