// What the seven siblings cast.

#include "enemies/bosses/magic.h"

#include "enemies/habits/diagonal_bouncing.h"
#include "enemies/protocols/enemyparent.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/enemies/bosses/magic.h"

namespace game {

namespace {

constexpr double circle_speed = 2;  // pixels per step
// At 2 pixels per step, 4 steps put the circles of a volley 8 pixels apart.
constexpr int volley_followers = 2, volley_steps = 4, full_circle_frame = 2;

/// A hoop that glances off walls, floors and ceilings.
class magicring final : public plain_hazard {
    static constexpr int life_steps = 200;
    static constexpr double rise = -2;  // pixels per step

    timer ends{this, &magicring::fade};

    void create() override {
        frame_speed = 0.3;
        // Only the vertical speed is set here; the caster gives the ring its hspeed after spawning
        // it.
        vspeed = rise;
        ends.set(life_steps);
    }

    void step() override { bounce_off_terrain(*this); }
    void fade() { become(kind::smoke); }
};

/// Bounces along at a height of its own. The player bounces off its top.
class magicball final : public enemyparent {
    static constexpr int life_steps = 750;
    static constexpr double highest_hop = -7, lowest_hop = -4;  // pixels per step

    double hopamount = 0;
    timer ends{this, &magicball::fade};

    void create() override {
        hardness = armour::immune;
        stomp = landing::scores_itself;
        frame_speed = 0.3;
        // Drawn once and kept for life, from -7 up to just under -4: a draw of 1 gives -6 at every
        // landing.
        hopamount = highest_hop + random().below(lowest_hop - highest_hop);
        ends.set(life_steps);
    }

    void step() override {
        enemyparent::step();
        if (standing()) vspeed = hopamount;
    }

    // Overrides the usual outcome of a stomp: the ball makes the sound and is left unharmed.
    void stompedon() override { play(snd_stomp); }
    void fade() { become(kind::smoke); }
};

}  // namespace

void magiccircle::create() {
    frame_speed = 0.15;
    // The speed must be there before aim or send_follower turns the circle, since those set only
    // its direction.
    set_speed(circle_speed);
}

void magiccircle::animation_end() {
    // The animation runs once and then holds this frame.
    frame = full_circle_frame;
    frame_speed = 0;
}

void magiccircle::aim() {
    if (const tovan* hero = player()) set_direction(direction_to(position(), hero->position()));
    next_follower.set(volley_steps);
}

void magiccircle::send_follower() {
    // Followers start where the first circle started and copy its direction instead of aiming
    // anew, so they keep to its line even if the player has moved. As aim is not called on them,
    // they send no followers of their own.
    spawn(kind::magiccircle, xstart, ystart).set_direction(direction());
    if (++followers_ < volley_followers) next_follower.set(volley_steps);
}

void add_siblings_magic(catalogue& kinds) {
    kinds.add<magiccircle>(kind::magiccircle).sprite(spr_magiccircle).depth(-2);
    kinds.add<magicring>(kind::magicring).sprite(spr_magicring).depth(-2);
    kinds.add<magicball>(kind::magicball).sprite(spr_magicball).depth(-2).counts_as(kind::enemyparent);
}

}  // namespace game
