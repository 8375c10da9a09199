/*
 * Names kinds of the online part, which the `add_` functions register and other code uses to find
 * or test for instances. Being `inline`, the constants can be included in several source files
 * without clashing.
 */
#pragma once

#include "core/kinds.h"

namespace game::kind {

// The driver
inline constexpr kind_id onlinedriver{"onlinedriver"};
inline constexpr kind_id other_player{"other_player"};
inline constexpr kind_id player{"player"};

// Logging in
inline constexpr kind_id name{"name"};
inline constexpr kind_id pass{"pass"};
inline constexpr kind_id login{"login"};
inline constexpr kind_id registerbutton{"registerbutton"};
inline constexpr kind_id backbutton{"backbutton"};
inline constexpr kind_id login2{"login2"};

// Around the match
inline constexpr kind_id lobby{"lobby"};
inline constexpr kind_id planaw{"planaw"};
inline constexpr kind_id PUNTUACIONFINAL{"PUNTUACIONFINAL"};

}  // namespace game::kind
