// The winged crate that swoops to and fro, and the badger who throws from it. Neither sleeps, so they never part.

#include <numbers>

#include "core/physics/footing.h"
#include "core/physics/riding.h"
#include "enemies/habits/bumped_from_below.h"
#include "enemies/protocols/enemyparent.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/enemies/mekkars.h"

namespace game {

namespace {

/// A bump from below throws its rider off.
class flyingmekkar final : public bumped_from_below<actor> {
public:
    point seat() const { return {x + 16, y - 32}; }

private:
    static constexpr double flight_speed = 1;                  // pixels per step
    static constexpr int swoop_width = 128, swoop_depth = 64;  // pixels; at that speed the width is also in steps

    timer turns{this, &flyingmekkar::turn};

    void create() override;

    void step() override {
        watch_from_below(foot_row(*this));
        y = ystart + swoop_depth * std::sin(std::numbers::pi * (x - xstart) / swoop_width);
    }

    void end_step() override { riding::snap_carry_and_push(*this); }
    void draw() override { screen().sprite(sprite(), frame, x, y - raised(), own_look()); }

    void turn() {
        hspeed = -hspeed;
        turns.set(swoop_width);
    }
};

class flyingmekkar_rider final : public facing_enemy {
public:
    handle<flyingmekkar> myride;

private:
    static constexpr int throw_steps = 28;
    static constexpr double throw_speed = 1.5;  // pixels per step

    timer next_throw{this, &flyingmekkar_rider::throw_mallet};

    void create() override {
        hardness = armour::shotproof;
        stomp = landing::unstompable;
        direct = 1;
        frame_speed = walking_pace;
        next_throw.set(throw_steps);
    }

    void throw_mallet() {
        next_throw.set(throw_steps);
        if (outside_view()) return;
        play(snd_hammer);
        spawn(kind::mekkarhammer, x, y).hspeed = throw_speed * direct;
        direct = -direct;
    }

    void end_step() override {
        if (!myride) return;
        if (!myride->bumped()) return move_to(myride->seat().x, myride->seat().y);
        play(snd_kick);
        killed();
    }
};

void flyingmekkar::create() {
    hspeed = flight_speed;
    frame_speed = 0.15;
    turns.set(swoop_width);
    spawn(kind_of<flyingmekkar_rider>{kind::flyingmekkar_rider}, seat().x, seat().y).myride = *this;
}

}  // namespace

void add_flying_brother(catalogue& kinds) {
    kinds.add<flyingmekkar>(kind::flyingmekkar).sprite(spr_flyingmekkar_platform).counts_as(kind::solidtop);
    kinds.add<flyingmekkar_rider>(kind::flyingmekkar_rider).sprite(spr_flyingmekkar_rider).counts_as(kind::enemyparent);
}

}  // namespace game
