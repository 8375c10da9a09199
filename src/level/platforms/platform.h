#pragma once

#include "core/physics/riding.h"
#include "core/player/tovan.h"
#include "level/kinds.h"

namespace game {

/// What the platforms have in common. None of them sleeps outside the view, so their timing holds across a room.
class platform : public actor {
protected:
    static constexpr int cell = 16;                 // pixels
    static constexpr double idle_pace = 0.15;       // frames per step
    static constexpr double sink_gravity = 0.05;    // of one that has lost its hold
    static constexpr double fastest_sinking = 1.5;  // pixels per step

    /// A loose platform sinks slowly enough to jump from.
    void limit_sinking() { vspeed = std::min(vspeed, fastest_sinking); }

    /// Where anything else that could hold the rider up would be.
    box around_feet(const tovan& rider) const { return {rider.left(), top() - 5, rider.right(), top() + 1}; }

    /// Of two that are under the rider, the higher has him, and at equal height the older.
    bool outranks(const instance& other) const { return y < other.y || (y == other.y && id() < other.id()); }
};

}  // namespace game
