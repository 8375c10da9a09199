#pragma once

#include "core/protocols/enemy.h"

// A climber's `direct` is 1 on the way up and -1 on the way down.

namespace game {

inline constexpr double vine_climbing_speed = 0.75, vine_sliding_speed = 1.5;  // pixels per step

inline void climb_up(enemy& climber) {
    climber.vspeed = -vine_climbing_speed;
    climber.direct = 1;
}

inline void slide_down(enemy& climber) {
    climber.vspeed = vine_sliding_speed;
    climber.direct = -1;
}

/// Turns round at either end of its `climb` area; true if it did.
inline bool turn_at_vine_end(enemy& climber) {
    const bool rising = climber.vspeed < 0;
    const int ahead = rising ? climber.top() - 1 : climber.bottom() + 1;
    if (climber.meets(row(ahead, climber.left(), climber.right()), kind::climb)) return false;
    rising ? slide_down(climber) : climb_up(climber);
    return true;
}

/// Head first, whichever way it goes.
inline void draw_climber(const enemy& climber) {
    look how = climber.own_look();
    how.yscale = climber.direct;
    climber.screen().sprite(climber.sprite(), climber.frame, climber.x, climber.y + 8 - 8 * climber.direct, how);
}

}  // namespace game
