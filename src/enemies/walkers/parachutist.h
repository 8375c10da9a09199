/*
 * Contact with a floor or a slope leads to landed(), which stops the fall and starts a short
 * pause, after which set_off() turns the object into its walker.
 */
#pragma once

#include "enemies/protocols/enemyparent.h"

namespace game {

/// Sinks to the ground, looks for the player, and goes on as a walker of that kind.
class parachutist : public enemyparent {
public:
    parachutist(kind_id walker, sprite_id walker_picture, double walker_speed = walking_speed)
        : walker_(walker), walker_picture_(walker_picture), walker_speed_(walker_speed) {}

    void create() override {
        vspeed = sinking_speed;
        frame_speed = 0.1;
    }

    void step() override {
        if (below_room()) destroy();
    }

private:
    static constexpr double sinking_speed = 0.5;  // pixels per step
    static constexpr int pause_steps = 8;

    void land_on(instance& floor) {
        y = floor.top() - 16;
        landed();
    }

    void landed() {
        // Contact goes on while it stands there, and restarting the pause each time would keep it
        // from ever setting off.
        if (sets_off.running()) return;
        vspeed = frame_speed = 0;
        set_sprite(walker_picture_);
        // Holds the chosen side through the pause; set_off() multiplies the walker's speed by it.
        xscale = side_of_player();
        sets_off.set(pause_steps);
    }

    void set_off() { become(walker_).hspeed = walker_speed_ * xscale; }

    kind_id walker_;
    sprite_id walker_picture_;
    double walker_speed_;
    timer sets_off{this, &parachutist::set_off};
    touch meets_floor{this, kind::solidtop, &parachutist::land_on};
    touch meets_slope{this, kind::slopeparent, &parachutist::landed};
};

}  // namespace game
