/*
 * Appears with a puff of smoke and serves as ground for a while. Its `blinks` timer is set for 260
 * steps and its end for 360, which leaves 100 steps between.
 */
#include "core/effects/blinking.h"
#include "platform/engine/catalogue.h"

#include "names/sprites/core/shots.h"

namespace game {

namespace {

/// The platform that an air jump leaves underfoot.
class cloud final : public blinking<actor> {
    static constexpr int steady_steps = 260, life_steps = 360, full_frame = 2;

    timer ends{this, &cloud::dissolve};

    void create() override {
        frame_speed = 0.3;
        spawn(kind::smoke, x + 16, y);
        blinks.set(steady_steps);
        ends.set(life_steps);
    }

    // Holds the full picture; otherwise the animation would run round again.
    void animation_end() override {
        frame = full_frame;
        frame_speed = 0;
    }

    void dissolve() {
        for (int across : {0, 16, 32}) spawn(kind::smoke, x + across, y);
        destroy();
    }
};

}  // namespace

void add_cloud(catalogue& kinds) { kinds.add<cloud>(kind::cloud).sprite(spr_cloud).counts_as(kind::solidtop); }

}  // namespace game
