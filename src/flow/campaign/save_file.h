#pragma once

#include <string>
#include <string_view>

#include "core/game/game_state.h"
#include "platform/engine/files.h"

// A save is 30 lines: the maps `worldmap` and `cardgame`, then 28 whole numbers, each as Base64 of its decimal text.

namespace game {

std::string save_text(const game_state& state);
/// Empty and missing lines are 0 or the empty map. Any other damage gives false, and leaves the state as it was.
[[nodiscard]] bool read_save_text(std::string_view text, game_state& state);

/// On failure the earlier file is still there.
[[nodiscard]] bool save(const file_store& files, const std::string& name, const game_state& state);
[[nodiscard]] bool load(const file_store& files, const std::string& name, game_state& state);
/// Moves a file to a name that no save will overwrite, and gives that name.
std::optional<std::string> set_aside(const file_store& files, const std::string& name);

}  // namespace game
