#pragma once

#include "enemies/protocols/enemyparent.h"

// How a chaser gathers speed toward the player, overshoots him and swings back.

namespace game {

inline constexpr double homing_pull = 0.05;  // pixels per step, per step
inline constexpr double homing_speed = 1.5;  // pixels per step

/// 1 when there is a player and he is right of it; otherwise -1. Unlike `side_of_player`, a tie goes left.
inline int facing_toward_player(const actor& watcher) {
    const tovan* hero = watcher.player();
    return hero && hero->x > watcher.x ? 1 : -1;
}

/// Without a player it keeps its facing.
inline void face_player(enemy& watcher) {
    if (watcher.player()) watcher.direct = facing_toward_player(watcher);
}

/// `speed` after one step's pull to that side.
inline double homed(double speed, int side) {
    return std::clamp(speed + homing_pull * side, -homing_speed, homing_speed);
}

/// The walker's step, in which whatever turns it back sends it off at full speed.
inline void walk_and_rebound(enemyparent& chaser) {
    const double before = chaser.hspeed;
    chaser.enemyparent::step();
    if (chaser.hspeed != before) chaser.hspeed = homing_speed * sign(chaser.hspeed);
}

/// Faces the player and speeds up toward him, if he is there.
inline void home_on_player(enemy& chaser) {
    if (!chaser.player()) return;
    face_player(chaser);
    chaser.hspeed = homed(chaser.hspeed, chaser.direct);
}

}  // namespace game
