#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/engine/geometry.h"
#include "platform/engine/names.h"

namespace engine {

/// What a room file can say about one instance: a number, a text or name, or a list of numbers.
using setting_value = std::variant<double, std::string, std::vector<double>>;

struct setting {
    std::string name;
    setting_value value;
};

/// Ids below this are written in room files; those from it on are handed out by the room loader.
inline constexpr int first_automatic_id = 100'000;
/// Created instances count up from here, above every placed one.
inline constexpr int first_created_id = 10'000'000;

struct placement {
    kind_id kind;
    int id = 0;
    double x = 0, y = 0;
    double xscale = 1, yscale = 1;  ///< in force before Create, unlike the settings
    std::vector<setting> settings;
};

/// A picture without behaviour, with its origin at (x, y).
struct scenery_piece {
    const sprite_info* sprite = nullptr;
    int frame = 0;
    int x = 0, y = 0;
    bool animated = false;
};

/// Ground or decorations at one depth. A whole layer is a single entry of the draw list.
struct scenery_layer {
    int depth = 0;
    std::vector<scenery_piece> pieces;  ///< sorted by x
    int reach = 0;                      ///< no piece draws further than this from its x
};

struct room_info {
    std::string name;
    extent size;
    extent view{384, 216};
    sprite_id background;
    bool match = false;  ///< the online match is played here
    room_id next, previous;
    std::vector<placement> placements;
    std::vector<scenery_layer> scenery;
};

}  // namespace engine
