/*
 * Checks what the level manager does each step: clock and music, the switch, the run meter, the
 * view, sleeping instances and coins. reenter builds the room again with other settings, which is
 * also how values are shown to pass from one room to the next. The clock runs at 60 steps a unit,
 * and many step counts here rest on that.
 */
#include "support/scene.h"

#include "names/music.h"
#include "names/sounds.h"

namespace game {
namespace {

/// The same room again, with the player placed and those settings on the level manager.
void reenter(scene& s, std::vector<setting> settings = {}) {
    // A copy, because entering a stage replaces the room it comes from. The settings go to
    // placements[1], so the level manager must stay second in the list of the flat scene.
    room_info stage = s.here().room();
    std::ranges::copy(settings, std::back_inserter(stage.placements[1].settings));
    stage.placements.push_back({.kind = kind::tovan, .x = 100, .y = standing_y});
    s.enter_stage(std::move(stage));
}

double pitch_of(scene& s, sound_id sound) {
    for (const voice& each : s.here().audio().sounding()) {
        if (sound_id{each.sound->name} == sound) return each.how.pitch;
    }
    // 0 means that the sound is not playing, so a check for pitch 1 also proves that it is.
    return 0;
}

TEST(levelmanager, hurries_the_music_and_kills_when_the_time_is_up) {
    scene s = on_flat_ground();
    reenter(s, {{"leveltime", 103.0}, {"levelmusic", 2.0}});
    // Three units of time take 180 steps: at step 179 the clock has not yet come down to 100, at
    // 181 it has. The music stops for the warning and is back, faster, 120 steps later.
    s.step(179);
    EXPECT_EQ(pitch_of(s, snd_music_hills), 1);
    EXPECT_FALSE(s.heard(snd_hurryup));
    s.step(2);
    EXPECT_TRUE(s.heard(snd_hurryup));
    EXPECT_FALSE(s.playing(snd_music_hills));
    s.step(120);
    EXPECT_EQ(pitch_of(s, snd_music_hills), 1.5);

    ASSERT_TRUE(s.step_until([&] { return s.shared().timer == 0; }, 100 * 60));
    EXPECT_EQ(s.shared().lives, 5);
    // Time up and death are one step apart, so the lives are read on both sides of it.
    s.step();
    EXPECT_EQ(s.shared().lives, 4);
    EXPECT_EQ(s.shared().timer, 103) << "the restarted room winds the clock up again";
}

TEST(levelmanager, keeps_a_running_clock_and_never_kills_on_a_time_of_one) {
    scene s = on_flat_ground();
    s.shared().timer = 120;
    reenter(s, {{"leveltime", 300.0}});
    EXPECT_EQ(s.shared().timer, 120);

    s = on_flat_ground();
    reenter(s, {{"leveltime", 1.0}});
    s.step(300);
    EXPECT_EQ(s.shared().timer, 0);
    EXPECT_EQ(s.shared().lives, 5);
}

TEST(levelmanager, carries_the_switch_time_into_the_next_room) {
    // The switch lasts 800 steps in all: 500 used leave 300. With 790 used only 10 would be left,
    // but the new room grants at least 30.
    for (const auto& [used, resumed] : {std::pair{500, 300}, {790, 30}}) {
        scene s = on_flat_ground();
        s.manager().switchstart();
        s.step(used);
        reenter(s, {{"levelmusic", 2.0}});
        s.step(resumed - 1);
        EXPECT_TRUE(s.manager().switchon);
        EXPECT_TRUE(s.playing(snd_switchsong));
        EXPECT_FALSE(s.playing(snd_music_hills));
        s.step(2);
        EXPECT_FALSE(s.manager().switchon);
        EXPECT_TRUE(s.playing(snd_music_hills));
    }
}

TEST(levelmanager, fills_the_run_meter_while_he_runs_and_drains_it_when_he_stops) {
    scene s = on_flat_ground();
    s.place_player(20, standing_y);
    s.hold(keys::action);
    s.hold(keys::right);
    ASSERT_TRUE(s.step_until([&] { return s.player().fast(); }));
    // Counted from the moment he is fast: not full after 74 steps, full by 91.
    s.step(74);
    EXPECT_FALSE(s.manager().meter_full());
    s.step(17);
    EXPECT_TRUE(s.playing(snd_brivva));
    EXPECT_EQ(s.player().sprite(), s.player().picture(pose::run));

    s.release(keys::right);
    s.step(14);
    // The meter drains slowly, from 5 to 3 in 90 steps, but its sound stops as soon as it is no
    // longer full.
    EXPECT_EQ(s.manager().brivva, 5);
    EXPECT_FALSE(s.playing(snd_brivva));
    s.step(90);
    EXPECT_EQ(s.manager().brivva, 3);
}

TEST(levelmanager, centres_the_view_keeps_him_in_it_and_wakes_what_comes_near) {
    scene s = on_flat_ground();
    const handle far = s.place(kind_id{"trundel"}, 600, ground_y - 16);
    s.place_player(30, standing_y);
    s.press(keys::left, 60);
    EXPECT_EQ(s.player().x, 5);
    // The walker exists but sleeps, and a handle to a sleeper is false.
    EXPECT_TRUE(far.exists() && !far);

    s.hold(keys::right);
    ASSERT_TRUE(s.step_until([&] { return bool{far}; }));
    EXPECT_NEAR(s.here().view().x + 192, s.player().x, 0.5);
    // It wakes about 32 pixels beyond the right edge of the view, before it can be seen.
    EXPECT_NEAR(far->left(), s.here().view().bounds().right + 32, 4);
}

TEST(levelmanager, shakes_the_view_only_while_the_thud_plays) {
    scene s = on_flat_ground();
    s.place_player(100, standing_y);
    s.step(5);
    // Read after a few steps, once the view has settled, as the shakes are measured from here.
    const int at_rest = s.here().view().y;
    const auto shakes_in = [&](int steps) {
        int shakes = 0;
        for (; steps > 0; --steps) {
            s.step();
            // A shake is 4 pixels up or down; the comparison adds 1 or 0.
            shakes += std::abs(s.here().view().y - at_rest) == 4;
        }
        return shakes;
    };
    s.here().audio().play(snd_grodlem);
    EXPECT_GE(shakes_in(40), 2);
    EXPECT_EQ(shakes_in(40), 0);
}

TEST(levelmanager, trades_a_hundred_coins_for_a_life) {
    scene s = on_flat_ground();
    s.shared().coins = 105;
    s.step();
    EXPECT_EQ(s.shared().coins, 5);
    EXPECT_EQ(s.shared().lives, 6);
}

TEST(levelmanager, scatters_forty_walkers_and_flowers) {
    scene s = on_flat_ground();
    s.enter_stage({.size = {5000, 1600}, .placements = {{.kind = kind::levelmanager, .x = 4900, .y = 1590}}});
    s.step(50);
    // What lies far from the view may be asleep, so everything is woken before the count.
    s.here().instances().wake_all();
    EXPECT_EQ(s.count(kind::turvel_hyper), 40);
    EXPECT_EQ(s.count(kind::fireflower), 40);
}

}  // namespace
}  // namespace game
