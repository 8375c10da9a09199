#pragma once

#include "enemies/protocols/enemyparent.h"

// How a beaten creature leaves its shell. `at_x` is the shell's left edge, and the creature is gone afterwards.

namespace game {

/// A shell at rest.
instance& leave_shell(actor& owner, sprite_id picture, double at_x);
/// A shell that is tossed up and lands on its back.
void leave_overturned_shell(actor& owner, sprite_id picture, double at_x);
/// A shell that is already sliding that way.
void leave_sliding_shell(actor& owner, sprite_id picture, double at_x, int direct);
/// A shell that tumbles off the screen.
instance& leave_dead_shell(actor& owner, sprite_id picture, double at_x);

/// How anything is tossed up by a knock from below.
inline void toss(instance& knocked) {
    constexpr double toss_speed = -3;  // pixels per step
    knocked.y -= 2;
    knocked.vspeed = toss_speed;
}

}  // namespace game
