#pragma once

#include <filesystem>

#include "platform/engine/assets.h"

namespace engine {

/// Fills `into.sprites` and `into.atlas` from a folder of sprite files (docs/sprites.md). Throws `data_error`.
void load_sprites(const std::filesystem::path& folder, assets& into);

}  // namespace engine
