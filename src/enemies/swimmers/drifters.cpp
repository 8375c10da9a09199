// The squid that sinks and thrusts, and the urchin that shuttles between markers.

#include "enemies/habits/placement.h"
#include "enemies/protocols/enemyparent.h"
#include "platform/engine/catalogue.h"

#include "names/sprites/enemies/swimmers.h"

namespace game {

namespace {

/// Sinks until it is below the player, then thrusts up and toward him.
class dwonnel final : public enemyparent {
    static constexpr double sinking_gravity = 0.15, drag = 0.01;  // pixels per step, per step
    static constexpr double fastest_sinking = 1, nudge = 0.5;     // pixels per step
    static constexpr double thrust_up = -2, thrust_across = 1;    // pixels per step
    static constexpr int thrust_steps = 20, rest_steps = 40;

    timer thrusting{this, &dwonnel::tire};
    timer resting{this};

    void create() override {
        frame_speed = walking_pace;
        sink();
    }

    void gravitystep() override {
        const box below{left() + 2, bottom(), right() - 2, bottom() + 1};
        if (vspeed > 0 && (meets(below, kind::solidtop) || meets(below, kind::slopeparent))) {
            vspeed = -nudge;
        } else if (vspeed < 0 && meets({left() + 2, top() - 1, right() - 2, top()}, kind::solid)) {
            vspeed = nudge;
        }
        vspeed = std::min(vspeed, fastest_sinking);

        const tovan* hero = player();
        if (hero && y > hero->y && !thrusting.running() && !resting.running()) thrust();
    }

    void outside_room() override { destroy(); }

    void sink() {
        gravity = sinking_gravity;
        friction = drag;
    }

    void thrust() {
        gravity = friction = 0;
        hspeed = thrust_across * side_of_player(x + 8);
        vspeed = thrust_up;
        thrusting.set(thrust_steps);
    }

    void tire() {
        sink();
        hspeed /= 2;
        resting.set(rest_steps);
    }
};

/// Sets off the way the markers under it point, and goes straight on until something stops it.
class urchin final : public enemyparent {
    static constexpr int rest_steps = 60;

    timer rested{this, &urchin::set_off};

    void create() override {
        hardness = armour::heavy;
        stomp = landing::unstompable;
        frame_speed = walking_pace;
        rested.set(2);
    }

    void step() override {
        if (!touching(vspeed > 0 ? kind::solidtop : kind::solid) && !touching(kind::endmarker)) return;
        halt();
        move_to(nearest_cell(x), nearest_cell(y));
        rested.set(rest_steps);
    }

    void outside_room() override { destroy(); }

    void set_off() {
        hspeed = walking_speed * marked_way(kind::left, kind::right);
        vspeed = walking_speed * marked_way(kind::up, kind::down);
    }

    int marked_way(kind_id back, kind_id forth) const { return touching(back) ? -1 : touching(forth) ? 1 : 0; }
};

}  // namespace

void add_drifters(catalogue& kinds) {
    kinds.add<dwonnel>(kind::dwonnel).sprite(spr_dwonnel).counts_as(kind::deactenemyparent);
    kinds.add<urchin>(kind::urchin).sprite(spr_urchin).counts_as(kind::deactenemyparent);
}

}  // namespace game
