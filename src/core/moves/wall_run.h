#pragma once

#include "core/actor.h"

namespace game {

/// Creates the `wallrunner`, which takes the player over. `direct` 1 runs counter-clockwise and -1 clockwise; the
/// direction is 90 (up the wall) or 270 (down it).
void start_wall_run(const actor& launcher, double at_x, double at_y, int direct, int direction);

}  // namespace game
