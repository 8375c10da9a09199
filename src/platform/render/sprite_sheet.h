#pragma once

#include <string_view>

#include "platform/engine/assets.h"
#include "platform/engine/draw_list.h"

namespace engine {

/// Every frame of the sprites whose names begin with `prefix`, enlarged and labelled. Throws when there is none.
draw_list sprite_sheet(const assets& data, std::string_view prefix);

}  // namespace engine
