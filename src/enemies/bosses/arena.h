#pragma once

#include "core/actor.h"

namespace game {

/// Stops the music and the clock, and has the prize show up that much later.
void end_fight(const actor& ender, int steps_to_prize);

}  // namespace game
