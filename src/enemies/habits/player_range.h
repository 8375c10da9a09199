#pragma once

#include "core/player/tovan.h"
#include "platform/engine/catalogue.h"

// Where the player has to be for a thing to act.

namespace game {

/// The stretch of a level in which a kind is at work. It is the whole room unless the room says otherwise.
struct player_range {
    double xmin = 0, xmax = 0;

    void span_the_room(const actor& self) { xmax = self.room().size.width; }
    void take_range_of(const player_range& other) { *this = other; }
    bool in_range(const instance* who) const { return who && xmin < who->x && who->x < xmax; }
};

/// Lets rooms set the range of that kind.
template <class Class>
void with_range(kind_builder<Class> kind) {
    kind.setting("xmin", &player_range::xmin).setting("xmax", &player_range::xmax);
}

/// Whether `place` is more than two cells clear of a thing that begins at `start`.
inline bool is_well_clear(double place, double start, int length = 16) {
    constexpr int clearance = 32;  // pixels
    return place < start - clearance || place > start + length + clearance;
}

}  // namespace game
