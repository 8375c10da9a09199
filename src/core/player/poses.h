#pragma once

#include "core/game/game_state.h"

namespace game {

enum class pose {
    // clang-format off
    walk, jump, run, runjump, skid, climb, swim, swim2, swim3, hold, carry, duck, goal, warp, shoot, slide, kick, ride,
    map,
    // clang-format on
};
inline constexpr int pose_count = 19;

/// The player's picture in that form and pose. Only the frog and the penguin have `swim2` and `swim3`, only the forms
/// that throw have `shoot`, and those that never duck have no `duck`.
sprite_id pose_sprite(form shape, pose wanted);

}  // namespace game
