/*
 * Checks how a level ends and where a later try begins. A touch of the flagpole pays by height,
 * then a walking figure takes the player's place, the remaining time is counted into the score,
 * and the room gives way to the map or the game over screen. The checkpoint test covers the
 * banners and the start from the map.
 */
#include "names/sprites/core/goal.h"

#include "enemies/kinds.h"
#include "support/scene.h"

#include "names/music.h"
#include "names/rooms.h"
#include "names/sounds.h"

namespace game {
namespace {

constexpr int pole_top = ground_y - 160;

TEST(flagpole, pays_by_the_height_of_the_touch) {
    struct prize {
        int below_top, points, lives;
    };
    // The edges lie between 15 and 16, where the life gives way to 4000 points, and between 111
    // and 112, where 200 points drop to 100.
    for (const auto [below_top, points, lives] :
         {prize{8, 0, 1}, {15, 0, 1}, {16, 4000, 0}, {64, 800, 0}, {111, 200, 0}, {112, 100, 0}, {128, 100, 0}}) {
        SCOPED_TRACE(below_top);
        scene s = on_flat_ground();
        s.place(kind::flagpole, 200, pole_top);
        s.place_player(206, pole_top + below_top);
        s.step();
        EXPECT_EQ(s.shared().score, points);
        EXPECT_EQ(s.shared().lives, 5 + lives);
    }
}

TEST(flagpole, cannot_be_flown_over) {
    scene s = on_flat_ground();
    s.place(kind::flagpole, 200, pole_top);
    // He starts above the room. 25 steps at 3 pixels would carry him from 190 to 265, well past
    // the pole.
    s.place_player(190, -60).hspeed = 3;
    s.hold(keys::right);
    s.step(25);
    EXPECT_LT(s.player().x, 206);
}

TEST(goal, counts_the_time_and_returns_to_the_map_however_the_walk_ends) {
    enum class ending { marker, wall, pit };
    for (const ending end : {ending::marker, ending::wall, ending::pit}) {
        SCOPED_TRACE(static_cast<int>(end));
        scene s = on_flat_ground();
        s.shared().timer = 7;
        s.shared().checkpoint = 12;
        s.place(kind::flagpole, 200, pole_top);
        s.place(kind::trundel, 100, ground_y - 16);
        if (end == ending::marker) s.place(kind::goalmarker, 280, ground_y - 16);
        if (end == ending::wall) s.place_area(kind::solid, 280, 200, 16, 120);
        // The pit is the ground itself cut short, so that the walk runs off its end.
        if (end == ending::pit) s.the(kind::solid).xscale = 17;
        s.place_player(206, standing_y);

        s.step(120);
        EXPECT_EQ(s.count(kind::trundel), 0);
        EXPECT_EQ(s.the(kind::flag).y, pole_top + 144);
        // After 120 steps the figure still stands where he touched the pole; the walk has yet to
        // begin.
        EXPECT_EQ(s.the(kind::goaltovan).position(), (point{206, standing_y}));
        // The score is complete only when the count has ended: 100 for the low touch and 7 times
        // 100 for the time. The walker that vanished adds nothing.
        ASSERT_TRUE(s.step_until([&] { return s.heard(snd_countend); }));
        EXPECT_EQ(s.shared().score, 100 + 700);
        EXPECT_EQ(s.shared().clear, room_result::cleared);
        EXPECT_EQ(s.shared().checkpoint, no_instance);
        ASSERT_TRUE(s.step_until([&] { return s.in_room(rm_worldmap); }));
        EXPECT_FALSE(s.playing(snd_flagsong));
    }
}

TEST(goal, is_secret_beside_a_secret_pole_and_ends_the_game_without_lives) {
    scene s = on_flat_ground();
    s.shared().lives = 0;
    s.place(kind::flagpole, 200, pole_top);
    // It stands far from his path: being in the room is enough to make the exit secret.
    s.place(kind::flagpole_secret, 900, pole_top);
    s.place(kind::goalmarker, 280, ground_y - 16);
    s.place_player(206, standing_y);
    s.step();
    EXPECT_EQ(s.shared().clear, room_result::secret_exit);
    EXPECT_TRUE(s.step_until([&] { return s.in_room(rm_gameover); }, 1000));
    EXPECT_EQ(s.shared().score, 100);
}

TEST(checkpoint, makes_him_big_once_and_starts_him_there_from_the_map) {
    constexpr int top = ground_y - 48;
    scene s = on_flat_ground({{.kind = kind::checkpoint, .id = 7, .x = 100, .y = top},
                              {.kind = kind::checkpoint, .id = 8, .x = 200, .y = top}});
    // The fixed ids tell the two banners apart, also after the room has been entered again.
    const auto banner = [&](int id) { return s.here().instances().with_id(id)->sprite(); };
    s.shared().powerup = form::small;
    s.place_player(108, standing_y);
    s.step(3);
    EXPECT_EQ(s.shared().powerup, form::big);
    EXPECT_TRUE(s.heard(snd_whistle));
    s.step(3);
    EXPECT_FALSE(s.heard(snd_whistle));

    // Reaching the second checkpoint turns the first banner back.
    s.player().x = 208;
    s.step();
    EXPECT_TRUE(s.heard(snd_gotcha));
    EXPECT_EQ(banner(7), spr_flag_vorrak);

    // With tovanstart off, entering the room puts him at the checkpoint he touched last, 8 pixels
    // right of its corner at 200.
    s.shared().tovanstart = false;
    s.here().enter(s.here().room());
    EXPECT_EQ(banner(8), spr_flag_tovan);
    EXPECT_EQ(s.player().position(), (point{208, standing_y}));
}

}  // namespace
}  // namespace game
