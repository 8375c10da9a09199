#pragma once

#include "platform/engine/assets.h"
#include "platform/engine/draw_list.h"
#include "platform/render/image.h"

namespace engine {

/// Paints a draw list. `target` takes the list's size; using one again and again saves allocating it.
void rasterise(const draw_list& list, const sprite_atlas& atlas, image& target);

}  // namespace engine
