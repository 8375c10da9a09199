#pragma once

#include <string_view>

#include "flow/map/maptovan.h"
#include "support/scene.h"

#include "names/rooms.h"

namespace game {

/// A game that is played from the world map.
class campaign : public scene {
public:
    /// From the title, with file A, until the token takes keys.
    explicit campaign(const harness_options& options = {}) : scene(options) {
        enter(rm_title);
        await_map();
    }

    maptovan& token() { return the(kind::maptovan); }

    /// Until the token takes keys, or the save menu does.
    void await_map() {
        ASSERT_TRUE(
            step_until([&] { return in_room(rm_worldmap) && (token().waiting() || count(kind::savemenu) > 0); }, 1200));
    }

    /// One move for each of the letters U, D, L and R.
    void walk(std::string_view moves) {
        for (const char move : moves) {
            press(move == 'U' ? keys::up : move == 'D' ? keys::down : move == 'L' ? keys::left : keys::right);
            step(16);
        }
    }

    void jump_to(double x, double y) {
        token().move_to(x, y);
        step();
    }

    void enter_place() {
        click(0, 0);
        step(42);
    }

    /// Leaves the present room as if it had ended so.
    void come_back(room_result result) {
        shared().clear = result;
        enter(rm_worldmap);
        await_map();
    }

    /// Enters the level under the token, ends it so, and saves.
    void finish_level(room_result result = room_result::cleared) {
        enter_place();
        come_back(result);
        press(keys::jump);
    }
};

}  // namespace game
