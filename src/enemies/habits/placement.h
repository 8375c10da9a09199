#pragma once

#include "core/actor.h"

namespace game {

inline bool is_multiple(double coordinate, int of) { return std::fmod(coordinate, of) == 0; }

/// Many kinds take their start direction or turning sense from the grid that they were placed on.
inline bool placed_on_grid(const instance& placed, int across, int down) {
    return is_multiple(placed.xstart, across) && is_multiple(placed.ystart, down);
}

/// The nearest multiple of 16.
inline double nearest_cell(double coordinate) { return std::round(coordinate / 16) * 16; }

}  // namespace game
