#pragma once

#include "core/actor.h"
#include "level/kinds.h"

namespace game {

inline constexpr double coin_frame_speed = 0.15;

/// Creates that kind with its animation in step with those of its kind that are already in the room.
instance& spawn_in_step(const actor& maker, kind_id kind, double at_x, double at_y);

}  // namespace game
