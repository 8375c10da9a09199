#pragma once

#include "core/actor.h"

namespace game {

/// Fills while the player runs. It is part of the level manager.
class run_meter : public actor {
public:
    int brivva = 0;  ///< 0 to 5 while it fills; when full it alternates between 6 and 7

    bool meter_full() const { return brivva >= full; }

protected:
    void create() override { ticks.set(tick_steps); }
    void room_end() override;

private:
    static constexpr int full = 6, tick_steps = 15;

    void tick();
    void expire();
    void flicker();
    void stop_being_full();

    int slowdown = 0;  // it drains on every third tick

    timer ticks{this, &run_meter::tick};
    timer expires{this, &run_meter::expire};
    timer flickers{this, &run_meter::flicker};
};

}  // namespace game
