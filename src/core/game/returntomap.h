#pragma once

#include "core/actor.h"

namespace game {

/// The one way out of a level or a bonus room: to the world map, or with exactly 0 lives to the game-over screen.
void returntomap(const actor& leaver);

}  // namespace game
