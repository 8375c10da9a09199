/*
 * Checks how key and finger events that arrive between steps are turned into the pressed, down and
 * released state of one step. The tests feed an input_state, call begin_step through next_step and
 * compare three letters.
 */
#include "platform/engine/input.h"

#include <functional>

#include <gtest/gtest.h>

namespace engine {
namespace {

/// Begins a step, and tells how it sees the key: pressed, down, released.
std::string next_step(input_state& input, key_code code) {
    input.begin_step();
    return {input.pressed(code) ? 'p' : '-', input.down(code) ? 'd' : '-', input.released(code) ? 'r' : '-'};
}

TEST(input, a_tap_within_one_step_is_a_press) {
    input_state input;
    input.press('A');
    input.release('A');
    EXPECT_EQ(next_step(input, 'A'), "pdr");
    EXPECT_EQ(next_step(input, 'A'), "---");
}

TEST(input, a_mapped_key_reports_both_codes_and_shares_the_hold) {
    input_state input;
    input.map('X', keys::shift);
    input.press('X');
    EXPECT_EQ(next_step(input, keys::shift), "pd-");
    EXPECT_TRUE(input.pressed('X'));
    input.press(keys::shift);
    // The shift code is held twice here, by the mapped X and by its own key, so letting go of X
    // leaves it down.
    input.release('X');
    EXPECT_EQ(next_step(input, keys::shift), "-d-");
    input.release_all();
    EXPECT_EQ(next_step(input, keys::shift), "--r");
}

TEST(input, a_cleared_key_is_up_until_it_is_pressed_again) {
    input_state input;
    input.press('A');
    input.begin_step();
    input.clear('A');
    // A repeat does not bring the cleared key back; it takes a release and a new press.
    input.repeat('A');
    EXPECT_EQ(next_step(input, 'A'), "---");
    input.release('A');
    input.press('A');
    EXPECT_EQ(next_step(input, 'A'), "pd-");
    EXPECT_EQ(next_step(input, 'A'), "-d-");
}

TEST(input, a_finger_holds_a_virtual_key_until_it_leaves_or_the_room_ends) {
    const std::function<void(input_state&)> endings[] = {
        [](input_state& input) { input.lift(1); },
        [](input_state& input) {
            // The key's area ends at column 9, so column 10 is the first one outside it.
            input.drag(1, {10, 5});
        },
        [](input_state& input) { input.remove_virtual_keys(); },
    };
    for (const auto& end : endings) {
        input_state input;
        input.add_virtual_key({0, 0, 9, 9}, keys::left);
        input.touch(1, {5, 5});
        // The mouse stays beside the key, so the hold rests on finger 1 alone.
        input.touch(input_state::mouse_finger, {50, 5});
        EXPECT_EQ(next_step(input, keys::left), "pd-");
        end(input);
        EXPECT_EQ(next_step(input, keys::left), "--r");
    }
}

}  // namespace
}  // namespace engine
