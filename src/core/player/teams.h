#pragma once

#include "core/actor.h"

// The match has two sides: team 1, and everybody else, which includes a player who is offline.

namespace game {

bool in_first_team(const actor& asker);
/// The kind of fireball that the local player throws.
kind_id own_fireball(const actor& asker);
/// Creates one of those, here and on the partner's machine.
instance& throw_own_fireball(const actor& thrower, double at_x, double at_y, double hspeed);

}  // namespace game
