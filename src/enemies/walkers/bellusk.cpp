// The bellusk: a mole that bursts out of the ground or a bank when the player comes near, and runs him down.

#include "names/sprites/enemies/bellusk.h"

#include "core/effects/shards.h"
#include "enemies/habits/homing.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/core/effects.h"

namespace game {

namespace {

/// Where it will come out. Unseen until the player is near.
class belluskmole final : public actor {
    static constexpr double notice_range = 80;  // pixels
    static constexpr int dig_steps = 80;
    static constexpr int empty_hole_frame = 1;

    bool in_ground = false;
    timer dug_through{this, &belluskmole::break_out};

    void create() override {
        frame_speed = 0.15;
        // Solid footing at this point below means that it lies in the ground; otherwise it sits in
        // a bank. The answer picks the picture, the height it comes out at, and whether a hole
        // stays behind.
        in_ground = meets(spot(x + 8, y + 20), kind::solidtop);
        if (in_ground) set_sprite(spr_belluskmole_dirt2);
    }

    void step() override {
        const tovan* hero = player();
        // Being visible doubles as the sign that digging has begun. Without that test, a player
        // staying near would set the timer anew on each step and it would never run out. Only the
        // distance across counts, and exactly 80 pixels is still too far.
        if (visible || !hero || std::abs(hero->x - x) >= notice_range) return;
        visible = true;
        dug_through.set(dig_steps);
    }

    void break_out() {
        play(snd_break);
        // The right-hand shards start 8 pixels further right than the left-hand ones, so the two
        // pairs fly apart.
        for (const int direction : {45, 315}) throw_shard(*this, x + 8, y, direction, spr_shard_m);
        for (const int direction : {135, 225}) throw_shard(*this, x, y, direction, spr_shard_m);

        spawn(kind::belluskjump, x, y + (in_ground ? 16 : 0));
        if (in_ground) return destroy();
        // In a bank the object stays on as the empty hole, held on one frame. It remains visible,
        // so step does not start it again.
        set_sprite(spr_belluskmole_jump);
        frame = empty_hole_frame;
        frame_speed = 0;
    }
};

class belluskjump final : public enemyparent {
    static constexpr double leap = -4;              // pixels per step
    static constexpr double light_gravity = 0.125;  // pixels per step, per step

    void create() override { vspeed = leap; }

    void step() override {
        enemyparent::step();
        // At a speed of -4 and a gravity of 0.125, the rise is spent after about 32 steps.
        if (!standing()) {
            gravity = light_gravity;
        } else if (vspeed >= 0) {
            // The test for a speed of zero or more keeps the leap alive at take-off, when it may
            // still be standing but is already moving up. Only a landing turns it into the runner.
            spawn(kind::bellusk, x + 8, y);
            destroy();
        }
    }
};

class bellusk final : public facing_enemy {
    void step() override {
        walk_and_rebound(*this);
        home_on_player(*this);
        // The legs keep pace with the run: a speed of 1.5 gives 0.5 frames per step. It comes last
        // so that it uses the speed homing has just set.
        frame_speed = speed() / 3;
    }
};

}  // namespace

void add_bellusk(catalogue& kinds) {
    kinds.add<belluskmole>(kind::belluskmole)
        .sprite(spr_belluskmole)
        .depth(2)
        .invisible()
        .counts_as(kind::deactivation);
    kinds.add<belluskjump>(kind::belluskjump).sprite(spr_belluskmole_jump).counts_as(kind::deactenemyparent);
    kinds.add<bellusk>(kind::bellusk).sprite(spr_bellusk).counts_as(kind::deactenemyparent);
}

}  // namespace game
