#pragma once

#include <map>
#include <string>

#include "platform/data/terrain_rules.h"
#include "platform/data/toml_file.h"
#include "platform/engine/room.h"

namespace engine {

struct assets;
class catalogue;

/// What all room files draw on.
struct room_sources {
    const assets& known;  ///< the sprites, the sounds and every room's name
    const catalogue& kinds;
    const terrain_rules& materials;
    toml_value legend;
    std::map<std::string, toml_value> themes, includes;
};

struct read_room_result {
    room_info room;  ///< without its name and neighbours; instances with no written id have 0
    std::vector<toml_value> written_ids;
};

read_room_result read_room(const toml_value& file, const room_sources& sources);

}  // namespace engine
