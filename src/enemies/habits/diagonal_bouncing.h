#pragma once

#include "core/protocols/enemy.h"
#include "enemies/habits/placement.h"

// Flying at 45 degrees, like a ball in a box.

namespace game {

/// Right from an x that is a multiple of 32, else left; down from such a y, else up.
inline void start_diagonally(enemy& ball) {
    ball.hspeed = is_multiple(ball.xstart, 32) ? 1 : -1;
    ball.vspeed = is_multiple(ball.ystart, 32) ? 1 : -1;
}

/// Once a step. It rises through platforms, and a slope sends it back the way it came.
inline void bounce_off_terrain(actor& ball) {
    const int front = ball.hspeed > 0 ? ball.right() : ball.left();
    if (ball.meets(column(front + ball.hspeed, ball.top(), ball.bottom()), kind::solid)) ball.hspeed = -ball.hspeed;

    const bool falling = ball.vspeed > 0;
    const box ahead = row((falling ? ball.bottom() : ball.top()) + ball.vspeed, ball.left(), ball.right());
    if (ball.meets(ahead, falling ? kind::solidtop : kind::solid)) ball.vspeed = -ball.vspeed;

    if (ball.vspeed > 0 && ball.touching(kind::slopeparent, ball.hspeed, ball.vspeed)) {
        ball.hspeed = -ball.hspeed;
        ball.vspeed = -ball.vspeed;
    }
}

/// The same for an enemy, which faces the way it flies.
inline void bounce_diagonally(enemy& ball) {
    bounce_off_terrain(ball);
    ball.direct = ball.hspeed > 0 ? 1 : -1;
}

}  // namespace game
