// What cannons fire: wooden cuckoos and balls. And the airship, which needs no cannon.

#include "enemies/habits/homing.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/enemies/cannons.h"

namespace game {

namespace {

// The sign for left or right comes from whoever uses it. It also sets how far a shot gets behind
// its cannon: 12 steps at 1.5 are 18 pixels.
constexpr double flight_speed = 1.5;  // pixels per step

/// Flies through everything until it has left the view.
class projectile : public enemyparent {
protected:
    projectile() { hardness = armour::shotproof; }

    // Once the view has lost it, it is gone for good, so a shot must be made inside the view to
    // last beyond its first step.
    void step() override {
        if (outside_view()) destroy();
    }
};

class cannonball final : public projectile {
    void create() override { hspeed = flight_speed; }
};

/// Starts behind its cannon, and comes to the front once it is out.
class bullet : public projectile {
protected:
    static constexpr int barrel_steps = 12;

    // Until this runs out the shot keeps the depth it was registered with. A subclass that
    // replaces create() has to set the timer itself, or its shot stays behind the cannons.
    timer leaves_barrel{this, &bullet::come_forward};

    void create() override {
        direct = side_of_player();
        hspeed = flight_speed * direct;
        leaves_barrel.set(barrel_steps);
    }

    void draw() override { draw_facing_in_place(direct); }

private:
    void come_forward() { depth = 0; }
};

/// Its `direct` is 1 going up.
class bullet_side final : public bullet {
    // It leaves out bullet::create(), which would send it sideways as well. y grows downward, so a
    // player with a larger y, or no player, gives -1 and a vspeed of +1.5.
    void create() override {
        direct = !player() || player()->y > y ? -1 : 1;
        vspeed = -flight_speed * direct;
        frame_speed = 1;
        leaves_barrel.set(barrel_steps);
    }

    // Going down, the picture is flipped and drawn from y + 16 instead of y, which makes up for
    // the flip.
    void draw() override { screen().sprite(sprite(), frame, x, y + 8 - 8 * direct, {.yscale = 1.0 * direct}); }
};

class bullet_homing final : public bullet {
    void create() override {
        bullet::create();
        frame_speed = walking_pace;
    }

    void step() override {
        bullet::step();
        if (player() && player()->x != x) home_on_player(*this);
    }
};

// `direct` stays 1 whichever way it flies, so the picture is never mirrored; only hspeed takes the
// player's side.
class largeball final : public bullet {
    void create() override {
        direct = 1;
        hspeed = flight_speed * side_of_player();
        frame_speed = 1;
        for (const int down : {0, 16}) spawn(kind::smoke, hspeed < 0 ? x - 8 : x + 24, y + down);
        leaves_barrel.set(2 * barrel_steps);
    }
};

/// Waits where it is placed until the view comes near.
class banzaikuzzan final : public projectile {
    void create() override {
        hardness = armour::heavy;
        frame_speed = 1;
    }

    void step() override {
        // A zero hspeed means it is still waiting. projectile::step() must not run until then, for
        // it would destroy a sleeper that is out of view.
        if (hspeed != 0) {
            projectile::step();
        } else if (!outside_view()) {
            hspeed = -flight_speed;
            play(snd_grodlem);
        }
    }
};

}  // namespace

void add_projectiles(catalogue& kinds) {
    constexpr int behind_cannons = 5;
    kinds.add<bullet>(kind::bullet).sprite(spr_bullet).depth(behind_cannons).counts_as(kind::enemyparent);
    kinds.add<bullet_side>(kind::bullet_side).sprite(spr_bullet_side).depth(behind_cannons).counts_as(kind::bullet);
    kinds.add<bullet_homing>(kind::bullet_homing)
        .sprite(spr_bullet_homing)
        .depth(behind_cannons)
        .counts_as(kind::bullet);
    kinds.add<largeball>(kind::largeball).sprite(spr_largeball).depth(behind_cannons).counts_as(kind::bullet);
    kinds.add<cannonball>(kind::cannonball).sprite(spr_cannonball).depth(behind_cannons).counts_as(kind::enemyparent);
    kinds.add<banzaikuzzan>(kind::banzaikuzzan).sprite(spr_banzaikuzzan).depth(-1).counts_as(kind::deactenemyparent);
}

}  // namespace game
