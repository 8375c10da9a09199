#pragma once

#include "core/kinds.h"

namespace game {

/// What the tongue and the brick thrower need of a `bluebrick` and its children.
struct throwable_brick {
    /// Its picture as a `thrownbrick`.
    sprite_id throwsprite;
};

}  // namespace game
