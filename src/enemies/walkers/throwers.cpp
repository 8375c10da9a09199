// Walkers that throw: the squirrel with its burrs, and the beetle that picks up bricks.

#include "names/sprites/enemies/throwers.h"

#include "core/protocols/throwable_brick.h"
#include "enemies/habits/homing.h"
#include "enemies/walkers/halting_walker.h"
#include "platform/engine/catalogue.h"

namespace game {

namespace {

/// Lifted over the thrower's head, held for a moment, then sent level through everything.
class spikeball final : public enemyparent {
public:
    // The thrower sets this after spawning the ball. That is early enough, as it is not read
    // before fly().
    int dir = -1;

private:
    static constexpr double lift_speed = 0.5, flying_speed = 1;  // pixels per step
    // 32 steps at 0.5 raise it by 16 pixels, and after 4 more it flies.
    static constexpr int lift_steps = 32, held_steps = 4;

    timer lifted{this, &spikeball::hold};
    timer thrown{this, &spikeball::fly};

    void create() override {
        stomp = landing::spiky;
        frame_speed = 0.3;
        vspeed = -lift_speed;
        lifted.set(lift_steps);
    }

    void step() override {
        // It flies through walls, so leaving the view is what ends it.
        if (outside_view()) destroy();
    }

    void hold() {
        vspeed = 0;
        thrown.set(held_steps);
    }

    void fly() { hspeed = flying_speed * dir; }
};

class spike final : public halting_walker {
public:
    spike() : halting_walker(first_wait, throw_steps) {}

private:
    // The throw outlasts the ball's 32 + 4 steps of lifting and holding, so the spike stands for
    // 16 steps more after letting go.
    static constexpr int first_wait = 100, throw_steps = 52;
    static constexpr int follow_through_frame = 2;

    void attack(const tovan&) override {
        set_sprite(spr_spike_throw);
        frame = 0;
        frame_speed = 0.05;
        spawn(kind::spikeball, std::round(x - 8), y).as<spikeball>()->dir = direct;
    }

    void animation_end() override {
        // The walking picture also comes to its end and must keep running.
        if (sprite() != spr_spike_throw) return;
        frame = follow_through_frame;
        frame_speed = 0;
    }
};

class busterbeetle final : public facing_enemy {
public:
    // Called by the busterpickup once its brick is away. `direct` must already point the way to
    // walk.
    void brickthrown() {
        set_sprite(spr_busterbeetle);
        hspeed = walking_speed * direct;
    }

private:
    void create() override {
        hardness = armour::shotproof;
        start_as_walker();
    }

    void step() override {
        // Standing still means that a brick is in hand, so it does not take another.
        if (hspeed != 0) look_for_brick();
        enemyparent::step();
    }

    // Defined further down, because it needs the whole of busterpickup.
    void look_for_brick();
};

/// The brick while its beetle lifts it and takes aim.
class busterpickup final : public actor {
public:
    static constexpr double lift_speed = 1;  // pixels per step, upward and toward the beetle

    // Lets the brick find out at the throw whether its beetle is still there.
    handle<busterbeetle> parent;

private:
    static constexpr int lift_steps = 16, aim_steps = 5;
    static constexpr double out_of_reach = 48;                // pixels above it
    static constexpr double throw_speed = 3, throw_lob = -3;  // pixels per step

    timer lifted{this, &busterpickup::aim};
    timer aimed{this, &busterpickup::try_throw};

    void create() override {
        frame_speed = 0.5;
        vspeed = -lift_speed;
        lifted.set(lift_steps);
    }

    void aim() {
        halt();
        aimed.set(aim_steps);
    }

    void try_throw() {
        busterbeetle* beetle = parent.wake();
        // With the beetle gone there is nobody to throw, and the brick goes up in smoke.
        if (!beetle) {
            become(kind::smoke);
            return;
        }
        const tovan* hero = player();
        // With no player, or one 48 pixels or more above the brick, it keeps aiming and asks again
        // each step.
        if (!hero || hero->y <= y - out_of_reach) return aimed.set(1);

        // Comes before brickthrown(), which walks off in this direction. The brick then flies the
        // same way.
        beetle->direct = facing_toward_player(*this);
        beetle->brickthrown();
        instance& brick = become(kind::thrownbrick);
        brick.set_sprite(sprite());
        brick.hspeed = throw_speed * beetle->direct;
        brick.vspeed = throw_lob;
    }
};

void busterbeetle::look_for_brick() {
    // Tests the column two steps of travel beyond its front edge.
    const double ahead = (hspeed > 0 ? right() : left()) + 2 * hspeed;
    instance* brick = first_in(column(ahead, top(), bottom() - 1), kind::bluebrick);
    if (!brick) return;

    hspeed = 0;
    set_sprite(spr_busterbeetle_throw);
    // The load moves 16 pixels back toward the beetle while rising 16. For a beetle at x 100
    // facing right it starts at 108, facing left at 76, and both end at 92.
    busterpickup& load = *spawn(kind::busterpickup, x + 16 * direct - 8, y).as<busterpickup>();
    load.parent = this;
    load.hspeed = -busterpickup::lift_speed * direct;
    // The picture has to be read before the brick is destroyed.
    load.set_sprite(brick->as<throwable_brick>()->throwsprite);
    brick->destroy();
}

}  // namespace

void add_throwers(catalogue& kinds) {
    kinds.add<spike>(kind::spike).sprite(spr_spike).counts_as(kind::deactenemyparent);
    kinds.add<spikeball>(kind::spikeball).sprite(spr_spikeball).depth(-1).counts_as(kind::enemyparent);
    kinds.add<busterbeetle>(kind::busterbeetle).sprite(spr_busterbeetle).counts_as(kind::deactenemyparent);
    // No picture is registered, as look_for_brick() gives each load that of the brick it replaces.
    kinds.add<busterpickup>(kind::busterpickup).depth(-1);
}

}  // namespace game
