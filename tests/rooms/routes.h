#pragma once

#include "support/scene.h"

namespace game {

// Each plays a level by key presses, from its start until the player has touched a goal pole.

bool play_orvesk(scene& s);
bool play_orvesk_secret(scene& s);

}  // namespace game
