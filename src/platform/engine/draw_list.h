#pragma once

#include <variant>
#include <vector>

#include "platform/engine/paint.h"

namespace engine {

struct scenery_layer;

// All positions are pixels of the view.

struct sprite_command {
    const sprite_info* sprite;
    int frame;  ///< one that the sprite has
    int x, y;   ///< of its origin
    look how;
};

struct rectangle_command {
    box where;
    colour fill;
    double alpha;
    int corner_radius;
};

/// A picture repeated in both directions over the whole view, with one copy's top-left corner at (x, y).
struct backdrop_command {
    const sprite_info* sprite;
    int x, y;
};

struct scenery_command {
    const scenery_layer* layer;
    int x, y;  ///< of the room's top-left corner
    int tick;  ///< animated pieces are this many frames on
};

using draw_command = std::variant<sprite_command, rectangle_command, backdrop_command, scenery_command>;

/// One step's picture, back to front, over black.
struct draw_list {
    extent size;
    std::vector<draw_command> commands;
};

}  // namespace engine
