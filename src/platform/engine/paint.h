#pragma once

#include <cstdint>

#include "platform/engine/geometry.h"
#include "platform/engine/names.h"

namespace engine {

struct colour {
    std::uint8_t red = 0, green = 0, blue = 0;
    friend bool operator==(colour, colour) = default;
};

namespace colours {
inline constexpr colour white{255, 255, 255}, black{0, 0, 0};
}

/// How a sprite is drawn. Scale and rotation are about its origin.
struct look {
    double xscale = 1, yscale = 1;
    double angle = 0;  ///< degrees, counter-clockwise
    colour tint = colours::white;
    double alpha = 1;
    bool inverted = false;
    box part = {};  ///< only these pixels of the frame, in their usual place; all of them when empty
};

/// A sprite whose frames are the glyphs "!" to "~" and a fallback.
struct sprite_font {
    sprite_id glyphs;
    bool proportional = false;
    int spacing = 0;  ///< pixels between glyphs
};

/// The font of the runtime's own dialogs, and of whoever has no other.
inline constexpr sprite_font default_font{sprite_id{"spr_defaultfont"}, true, 1};

enum class align { start, centre, end };

struct text_look {
    align across = align::start, down = align::start;
    colour tint = colours::white;
    double alpha = 1;
    int scale = 1;
};

}  // namespace engine
