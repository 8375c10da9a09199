// Platforms that give way under the player.

#include "level/platforms/platform.h"
#include "platform/engine/catalogue.h"

#include "names/sprites/level/platforms.h"

namespace game {

namespace {

/// Sinks soon after it is stood on, and is back once nobody is looking.
class platform_falling final : public platform {
    static constexpr int hold_steps = 15, away_steps = 10;
    static constexpr int hiding_depth = 64;  // pixels below the room

    enum class phase { waiting, falling, away };
    phase now = phase::waiting;
    timer drops{this, &platform_falling::drop};
    timer returns{this, &platform_falling::try_return};

    void end_step() override {
        if (now == phase::waiting && riding::stood_on(*this)) {
            now = phase::falling;
            drops.set(hold_steps);
        }
        limit_sinking();
        if (now == phase::falling && below_room()) {
            now = phase::away;
            gravity = 0;
            returns.set(away_steps);
        }
        tovan* rider = riding::rider_of(*this);
        if (rider && !meets(around_feet(*rider), kind::solidtop)) riding::snap(*this, *rider);
    }

    void drop() { gravity = sink_gravity; }

    void try_return() {
        y = ystart;
        if (outside_view()) {
            halt();
            now = phase::waiting;
        } else {
            y = room().size.height + hiding_depth;
            returns.set(1);
        }
    }
};

/// Shakes while it is stood on, and then drops. A plain one recovers when the player steps off in time; which it is
/// goes by its picture, so that a room can dress either kind as the other. The countdown is wound up only in a step
/// when he is off it, so one that he stands on from the start holds: a plain one until he has left it once, a red one
/// for good.
class donut final : public platform {
    static constexpr int hold_steps = 30, shake_steps = 2;
    static constexpr double falling_speed = 2;  // pixels per step

    bool shake = false;
    int offset = 0;
    timer drops{this, &donut::drop};
    timer wobbles{this, &donut::wobble};

    void create() override { wobbles.set(shake_steps); }

    void end_step() override {
        if (vspeed != 0) return fall();
        if (player_in({left(), top() - 1, right(), top()})) {
            shake = true;
        } else if (sprite() == spr_donut || !shake) {
            shake = false;
            drops.set(hold_steps);
        }
    }

    void fall() {
        shake = false;
        tovan* rider = riding::rider_of(*this);
        if (!rider) return;
        for (const instance& other : all_in(around_feet(*rider), kind::solidtop)) {
            if (!other.is(kind::donut) || !outranks(other)) return;
        }
        riding::snap(*this, *rider);
    }

    void wobble() {
        offset = !shake ? 0 : offset == 1 ? -1 : 1;
        wobbles.set(shake_steps);
    }

    void drop() { vspeed = falling_speed; }
    void outside_room() override { destroy(); }
    void draw() override { screen().sprite(sprite(), 0, x + offset, y); }
};

/// Travels right for as many seconds as it shows, and then falls.
class platformtimed final : public platform {
public:
    int time = 1;

private:
    static constexpr double travel_speed = 1;  // pixels per step
    static constexpr double falling_gravity = 0.125, falling_friction = 0.025;

    bool started = false;
    timer ticks{this, &platformtimed::tick};

    void end_step() override {
        if (!started && riding::stood_on(*this)) {
            started = true;
            hspeed = travel_speed;
            ticks.set(steps_per_second);
        }
        limit_sinking();
        riding::snap_and_carry(*this);
    }

    void tick() {
        if (--time > 0) return ticks.set(steps_per_second);
        gravity = falling_gravity;
        friction = falling_friction;
    }

    void outside_room() override { destroy(); }

    void draw() override {
        draw_self();
        if (time > 0) screen().sprite(spr_numbers, time, x + 12, y + 4);
    }
};

}  // namespace

void add_falling_platforms(catalogue& kinds) {
    kinds.add<platform_falling>(kind::platform_falling).sprite(spr_platform_falling).counts_as(kind::solidtop);
    kinds.add<donut>(kind::donut).sprite(spr_donut).counts_as(kind::solidtop);
    kinds.add<donut>(kind::donut_red).sprite(spr_donut_red).counts_as(kind::donut);
    kinds.add<platformtimed>(kind::platformtimed)
        .sprite(spr_platformtimed)
        .counts_as(kind::solidtop)
        .setting("time", &platformtimed::time);
}

}  // namespace game
