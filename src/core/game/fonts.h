#pragma once

#include <string>
#include <string_view>

#include "platform/engine/canvas.h"

#include "names/sprites/fonts.h"

namespace game {

inline constexpr engine::sprite_font messagefont{spr_messagefont};
/// The menus' font: its lower case is the highlighted look of its upper case.
inline constexpr engine::sprite_font font{spr_menufont, true, -1};
/// The overlay's font.
inline constexpr engine::sprite_font Fuente{spr_fuente, true, -1};

/// At least `width` characters, without decimals.
std::string string_add_zeros(double number, int width);
/// The text with line breaks before the words that would make a line wider than `width` pixels. It ends in a blank.
std::string string_make_width(const engine::canvas& screen, const engine::sprite_font& in_font, std::string_view text,
                              int width);

}  // namespace game
