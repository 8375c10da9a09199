#pragma once

#include <cstdint>
#include <optional>

#include "core/mounts/ridden_mount.h"

namespace game {

/// A rider and his clog: all that it takes to draw them, here or on a partner's screen.
struct shod_picture {
    form rider;
    talent colour;
    std::uint8_t frame;
    std::uint8_t hop;  ///< pixels above the ground

    /// The point is the rider's position.
    void draw(canvas& screen, point at, look how) const;
};

/// Of the local player, while he is in a clog.
std::optional<shod_picture> picture_in_shoe(const actor& asker);

}  // namespace game
