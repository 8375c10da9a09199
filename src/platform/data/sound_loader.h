#pragma once

#include <filesystem>

#include "platform/engine/assets.h"

namespace engine {

/// Fills `into.sounds` from a folder of rendered WAVs, of which it reads only the lengths, and `into.numbered_sounds`
/// from the file of numbers. Throws `data_error`.
void load_sounds(const std::filesystem::path& rendered, const std::filesystem::path& numbers, assets& into);

}  // namespace engine
