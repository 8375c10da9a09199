#pragma once

#include <filesystem>

#include "platform/engine/assets.h"

namespace engine {

class catalogue;

/// Loads and checks the sprites, the sounds and the rooms, of which at least one is listed. Throws `data_error`.
assets load_assets(const std::filesystem::path& data, const std::filesystem::path& rendered_sounds,
                   const catalogue& kinds);

/// The same from ../data and ../sounds, as seen from the folder of the running program.
assets load_assets(const catalogue& kinds);

}  // namespace engine
