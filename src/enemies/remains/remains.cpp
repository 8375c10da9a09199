// What a beaten enemy leaves behind. Remains touch nothing; their creator gives them their picture.

#include "core/physics/footing.h"
#include "enemies/kinds.h"
#include "enemies/remains/enemy_multidead.h"
#include "platform/engine/catalogue.h"

#include "names/sprites/enemies/trundels.h"

namespace game {

namespace {

/// Falls off the screen upside down.
class tumbling final : public actor {
public:
    explicit tumbling(double first_vspeed) {
        vspeed = first_vspeed;
        gravity = weight;
        yscale = -1;
    }

private:
    static constexpr double weight = 0.2;  // pixels per step, per step

    void step() override {
        vspeed = std::min(vspeed, fastest_fall);
        if (below_room()) destroy();
    }
};

class flattened final : public actor {
    static constexpr int lasts_steps = 30;
    static constexpr double weight = 0.25;  // pixels per step, per step

    timer fades{this, &flattened::destroy};

    void create() override {
        gravity = weight;
        fades.set(lasts_steps);
    }
};

}  // namespace

void enemy_multidead::create() { next_corpse.set(steps_between); }

void enemy_multidead::draw() { screen().sprite(picture(), 0, x, y, {.xscale = 1.0 * killxscale, .yscale = -1}); }

void enemy_multidead::shed() {
    instance& body = spawn(kind::enemy_dead, x, y);
    body.set_sprite(picture());
    body.xscale = killxscale;
    --count > 0 ? next_corpse.set(steps_between) : destroy();
}

void add_remains(catalogue& kinds) {
    kinds.add<enemy_multidead>(kind::enemy_multidead).sprite(spr_trundel).depth(-3);
    constexpr double death_hop = -6;  // pixels per step
    kinds.add<tumbling>(kind::enemy_dead, death_hop).sprite(spr_trundel).depth(-3);
    kinds.add<tumbling>(kind::enemy_stomped, 0.0).sprite(spr_trundel).depth(-3);
    kinds.add<flattened>(kind::stomped).sprite(spr_stomped).depth(-3);
}

}  // namespace game
