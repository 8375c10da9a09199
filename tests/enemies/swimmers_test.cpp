/*
 * Tests how water enemies swim, leap, chase and shuttle. Speeds and positions are read after the
 * player or a marker has set them off, with negative vspeed meaning upward. Where he is no longer
 * wanted, the player is destroyed, which lets the fish calm down.
 */
#include "roster_support.h"

namespace game {
namespace {

TEST(gilpetgilpet, leaps_at_a_player_above_and_settles_under_the_surface) {
    scene s = on_flat_ground();
    s.place_area(kind::swim, 0, 256, 400, 64);
    const instance& fish = s.place(kind::gilpetgilpet, 280, 276);
    place_onlooker(s, 200, 190);
    ASSERT_TRUE(s.step_until([&] { return fish.vspeed < 0; }));
    // It leaps when about 55 pixels from the player at 200.
    EXPECT_NEAR(fish.x, 255, 1);
    EXPECT_TRUE(s.step_until([&] { return fish.y < 200; }));
    // Without a player there is no new leap, so the fish can come to rest 16 pixels under the
    // surface at 256.
    s.player().destroy();
    s.step(120);
    EXPECT_EQ(fish.y, 272);
    EXPECT_EQ(fish.vspeed, 0);
}

TEST(gilpetgilpet, keeps_flopping_on_land) {
    scene s = on_flat_ground();
    const instance& fish = s.place(kind::spikedgilpet, 300, ground_y - 16);
    s.step(10);
    for (int flop = 0; flop < 3; ++flop) {
        ASSERT_TRUE(s.step_until([&] { return fish.vspeed > 0; }));
        ASSERT_TRUE(s.step_until([&] { return fish.vspeed < -2.5; }));
    }
}

TEST(morwishfish, chases_only_while_the_player_is_near) {
    scene s = on_flat_ground();
    const instance& fish = s.place(kind::morwishfish, 260, ground_y - 16);
    tovan& hero = place_onlooker(s, 150, 220);
    s.step(20);
    EXPECT_EQ(fish.x, 260);

    // The onlooker's own perch spans only 142 to 158, so he needs this one to stand on at 180.
    // Moving there cuts the distance from 110 to 80 pixels, which starts the chase.
    s.place_area(kind::solidtop, 150, 252, 64, 16);
    hero.x = 180;
    s.step(40);
    EXPECT_EQ(fish.hspeed, -1.5);
    EXPECT_EQ(fish.vspeed, -1.5);

    hero.destroy();
    s.step(60);
    EXPECT_EQ(fish.speed(), 0);
}

TEST(glabbert, swings_to_and_fro_before_a_wall_that_hides_the_player) {
    scene s = on_flat_ground();
    s.place_area(kind::solid, 160, 200, 16, 120);
    const instance& pike = s.place(kind::glabbert, 220, 240);
    place_onlooker(s, 100);
    ASSERT_TRUE(s.step_until([&] { return pike.hspeed > 1.4; }));
    // These steps let the speed fall below 1.4 again. Without them the next wait would end at
    // once; with them a full swing is about 60 steps.
    s.step(10);
    EXPECT_NEAR(steps_until(s, [&] { return pike.hspeed > 1.4; }), 50, 2);
    EXPECT_EQ(pike.y, 240);
}

TEST(dwonnel, thrusts_up_and_toward_a_player_above) {
    scene s = on_flat_ground();
    const instance& squid = s.place(kind::dwonnel, 260, 280);
    place_onlooker(s, 150, 200);
    s.step(20);
    // One thrust moved it 20 left and 40 up. The condition on y below then rules out the rest of
    // this thrust, as the squid must first sink more than 5 pixels.
    EXPECT_EQ(squid.position(), (point{240, 240}));
    EXPECT_EQ(steps_until(s, [&] { return squid.vspeed == -2 && squid.hspeed == -1 && squid.y > 245; }), 41);
}

TEST(urchin, shuttles_between_its_markers) {
    scene s = on_flat_ground();
    s.place(kind::up, 160, 256);
    s.place(kind::endmarker, 160, 272);
    s.place(kind::down, 160, 208);
    s.place_area(kind::solid, 160, 192, 16, 16);
    const instance& spiny = s.place(kind::urchin, 160, 256);
    // It starts on the lower marker, so the upper end comes first. At both ends it rests for 60
    // steps.
    for (const double end : {208, 256}) {
        ASSERT_TRUE(s.step_until([&] { return spiny.vspeed != 0; }));
        ASSERT_TRUE(s.step_until([&] { return spiny.vspeed == 0; }));
        EXPECT_EQ(spiny.y, end);
        EXPECT_EQ(steps_until(s, [&] { return spiny.vspeed != 0; }), 60);
    }
}

TEST(torpedolaunch, lowers_a_fish_and_carries_on_if_it_is_lost) {
    scene s = on_flat_ground();
    s.place(kind::torpedolaunch, 160, 192);
    place_onlooker(s, 250);
    s.step(20);
    s.the(kind::torpedowuxol).destroy();
    // The launcher goes through its whole round of 234 steps, though the fish it was lowering is
    // gone.
    EXPECT_EQ(steps_until(s, [&] { return s.count(kind::torpedowuxol) == 1; }), 32 + 10 + 10 + 32 + 150);

    const instance& torpedo = s.the(kind::torpedowuxol);
    EXPECT_EQ(steps_until(s, [&] { return torpedo.hspeed == 1; }), 42);
    // The fish sets off at 240, which is 48 below the launcher.
    EXPECT_EQ(torpedo.y, 192 + 16 + 32);
}

}  // namespace
}  // namespace game
