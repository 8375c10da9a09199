/*
 * Checks that the game can be worked by touch alone. The first test clicks each pad in every room
 * that has a level manager and expects the matching key. The others play in rm_template: one keeps
 * several fingers down at once to carry a key through a door and reach the goal, and one closes a
 * message and the pause menu by taps.
 */
#include "core/physics/markers.h"
#include "core/protocols/bumpable.h"
#include "core/travel/warp_markers.h"
#include "level/kinds.h"
#include "support/scene.h"

#include "names/rooms.h"

namespace game {
namespace {

struct pad {
    point at;
    key_code key;
};
// touch_play_test.cpp repeats five of these spots, so a pad that moves has to be changed in both.
constexpr pad up{{72, 104}, keys::up}, left{{24, 152}, keys::left}, right{{120, 152}, keys::right},
    down{{72, 200}, keys::down}, action{{280, 184}, keys::action}, jump{{360, 184}, keys::jump};
constexpr point pause_mark{372, 12};

TEST(every_level_room, has_the_touch_keys_and_no_stray_ones) {
    constexpr box first_screen{0, 0, 383, 215};
    for (const auto& room : test_content().data.rooms.all()) {
        // Rooms without a level manager, where no level is played, need no pads.
        if (std::ranges::count(room->placements, kind_id{kind::levelmanager}, &placement::kind) == 0) continue;
        SCOPED_TRACE(room->name);
        scene s;
        s.here().enter(*room);
        for (const direction_marker& marker : direction_markers) {
            EXPECT_FALSE(s.manager().meets(first_screen, marker.kind)) << marker.kind.name();
        }

        input_state& input = s.here().input();
        for (const auto& [at, key] : {up, left, right, down, action, jump, pad{pause_mark, keys::enter}}) {
            s.click(at.x, at.y);
            // A click shows up as a pressed key only once the input has begun its next step.
            input.begin_step();
            ASSERT_TRUE(input.pressed(key)) << R"(it lacks include = ["touch_keys"])";
        }
    }
}

TEST(touches, alone_carry_a_key_through_a_door_and_reach_the_goal) {
    scene s;
    s.shared().dunmo = mount::none;
    s.enter(rm_template);
    s.manager().hiper = 40;
    input_state& input = s.here().input();
    const point start = s.player().position();
    // Key, door and warp share one spot beside him, so that he can grab the key and enter without
    // walking.
    s.place(kind::key, start.x - 8, start.y + 16);
    s.place(kind::door, start.x - 8, start.y + 16);
    s.place(kind::warproom, start.x - 8, start.y + 16,
            {{"myroom", "rm_template"}, {"postchange", 0.0}, {"postx", 1600.0}, {"posty", start.y}});

    // Finger 0 stays on action from here to the end, so the key must still be in his hands after
    // the warp.
    input.touch(0, action.at);
    s.step(5);
    input.touch(1, up.at);
    s.step(56);
    s.manager().hiper = 40;
    s.step(10);
    // The warp's postx of 1600 plus 8.
    EXPECT_EQ(s.player().x, 1608);
    EXPECT_EQ(s.player().holding, hands::holding) << "the finger has never left the action key";

    s.place(kind::flagpole, 1680, start.y + 32 - 160);
    // The finger slides from up to right without being lifted, which must release one key and
    // press the other.
    input.drag(1, right.at);
    input.touch(2, jump.at);
    ASSERT_TRUE(s.step_until([&] { return s.count(kind::goaltovan) > 0; }, 100));
    s.click(pause_mark.x, pause_mark.y);
    s.step();
    EXPECT_EQ(s.count(kind::pausemenu), 1);
}

TEST(touches, alone_close_a_message_and_the_pause_menu) {
    for (const bool pauses : {false, true}) {
        SCOPED_TRACE(pauses);
        scene s;
        s.enter(rm_template);
        s.manager().hiper = 40;
        s.step(5);
        pauses ? s.click(pause_mark.x, pause_mark.y) : s.place(kind::messageblock, 64, 64).as<bumpable>()->bump();
        s.step(60);
        // He is gone from the room while the message or menu is open, so his return shows that it
        // has closed.
        ASSERT_EQ(s.count(kind::tovan), 0);
        // Two taps at most, and the second only if the first has not brought him back.
        for (int tap = 0; tap < 2 && s.count(kind::tovan) == 0; ++tap) {
            s.click(jump.at.x, jump.at.y);
            s.step(30);
        }
        EXPECT_EQ(s.count(kind::tovan), 1);
    }
}

}  // namespace
}  // namespace game
