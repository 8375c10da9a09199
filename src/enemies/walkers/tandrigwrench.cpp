// The ferret who mends the plumbing under the floor, and comes up to throw his tools.

#include "core/protocols/plain_hazard.h"
#include "enemies/habits/homing.h"
#include "enemies/habits/player_range.h"

#include "names/sprites/enemies/tinkers.h"

namespace game {

namespace {

class tandrigwrench final : public enemyparent {
    static constexpr double climbing_speed = 0.75;  // pixels per step
    // At 0.75 pixels per step, 43 steps take him 32.25 pixels down or up. The timers form a ring:
    // sink, hide, try_to_rise, wind_up, and sink again.
    static constexpr int climb_steps = 43, hidden_steps = 100, out_steps = 60;

    timer sunk{this, &tandrigwrench::hide};
    timer rested{this, &tandrigwrench::try_to_rise};
    timer risen{this, &tandrigwrench::wind_up};
    timer leaves{this, &tandrigwrench::sink};

    // He is placed at his upper position and goes under after 2 steps, so the ring starts with
    // sinking.
    void create() override { leaves.set(2); }
    // Replaces the inherited step; his timers alone set his movement.
    void step() override {}
    void draw() override { draw_facing_in_place(direct); }

    void sink() {
        vspeed = climbing_speed;
        sunk.set(climb_steps);
    }

    void hide() {
        vspeed = 0;
        rested.set(hidden_steps);
    }

    void try_to_rise() {
        // Once his 100 hidden steps are over, this is tried every step until a player is there and
        // well clear of him.
        if (!player() || !is_well_clear(player()->x, x)) return rested.set(1);
        face_player(*this);
        vspeed = -climbing_speed;
        risen.set(climb_steps);
    }

    void wind_up() {
        // Returns him to the exact starting height, so that no difference between the ways down
        // and up can add up over the rounds.
        y = ystart;
        vspeed = 0;
        frame_speed = walking_pace;
        leaves.set(out_steps);
    }

    void animation_end() override {
        // Stopping the animation here limits him to one wrench each time he comes out, until
        // wind_up() starts it again.
        frame = frame_speed = 0;
        spawn(kind::wrench, x, y).hspeed = direct;
    }

    void stompedon() override { fall_upright(kind::enemy_stomped); }
    void killed() override { fall_upright(kind::enemy_dead); }

    void fall_upright(kind_id remains) {
        // A second call after destroy() would leave a second body.
        if (destroyed()) return;
        instance& body = spawn(remains, std::round(x), std::round(y));
        body.set_sprite(spr_tandrigwrench_dead);
        body.yscale = 1;
        body.frame_speed = walking_pace;
        destroy();
    }
};

class wrench final : public passing_hazard {
    static constexpr double lift = -1;      // pixels per step
    // Against a lift of 1, this lets the wrench rise for about 100 steps, some 50 pixels, before
    // it falls.
    static constexpr double weight = 0.01;  // pixels per step, per step

    void create() override {
        vspeed = lift;
        gravity = weight;
        frame_speed = 0.5;
    }
};

}  // namespace

void add_tandrigwrench(catalogue& kinds) {
    kinds.add<tandrigwrench>(kind::tandrigwrench).sprite(spr_tandrigwrench).depth(11).counts_as(kind::deactenemyparent);
    kinds.add<wrench>(kind::wrench).sprite(spr_wrench).depth(-2);
}

}  // namespace game
