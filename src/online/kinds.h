#pragma once

#include "core/kinds.h"

namespace game::kind {

// The driver
inline constexpr kind_id onlinedriver{"onlinedriver"};
inline constexpr kind_id other_player{"other_player"};
inline constexpr kind_id player{"player"};

}  // namespace game::kind
