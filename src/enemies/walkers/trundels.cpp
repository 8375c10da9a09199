// Trundels: the plainest walkers.

#include "names/sprites/enemies/trundels.h"

#include "enemies/protocols/enemyparent.h"
#include "platform/engine/catalogue.h"

namespace game {

namespace {

class trundel final : public enemyparent {
    void create() override { start_as_walker(); }

    void stompedon() override {
        spawn(kind::stomped, std::round(x), y);
        destroy();
    }
};

/// A trundel with wings. It hops low, high, low, then walks for a while.
class paratrundel final : public enemyparent {
    static constexpr double low_hop = -3, high_hop = -5;  // pixels per step
    static constexpr int walk_steps = 100;

    enum class phase { walking, first_hop, high_hop, last_hop };
    phase now = phase::walking;
    timer next_hops{this, &paratrundel::start_hops};

    void create() override {
        start_as_walker();
        next_hops.set(walk_steps);
    }

    void step() override {
        enemyparent::step();
        if (standing()) land();
    }

    /// A stomp only costs it its wings.
    void stompedon() override { become(kind::trundel).hspeed = hspeed; }

    void start_hops() {
        hop(low_hop);
        set_sprite(spr_paratrundel2);
        now = phase::first_hop;
    }

    void land() {
        switch (now) {
            case phase::first_hop:
                vspeed = high_hop;
                now = phase::high_hop;
                break;
            case phase::high_hop:
                vspeed = low_hop;
                now = phase::last_hop;
                next_hops.set(walk_steps);
                break;
            case phase::last_hop:
                set_sprite(spr_paratrundel);
                now = phase::walking;
                break;
            case phase::walking: break;
        }
    }
};

}  // namespace

void add_trundels(catalogue& kinds) {
    kinds.add<trundel>(kind::trundel).sprite(spr_trundel).counts_as(kind::deactenemyparent);
    kinds.add<paratrundel>(kind::paratrundel).sprite(spr_paratrundel).counts_as(kind::deactenemyparent);
}

}  // namespace game
