/*
 * Measures the beat of enemies that hop, leap or breathe fire, mostly by counting the steps from
 * one change of speed or sound to the next. Waiting for an event first and counting from there
 * keeps a check independent of how long the approach took. Two tests also check what is left when
 * such an enemy dies.
 */
#include "roster_support.h"

#include "names/sounds.h"

namespace game {
namespace {

TEST(zimpet_red, hops_low_three_times_and_then_high) {
    scene s = on_flat_ground();
    const instance& toad = s.place(kind::zimpet_red, 200, ground_y - 16);
    s.step(50);
    // The samples are taken at steps 50, 150, 250, 350 and 450. The fifth value shows that the
    // pattern starts over after the high hop.
    for (const double speed : {-3, -3, -3, -5, -3}) {
        EXPECT_NEAR(toad.vspeed, speed, 0.25);
        s.step(100);
    }
}

TEST(hopper, leaps_at_the_player_stops_dead_and_waits) {
    for (const auto& [hopper_kind, speed, wait] : {std::tuple{kind::bricktrundel, 1.375, 100 + 27 + 9},
                                                   {kind::firesnake, 1.0, 100},
                                                   {kind::vorrakstatue_gold, 1.0, 100}}) {
        SCOPED_TRACE(hopper_kind.name());
        scene s = on_flat_ground();
        const instance& hopper = s.place(hopper_kind, 150, ground_y - 24);
        place_onlooker(s, 320);
        // The speeds are compared exactly, which works because 1.375 and 1 have exact binary
        // forms.
        ASSERT_TRUE(s.step_until([&] { return hopper.hspeed == speed; }));
        ASSERT_TRUE(s.step_until([&] { return hopper.hspeed == 0; }));
        EXPECT_EQ(hopper.bottom(), ground_y - 1);
        // Counting starts at the landing, so the flight is left out; bricktrundel waits 136 steps,
        // the others 100.
        EXPECT_EQ(steps_until(s, [&] { return hopper.hspeed != 0; }), wait);
    }
}

TEST(bricktrundel, breaks_like_a_brick_when_stomped) {
    scene s = on_flat_ground();
    const handle brick = s.place(kind::bricktrundel, 200, ground_y - 16);
    // He starts above the brick and falls on it, which must happen within 20 steps.
    s.place_player(208, brick->top() - 36);
    ASSERT_TRUE(s.step_until([&] { return !brick; }, 20));
    EXPECT_EQ(s.count(kind::shard), 4);
    EXPECT_EQ(s.count(kind::enemy_stomped), 1);
    EXPECT_EQ(s.shared().score, 100);
}

TEST(firesnake, its_tail_repeats_its_hop_and_dies_with_it) {
    scene s = on_flat_ground();
    enemy& head = place_enemy(s, kind::firesnake, 200, ground_y - 16);
    s.step(130);
    double ahead = head.x;
    for (const instance& part : s.manager().all(kind::firesnake_part)) {
        // The exchange compares a part with the one before it and then stores its own x for the
        // next. With the head at 180 the parts must be at 185, 190 and so on, which relies on
        // getting them from front to back.
        EXPECT_EQ(part.x - std::exchange(ahead, part.x), 5);
    }
    s.step(60);
    // When the head has come to rest the tail catches up and ends on the same spot.
    EXPECT_EQ(s.the(kind::firesnake_part).position(), head.position());
    head.killed();
    EXPECT_EQ(s.count(kind::enemyparent), 0);
    EXPECT_EQ(s.count(kind::enemy_multidead), 1);
}

TEST(pebbrik, hops_right_then_back_on_a_fixed_beat) {
    scene s = on_flat_ground();
    const instance& flint = s.place(kind::pebbrik, 200, ground_y - 16);
    EXPECT_EQ(steps_until(s, [&] { return flint.hspeed > 0; }), 150);
    EXPECT_EQ(steps_until(s, [&] { return flint.hspeed < 0; }), 150);
    EXPECT_TRUE(s.heard(snd_bump));
}

TEST(vorrakstatue, breathes_only_in_view_but_keeps_its_beat) {
    scene s = on_flat_ground();
    s.place(kind::vorrakstatue, 800, ground_y - 32);
    tovan& hero = place_onlooker(s, 100);
    s.step(150);
    EXPECT_FALSE(s.heard(snd_flames));
    hero.destroy();
    place_onlooker(s, 850);
    // With the player now near, the fire comes 150 steps on, at step 300 counted from placing the
    // statue.
    EXPECT_EQ(steps_until(s, [&] { return s.count(kind::vorrakstatue_fire) == 1; }), 150);
}

TEST(wumgol, peeks_before_each_leap) {
    scene s = on_flat_ground();
    s.place_area(kind::lava, 0, 256, 400, 48);
    const instance& eyes = s.place(kind::wumgol, 200, 240);
    // The peek at step 75 lowers the eyes by 4 pixels, and the leap follows 77 steps later, at
    // step 152.
    EXPECT_EQ(steps_until(s, [&] { return eyes.y == 244; }), 75);
    EXPECT_EQ(steps_until(s, [&] { return s.heard(snd_wumgol); }), 77);
    const handle newt = s.the(kind::wumgol_jump);
    s.step(42);
    ASSERT_TRUE(newt) << "it must reach into the lava all through its leap";
    // Leaps are 292 steps apart, and 42 of them have already passed since the last one. By then
    // the earlier jumper must be gone.
    EXPECT_EQ(steps_until(s, [&] { return s.heard(snd_wumgol); }), 292 - 42);
    EXPECT_FALSE(newt.exists());
}

}  // namespace
}  // namespace game
