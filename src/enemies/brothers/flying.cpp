// The winged crate that swoops to and fro, and the badger who throws from it. Neither sleeps, so they never part.

#include <array>
#include <numbers>

#include "core/physics/footing.h"
#include "core/physics/riding.h"
#include "enemies/protocols/enemyparent.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/enemies/mekkars.h"

namespace game {

namespace {

class flyingmekkar final : public actor {
public:
    bool jolted() const { return offset != 0; }
    point seat() const { return {x + 16, y - 32}; }

private:
    static constexpr int swoop_width = 128, swoop_depth = 64;  // pixels, at one pixel per step
    static constexpr std::array jolt_heights{2, 4, 6, 8, 6, 4, 0};

    int offset = 0;  // pixels by which its picture is raised
    std::size_t offsetnext = 0;
    timer turns{this, &flyingmekkar::turn};
    timer jolts{this, &flyingmekkar::jolt};

    void create() override;

    void step() override {
        const tovan* below = player_in(foot_row(*this));
        if (!jolted() && below && below->airborne()) jolts.set(1);
        y = ystart + swoop_depth * std::sin(std::numbers::pi * (x - xstart) / swoop_width);
    }

    void end_step() override { riding::snap_carry_and_push(*this); }
    void draw() override { screen().sprite(sprite(), frame, x, y - offset, own_look()); }

    void turn() {
        hspeed = -hspeed;
        turns.set(swoop_width);
    }

    void jolt() {
        offset = jolt_heights[offsetnext];
        offsetnext = (offsetnext + 1) % jolt_heights.size();
        if (jolted()) jolts.set(1);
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
        if (!myride->jolted()) return move_to(myride->seat().x, myride->seat().y);
        play(snd_kick);
        killed();
    }
};

void flyingmekkar::create() {
    hspeed = 1;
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
