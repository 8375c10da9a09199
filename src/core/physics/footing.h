#pragma once

#include "core/actor.h"

// What the player and all other bodies have in common when they meet the ground.

namespace game {

/// A body lands on a surface only while its feet are less than this far below where the surface was.
inline constexpr int landing_depth = 5;    // pixels
inline constexpr double fastest_fall = 4;  // pixels per step

/// The row of pixels that lies `offset` below the body's lowest one.
inline box foot_row(const instance& body, int offset = 1) {
    return {body.left(), body.bottom() + offset, body.right(), body.bottom() + offset};
}

/// The surface that a falling body comes down on in this step, of those that `accepts`.
template <class Accepts>
instance* surface_below(const actor& body, Accepts accepts) {
    if (body.vspeed <= 0) return nullptr;
    const box fall = area(body.left(), body.bottom(), body.right(), body.bottom() + body.vspeed);
    for (instance& surface : body.all_in(fall, kind::solidtop, fit::box)) {
        if (body.bottom() < surface.yprevious() + landing_depth && accepts(surface)) return &surface;
    }
    return nullptr;
}

/// Keeps a body that walks downhill on the ground, by sinking it into the slope for `climb_slope` to lift out.
void descend_slope(actor& body);
/// Its feet are in a slope, and not so deep that the slope is a wall.
bool feet_in_slope(const actor& body);
void climb_slope(actor& body);

}  // namespace game
