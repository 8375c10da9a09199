// Trundels: the plainest walkers.

#include "names/sprites/enemies/trundels.h"

#include "core/carrying/carrying.h"
#include "enemies/habits/homing.h"
#include "enemies/protocols/enemyparent.h"
#include "level/coins/floating_bubble.h"
#include "platform/engine/catalogue.h"

#include "names/sprites/core/mount_items.h"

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
    // Names the hop it is in the middle of. The value is set at take-off and read at the next
    // landing, so it decides which hop follows.
    phase now = phase::walking;
    timer next_hops{this, &paratrundel::start_hops};

    void create() override {
        start_as_walker();
        // Counts from creation, so the first hop comes after 100 steps of plain walking.
        next_hops.set(walk_steps);
    }

    void step() override {
        enemyparent::step();
        // True on each step spent on the ground, not just at touchdown, so land() also runs all
        // through the walk.
        if (standing()) land();
    }

    /// A stomp only costs it its wings.
    void stompedon() override { become(kind::trundel).hspeed = hspeed; }

    void start_hops() {
        hop(low_hop);
        set_sprite(spr_paratrundel2);
        now = phase::first_hop;
    }

    // Each landing starts the next hop at once: first_hop ends in a jump at -5, high_hop in one at
    // -3, and last_hop in the walking sprite. The phase has to change along with vspeed, or the
    // next landing would repeat the same case.
    void land() {
        switch (now) {
            case phase::first_hop:
                vspeed = high_hop;
                now = phase::high_hop;
                break;
            case phase::high_hop:
                vspeed = low_hop;
                now = phase::last_hop;
                // Set at the take-off of the last hop, not at its landing, so the 100 steps
                // include that hop's time in the air and the walk itself is shorter.
                next_hops.set(walk_steps);
                break;
            case phase::last_hop:
                set_sprite(spr_paratrundel);
                now = phase::walking;
                break;
            // Reached on every grounded step of the walk, and must leave speed and timer alone.
            case phase::walking: break;
        }
    }
};

class bubbletrundel final : public floating_bubble {
    void release(double at_x, double at_y) override {
        // Only the sign of the bubble's drift is kept. A bubble drifting left at any speed gives a
        // trundel walking left at walking_speed; one with no sideways speed gives a trundel
        // walking right.
        spawn(kind::trundel, at_x, at_y).hspeed = enemyparent::walking_speed * (hspeed < 0 ? -1 : 1);
    }
};

/// A trundel that lives in a clog. It peeks out, ducks, and jumps at the player.
class shoetrundel final : public enemyparent {
    static constexpr int wait_steps = 50, crouch_steps = 10, steps_per_frame = 7;
    static constexpr double peek_pace = 0.3;                       // frames per step
    static constexpr double jump_up = -7.5, jump_forward = 1.375;  // pixels per step
    static constexpr double clog_toss = -5;                        // pixels per step

    enum class phase { waiting, peeking, crouching, jumping };
    phase now = phase::waiting;
    // Steps since the peek began. Multiplied by peek_pace it is the frame of the head, both for
    // drawing it and for telling when the peek is over.
    int peeked_steps = 0;
    timer wait_ends{this, &shoetrundel::peek};
    timer crouch_ends{this, &shoetrundel::jump};

    void create() override {
        // The 1.0 forces a floating-point division; 1 / 7 in whole numbers would be 0 and the
        // picture would stand still.
        frame_speed = 1.0 / steps_per_frame;
        wakes.set(steps_to_wake);
        // Starts the cycle that the two timers and step() keep going: wait 50 steps, peek, crouch
        // 10 steps, jump, land, wait again.
        wait_ends.set(wait_steps);
    }

    // Does not call the base version, so waking does nothing here but turn it to the player.
    void wake() override { face_player(*this); }

    void step() override {
        enemyparent::step();
        // The steps are counted only while peeking, because the phase is tested first. With a head
        // of 10 frames the peek would end on step 34, as 33 * 0.3 is 9.9 and 34 * 0.3 is 10.2.
        if (now == phase::peeking && ++peeked_steps * peek_pace >= sprite_data(spr_zevrinhead).frame_count()) {
            now = phase::crouching;
            crouch_ends.set(crouch_steps);
        } else if (now == phase::jumping && standing()) {
            now = phase::waiting;
            // The forward speed of the jump must be taken away here, or it would slide along the
            // ground while waiting.
            hspeed = 0;
            wait_ends.set(wait_steps);
        }
    }

    void peek() {
        now = phase::peeking;
        // Without this the second peek would start at the final count and end on its first step.
        peeked_steps = 0;
    }

    void jump() {
        now = phase::jumping;
        hop(jump_up);
        // The side is chosen once, at take-off, and measured from x + 8, the same column the head
        // is drawn at.
        hspeed = jump_forward * side_of_player(x + 8);
    }

    /// The head peeks out over the clog's rim.
    void draw() override {
        draw_facing_in_place(direct);
        if (now == phase::peeking) {
            screen().sprite(spr_zevrinhead, peeked_steps * peek_pace, x + 8, y - 8, {.xscale = 1.0 * direct});
        }
    }

    void killed() override {
        instance& clog = leave_remains(kind::enemy_dead);
        clog.xscale = direct;
        // Makes up for the mirrored picture lying on the other side of its origin: facing right
        // (1) shifts it by 0, facing left (-1) by 16 pixels.
        clog.x += 8 - 8 * direct;
        destroy();
    }

    /// A block from below knocks it out of its clog, which the player may then have.
    void bumped() override {
        // With no block touching it, a bump is an ordinary death and no clog is left to take.
        if (!touching(kind::blockparent)) return killed();
        leave_remains(kind::enemy_dead).set_sprite(spr_trundel);
        // The typed kind makes spawn() give a holdparent, whose direct can then be set below.
        holdparent& clog = spawn(kind_of<holdparent>{kind::getshoe}, x, y - 6);
        clog.vspeed = clog_toss;
        clog.direct = direct;
        destroy();
    }
};

}  // namespace

void add_trundels(catalogue& kinds) {
    kinds.add<trundel>(kind::trundel).sprite(spr_trundel).counts_as(kind::deactenemyparent);
    kinds.add<paratrundel>(kind::paratrundel).sprite(spr_paratrundel).counts_as(kind::deactenemyparent);
    kinds.add<bubbletrundel>(kind::bubbletrundel).sprite(spr_bubbletrundel).counts_as(kind::bubble_coin);
    kinds.add<shoetrundel>(kind::shoetrundel).sprite(spr_zevrinshoe).counts_as(kind::deactenemyparent);
}

}  // namespace game
