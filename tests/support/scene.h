#pragma once

#include <gtest/gtest.h>

#include "app/harness.h"
#include "core/level/levelmanager.h"
#include "core/player/tovan.h"

namespace game {

/// Loaded once for all the tests of a program.
const content& test_content();

/// A game for a test to set up, play and look at. A reference to an instance lasts only as long as the instance:
/// keep a `handle` to one that may be destroyed.
class scene : public harness {
public:
    /// In the menu, as the program starts.
    explicit scene(const harness_options& options = {}) : harness(test_content(), options) {}

    /// Creates it at once, and then applies the room settings.
    template <class Kind>
    class_of<Kind>& place(Kind kind, double x, double y, const std::vector<setting>& settings = {}) {
        return static_cast<class_of<Kind>&>(place_instance(kind, {x, y}, settings));
    }
    /// Terrain of that size in pixels.
    instance& place_area(kind_id kind, double x, double y, double width, double height);
    /// The view goes to him at once.
    tovan& place_player(double x, double y);

    /// Throws when there is none.
    tovan& player() { return the(kind::tovan); }
    levelmanager& manager() { return the(kind::levelmanager); }
    template <class Kind>
    class_of<Kind>& the(Kind kind) {
        return static_cast<class_of<Kind>&>(first_or_throw(kind));
    }
    int count(kind_id kind) { return here().instances().count(kind); }
    bool in_room(room_id room) { return room_id{here().room().name} == room; }

    /// Holds the key for that many steps, and lets go.
    void press(key_code code, int steps = 1);
    /// Steps until the condition holds; false if it never does.
    template <class Condition>
    [[nodiscard]] bool step_until(Condition done, int most_steps = 600) {
        for (; !done(); step()) {
            if (most_steps-- == 0) return false;
        }
        return true;
    }

    /// Whether that sound has been started since this was last asked about it.
    bool heard(sound_id sound);
    bool playing(sound_id sound) { return here().audio().playing(sound); }

private:
    instance& place_instance(kind_id kind, point at, const std::vector<setting>& settings);
    instance& first_or_throw(kind_id kind);

    std::vector<std::string> unasked_sounds_;
};

/// Where the floor of `on_flat_ground` begins, and the y of a player who stands on it.
inline constexpr int ground_y = 320, standing_y = ground_y - figure::height;

/// A level room of 1024 x 432 with a floor, a level manager that scatters nothing, and whatever else is given, all of
/// which a death brings back. The player, whom the test places, is big and on foot. Until he is there the view shows
/// x 0 to 383 and y 142 to 357; enemies more than 32 pixels outside the view sleep.
scene on_flat_ground(std::vector<placement> more = {}, const harness_options& options = {});

}  // namespace game
