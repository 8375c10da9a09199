#pragma once

#include <cstdint>

namespace engine {

/// Letters and digits have the code of their upper-case character.
using key_code = std::uint8_t;

namespace keys {
inline constexpr key_code backspace = 8, tab = 9, enter = 13, shift = 16, control = 17, alt = 18, escape = 27;
inline constexpr key_code space = 32, left = 37, up = 38, right = 39, down = 40;
}  // namespace keys

}  // namespace engine
