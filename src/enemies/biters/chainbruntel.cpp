// A spiked padlock that snaps at the player from the end of its chain.

#include "enemies/biters/biter.h"
#include "platform/engine/catalogue.h"

#include "names/sprites/enemies/biters.h"

namespace game {

namespace {

// Two timers wind each other: the end of a rest starts a lunge, and the end of a lunge starts a
// rest. step() lunges while `lunge_ends` runs and otherwise creeps home.
class chainbruntel final : public biter {
    static constexpr double lunge_speed = 8, return_speed = 0.5;  // pixels per step
    static constexpr int reach = 40;                              // pixels, on either axis
    static constexpr int first_wait = 60, retry_steps = 30, lunge_steps = 30, rest_steps = 150;
    static constexpr int links = 4, shut_frame = 1;

    point target;
    timer rest_ends{this, &chainbruntel::start_lunge};
    timer lunge_ends{this, &chainbruntel::rest};

    void create() override {
        hardness = armour::shotproof;
        stomp = landing::unstompable;
        frame_speed = walking_pace;
        rest_ends.set(first_wait);
    }

    void start_lunge() {
        if (!player()) return rest_ends.set(retry_steps);
        // Fixed here for the whole lunge, so it does not follow a player who moves away.
        target = player()->position();
        lunge_ends.set(lunge_steps);
    }

    void rest() { rest_ends.set(rest_steps); }
    void step() override { lunge_ends.running() ? lunge() : go_home(); }

    void lunge() {
        // Stops 40 pixels from home, after 5 steps of 8, or sooner once the target is no longer
        // ahead. `direct` holds still meanwhile, since watch_player() runs only at home.
        if (sign(target.x - x) == direct && (x - xstart) * direct < reach) x += lunge_speed * direct;
        const int down = sign(target.y - y);
        if ((y - ystart) * down < reach) y += lunge_speed * down;
    }

    void go_home() {
        // From 40 pixels out this takes 80 steps, well within the rest of 150.
        move_to(approach(x, xstart, return_speed), approach(y, ystart, return_speed));
        if (x != xstart || y != ystart) return;
        watch_player();
        frame = shut_frame;
    }

    void killed() override {
        // A second call would shed the chain twice.
        if (destroyed()) return;
        biter::killed();
        shed_parts(spr_chain, links, x);
    }

    void draw() override {
        for (int link = 0; link < links; ++link) {
            // The shares are 0, 0.25, 0.5 and 0.75, so the first link stays at home and the head
            // itself ends the chain.
            const double share = 1.0 * link / links;
            screen().sprite(spr_chain, 0, std::lerp(xstart, x, share), std::lerp(ystart, y, share));
        }
        biter::draw();
    }
};

}  // namespace

void add_chainbruntel(catalogue& kinds) {
    kinds.add<chainbruntel>(kind::chainbruntel).sprite(spr_chainbruntel).counts_as(kind::deactenemyparent);
}

}  // namespace game
