#pragma once

#include <array>
#include <optional>

#include "core/actor.h"

namespace game {

/// Shovel, boots, bombs and bow, in the order of their icons.
enum class gear { pala, botas, bombas, arco };

/// What the mini-game's hero has found. None of it is ever used or spent.
struct gear_inventory {
    static constexpr int columns = 4, slot_count = 16;

    struct entry {
        bool have = false;
        int slot = 0;    ///< 1 to 16; 0 for none
        int amount = 0;  ///< of bombs or arrows
    };

    std::array<entry, 4> entries;
    std::array<bool, slot_count> slot_en_uso{};
    std::optional<gear> equipped;

    entry& operator[](gear which) { return entries[static_cast<std::size_t>(which)]; }
    const entry& operator[](gear which) const { return entries[static_cast<std::size_t>(which)]; }

    void add(gear found);
    void clear_slots();
    /// An empty slot changes nothing.
    void equip(int slot);
    /// Its icon, and how many there are if it is counted.
    void draw(canvas& screen, gear which, point at, point number_offset) const;
};

}  // namespace game
