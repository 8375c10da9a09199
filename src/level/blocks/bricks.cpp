// The two blocks that give way: the brick breaks, and the flip block spins open.

#include "names/sprites/level/bricks.h"

#include "core/effects/shards.h"
#include "level/blocks/blockparent.h"
#include "platform/engine/catalogue.h"

#include "names/sprites/core/effects.h"

namespace game {

namespace {

/// Bounces a grown player who comes spinning down on the block on foot; true if he did.
bool take_spin_stomp(const actor& block) {
    tovan* hero = falling_onto(block);
    if (!hero || !hero->stompstyle || hero->mounted() || hero->in_form(form::small)) return false;
    hero->rebound();
    return true;
}

/// Breaks at the top of its bump, unless that came from a small player's head.
class brick final : public blockparent {
public:
    brick() { frame_speed = usual_pace; }

private:
    timer sinks_whole{this, &brick::sink_whole};

    void step() override {
        blockparent::step();
        if (take_spin_stomp(*this)) turns.set(1);
    }

    void hit() override {
        if (shared().powerup != form::small || !struck_from_below(*this)) return;
        turns.stop();
        sinks_whole.set(bump_steps);
    }

    void sink_whole() { blockparent::turn(); }

    void turn() override {
        four_shard_break(*this);
        destroy();
    }
};

/// A bump sets it spinning, and it can be passed until it stops.
class flipblock final : public blockparent {
    static constexpr int extra_flips = 8;

    int flips = 0;

    void step() override {
        blockparent::step();
        if (!ready || !take_spin_stomp(*this)) return;
        four_shard_break(*this, spr_shard_y);
        destroy();
    }

    void settle() override {
        frame_speed = usual_pace;
        flips = extra_flips;
        mysolid.destroy();
    }

    void animation_end() override {
        if (flips > 0) {
            --flips;
        } else if (!touching(kind::tovan)) {
            frame = frame_speed = 0;
            ready = true;
            mysolid = spawn(kind::solid, x, y);
        }
    }
};

}  // namespace

void add_bricks(catalogue& kinds) {
    kinds.add<brick>(kind::brick).sprite(spr_brick).counts_as(kind::blockparent);
    kinds.add<flipblock>(kind::flipblock).sprite(spr_flipblock).counts_as(kind::blockparent);
}

}  // namespace game
