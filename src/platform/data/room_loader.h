#pragma once

#include <filesystem>

namespace engine {

struct assets;
class catalogue;

/// Reads the rooms, their order and the numbered backgrounds (docs/rooms.md) into `into`, which already holds the
/// sprites and sounds. Throws a `data_error` at the first fault.
void load_rooms(const std::filesystem::path& data_folder, assets& into, const catalogue& kinds);

}  // namespace engine
