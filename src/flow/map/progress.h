#pragma once

#include "platform/engine/instance.h"
#include "platform/engine/text.h"

// Reading and writing the two progress maps, `worldmap` and `cardgame`. They come from save files, so a key may be
// missing or hold the other sort of value.

namespace game {

/// What a placed instance is remembered under.
inline std::string key_of(const engine::instance& placed) { return std::to_string(placed.id()); }

template <class Value>
Value stored(const engine::value_map& map, const std::string& key, Value otherwise) {
    const auto found = map.find(key);
    const Value* value = found == map.end() ? nullptr : std::get_if<Value>(&found->second);
    return value ? *value : otherwise;
}

/// A point is kept under its name with "x" and with "y".
inline engine::point stored_point(const engine::value_map& map, const std::string& name, engine::point otherwise) {
    return {std::round(stored(map, name + 'x', otherwise.x)), std::round(stored(map, name + 'y', otherwise.y))};
}

inline void store_point(engine::value_map& map, const std::string& name, engine::point at) {
    map[name + 'x'] = at.x;
    map[name + 'y'] = at.y;
}

}  // namespace game
