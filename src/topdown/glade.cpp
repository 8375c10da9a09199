// What stands about in the glade.

#include "names/sprites/topdown/glade.h"

#include "core/actor.h"
#include "platform/engine/catalogue.h"
#include "topdown/kinds.h"

#include "names/sounds.h"

namespace game {

namespace {

/// A wall until the sword cuts it.
class arbusto final : public actor {
    touch meets_sword{this, kind::rango_espada, &arbusto::cut};

    void cut() {
        play(snd_pickup);
        spawn(kind::hojas, x, y);
        become(kind::tronco_arbusto);
    }
};

/// They fly up, come down, and stay where they fall.
class hojas final : public actor {
    void create() override { frame_speed = 0.3; }

    void animation_end() override {
        frame = -1;
        frame_speed = 0;
    }
};

}  // namespace

void add_glade(catalogue& kinds) {
    kinds.add(kind::topdownwall).sprite(spr_topdownwall).depth(3);
    kinds.add(kind::enemywall).sprite(spr_enemywall).depth(5);
    kinds.add<arbusto>(kind::arbusto).sprite(spr_arbusto).depth(3).counts_as(kind::topdownwall);
    kinds.add<hojas>(kind::hojas).sprite(spr_hojas).depth(4);
    kinds.add(kind::tronco_arbusto).sprite(spr_tronco_arbusto).depth(5);
}

}  // namespace game
