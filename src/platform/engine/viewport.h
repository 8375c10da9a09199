#pragma once

#include "platform/engine/instance.h"

namespace engine {

/// The part of the room that is shown, and the picture behind it.
struct viewport {
    int x = 0, y = 0, width = 0, height = 0;
    /// After every End Step the view is centred on this, and kept inside the room.
    handle<> follows;
    /// Moves the next picture down by that many pixels.
    int shake = 0;

    sprite_id background;
    /// The share of the view's motion that the background goes along with: 0 is fixed in the room, 1 on the screen.
    point parallax;

    box bounds() const { return {x, y, x + width - 1, y + height - 1}; }
};

}  // namespace engine
