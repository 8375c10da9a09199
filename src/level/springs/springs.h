#pragma once

#include "core/player/tovan.h"

namespace game {

/// Throws the player up, without a sound; true if he holds the jump key.
bool spring_up(tovan& hero);
/// The same, but with the jump key held he goes far higher, and is heard to.
bool super_spring_up(tovan& hero);

}  // namespace game
