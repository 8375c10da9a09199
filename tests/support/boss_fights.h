#pragma once

#include "support/pilot.h"

namespace game {

/// From the start of a boss room, or of the passage to the last one, until the arena door has shut behind him.
[[nodiscard]] bool enter_arena(scene& played, pilot& hands);

/// Plays whichever of the fort's boss rooms he has just entered, by key presses alone: the approach, the fight, the
/// prize and the tally. True once that has brought him to the world map. A player with a weapon or a power is made
/// big for it, and left so.
[[nodiscard]] bool win_boss_room(scene& played, pilot& hands);

}  // namespace game
