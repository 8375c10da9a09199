#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/name_table.h"
#include "platform/engine/room.h"
#include "platform/engine/sprite.h"

namespace engine {

struct sound_info {
    std::string name;
    std::string file;  ///< the rendered WAV
    double seconds = 0;
};

/// The pixels of every sprite frame, each frame's rows one after the other.
struct sprite_atlas {
    std::vector<std::uint32_t> colours;  ///< 0xAARRGGBB; the first is clear
    std::vector<std::uint16_t> pixels;   ///< indices into `colours`
};

/// Everything under data/, loaded once and never changed; any number of games can share it.
struct assets {
    name_table<sprite_info> sprites;
    sprite_atlas atlas;
    name_table<sound_info> sounds;
    name_table<room_info> rooms;
    room_id first_room;

    /// Room files choose music and animated backgrounds by number.
    std::map<int, sound_id> numbered_sounds;
    std::map<int, sprite_id> numbered_backgrounds;

    const sprite_info& sprite(sprite_id id) const {
        const sprite_info* found = sprites.find(id);
        if (!found) throw std::logic_error("a sprite is used that was not loaded");
        return *found;
    }
};

}  // namespace engine
