#pragma once

#include "core/actor.h"

namespace game {

/// Knocks a block as if from below, with the sound; one that is moving or used up is left alone.
void bump_block(bumpable& block);

/// A `blockbumper` that stays until its maker destroys it, instead of the usual two steps.
instance& spawn_lasting_bumper(const actor& maker, double at_x, double at_y);

}  // namespace game
