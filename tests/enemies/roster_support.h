#pragma once

#include "enemies/protocols/enemyparent.h"
#include "support/scene.h"

namespace game {

template <class Kind>
enemy& place_enemy(scene& s, Kind kind, double x, double y) {
    return *s.place(kind, x, y).template as<enemy>();
}

/// A player on a perch of his own, whom nothing hurts or touches.
inline tovan& place_onlooker(scene& s, double x, double y = standing_y) {
    s.place_area(kind::solidtop, x - 8, y + figure::height, 16, 16);
    tovan& hero = s.place_player(x, y);
    hero.invincible = protection::star;
    return hero;
}

/// How many steps it takes for the condition to hold; -1 if it never does.
template <class Condition>
int steps_until(scene& s, Condition done) {
    const auto start = s.here().step_number();
    return s.step_until(done) ? static_cast<int>(s.here().step_number() - start) : -1;
}

}  // namespace game
