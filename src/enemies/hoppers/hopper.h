#pragma once

#include "enemies/protocols/enemyparent.h"

namespace game {

struct leap {
    double vspeed, hspeed;  ///< pixels per step; `hspeed` is for a hop to the right
    double gravity;         ///< pixels per step, per step
};

/// An enemy that moves only by hopping, under a gravity of its own, and stops dead where it lands.
class hopper : public enemyparent {
protected:
    static constexpr int wait_steps = 100;

    hopper(const leap& its_leap, landing landed_on) : leap_(its_leap) {
        hardness = armour::shotproof;
        stomp = landed_on;
    }

    void step() override {
        enemyparent::step();
        fly_or_land();
    }

    void hop_toward(int side) {
        hop(leap_.vspeed);
        hspeed = leap_.hspeed * side;
    }

    /// After `gravitystep`.
    void fly_or_land() {
        if (!standing()) {
            gravity = leap_.gravity;
        } else if (hspeed != 0) {
            hspeed = 0;
            landed();
        }
    }

    virtual void landed() { waiting.set(wait_steps); }
    virtual void waited() = 0;

    timer waiting{this, &hopper::waited};

private:
    leap leap_;
};

}  // namespace game
