#pragma once

#include "core/actor.h"

namespace game {

/// Knocks a block as if from below, with the sound; one that is moving or used up is left alone.
void bump_block(bumpable& block);

/// Something has slid into a wall at that speed: the sound, the spark, and a `blockbumper` for whatever is there.
void knock_on_wall(const actor& slider, double hspeed);
/// A `blockbumper` that stays until its maker destroys it, instead of the usual two steps.
instance& spawn_lasting_bumper(const actor& maker, double at_x, double at_y);

}  // namespace game
