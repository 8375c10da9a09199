#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/geometry.h"
#include "platform/engine/names.h"

namespace engine {

struct sprite_frame {
    std::uint32_t atlas_offset = 0;  ///< where the rows of its `ink` begin in the atlas
    box ink;                         ///< around its drawn pixels; empty for a clear frame

    /// For a pixel within the ink.
    std::size_t atlas_index(int x, int y) const { return atlas_offset + (y - ink.top) * ink.width() + (x - ink.left); }
};

struct sprite_info {
    std::string name;
    int width = 0, height = 0;
    int origin_x = 0, origin_y = 0;
    box mask;
    std::vector<std::uint8_t> shape;  ///< width x height, non-zero where it collides; empty when the mask box does
    std::vector<sprite_frame> frames;

    int frame_count() const { return static_cast<int>(frames.size()); }
};

}  // namespace engine
