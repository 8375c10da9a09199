/*
 * Checks when and where rooted and stacked plants move, and what they throw. The tests build a
 * scene on flat ground, place the plant and then step the game, so a plant's clock starts at the
 * step it is placed. Waits run through steps_until, which gives the number of steps taken or -1. A
 * later wait goes on from the state the earlier one left, so inserting a step between two of them
 * shifts the second number. Where a player is needed he is an onlooker on his own perch under star
 * protection, so that he can attract a plant without being hurt by it.
 */
#include "roster_support.h"

namespace game {
namespace {

// The second half of the pair is the unit direction out of the pipe, with y growing downward. For
// {0, -1} the plant must stand at (250, 207.75) 200 steps after placing, and for {1, 0} at
// (282.25, 240). It becomes intangible again 86 steps later. Positions are compared exactly, so a
// movement that gathers rounding error on the way back would fail here.
TEST(pipe_plant, comes_out_of_every_kind_of_pipe_and_returns_to_the_very_spot) {
    for (const auto& [plant_kind, way] : {std::pair{kind::molvetplant, point{0, -1}},
                                          {kind::molvetplant_down_short, {0, 1}},
                                          {kind::molvetplant_right, {1, 0}},
                                          {kind::molvetplant_left_red, {-1, 0}}}) {
        SCOPED_TRACE(plant_kind.name());
        scene s = on_flat_ground();
        const enemy& plant = place_enemy(s, plant_kind, 250, 240);
        place_onlooker(s, 100);
        EXPECT_EQ(steps_until(s, [&] { return plant.hardness == armour::none; }), 100);
        s.step(100);
        EXPECT_EQ(plant.position(), (point{250 + 32.25 * way.x, 240 + 32.25 * way.y}));
        EXPECT_EQ(plant.stomp, landing::spiky);
        EXPECT_EQ(steps_until(s, [&] { return plant.hardness == armour::intangible; }), 86);
        EXPECT_EQ(plant.position(), (point{250, 240}));
    }
}

// The onlooker stands 30 pixels to the left of the plant, against 100 in the tests where plants do
// come out. For the kinds that are not bold, the wait has to run out without the plant rising
// above ground_y.
TEST(pipe_plant, only_the_red_ones_come_out_beside_the_player) {
    for (const auto& [plant_kind, bold] : {std::pair{kind::molvetplant, false},
                                           {kind::molvetplant_red, true},
                                           {kind::firemolvet, false},
                                           {kind::jumpmolvet, false},
                                           {kind::jumpmolvet_red, true}}) {
        scene s = on_flat_ground();
        const enemy& plant = place_enemy(s, plant_kind, 200, ground_y);
        place_onlooker(s, 170);
        EXPECT_EQ(s.step_until([&] { return plant.y < ground_y; }), bold) << plant_kind.name();
    }
}

TEST(firemolvet, spits_twice_along_the_diagonal_toward_the_player) {
    scene s = on_flat_ground();
    const instance& plant = s.place(kind::firemolvet, 200, 260);
    tovan& hero = place_onlooker(s, 100);
    // The first fire comes 243 steps after placing. The sum keeps the phases apart, so a change to
    // one of them alters one term only.
    EXPECT_EQ(steps_until(s, [&] { return s.count(kind::plantfire) == 1; }), 140 + 43 + 60);
    EXPECT_EQ(s.the(kind::plantfire).direction(), 225);
    EXPECT_EQ(plant.frame, 5);

    // The first fire has to go before the second wait, because that wait again looks for a count
    // of 1. Moving the player to the other side then turns 225 into 315, which mirrors the shot
    // left to right and keeps its vertical part.
    s.the(kind::plantfire).destroy();
    hero.x = 300;
    EXPECT_EQ(steps_until(s, [&] { return s.count(kind::plantfire) == 1; }), 60);
    EXPECT_EQ(s.the(kind::plantfire).direction(), 315);
}

TEST(jumpmolvet, rises_fast_and_sinks_slowly) {
    scene s = on_flat_ground();
    const instance& plant = s.place(kind::jumpmolvet, 200, ground_y);
    place_onlooker(s, 100);
    // The 119 steps include the wait in the pipe, about 80 steps according to the next test. That
    // leaves about 39 steps for a rise of 120 pixels, while the way down takes 120.
    EXPECT_EQ(steps_until(s, [&] { return plant.y == ground_y - 120; }), 119);
    EXPECT_EQ(steps_until(s, [&] { return plant.y == ground_y; }), 120);
}

TEST(jumpmolvet, held_down_by_a_player_beside_it_tries_again_81_steps_later) {
    scene s = on_flat_ground();
    const instance& plant = s.place(kind::jumpmolvet, 200, ground_y);
    tovan& hero = place_onlooker(s, 170);
    // 100 steps reach past the first try at step 80, which the player blocks. Moving him away does
    // not bring the plant out at once: the next try is due at 80 + 81 = 161, which is 61 steps
    // from here.
    s.step(100);
    EXPECT_EQ(plant.y, ground_y);
    hero.x = 100;
    EXPECT_EQ(steps_until(s, [&] { return plant.y < ground_y; }), 80 + 81 - 100);
}

TEST(ball_plant, keeps_its_ball_in_range_above_the_view_and_takes_it_along) {
    for (const kind_id plant_kind : {kind::ballmolvet, kind::skabbun}) {
        scene s = on_flat_ground();
        s.place_area(kind::solid, 100, 176, 200, 16);
        enemy& plant = place_enemy(s, plant_kind, 150, 144);
        // A handle, unlike a reference, can still be asked after the ball is gone whether it
        // exists.
        const handle ball = s.the(kind::plantball);
        s.step(400);
        ASSERT_TRUE(ball);
        EXPECT_NEAR(ball->y, ball->ystart, 2);
        // Killing the plant has to remove the ball within the same call, since no step follows.
        // The two puffs of smoke match plant and ball, one for each.
        plant.killed();
        EXPECT_FALSE(ball.exists());
        EXPECT_EQ(s.count(kind::smoke), 2);
    }
}

TEST(hagwin, jumps_only_at_a_player_close_overhead) {
    // The horizontal limit lies between 19 and 20 pixels from the seedling at 200.
    for (const auto& [player_x, jumps] : {std::pair{219, true}, {220, false}}) {
        scene s = on_flat_ground();
        const instance& seedling = s.place(kind::hagwin, 200, ground_y - 16);
        place_onlooker(s, player_x, 180);
        EXPECT_EQ(s.step_until([&] { return seedling.vspeed < -5; }, 10), jumps);
    }
}

TEST(zumbrel, closes_up_when_it_loses_its_middle) {
    scene s = on_flat_ground();
    const enemy& foot = place_enemy(s, kind::zumbrel, 300, ground_y - 16);
    enemy& middle = place_enemy(s, kind::zumbrel, 300, ground_y - 32);
    const enemy& head = place_enemy(s, kind::zumbrel, 300, ground_y - 48);
    s.step(30);
    EXPECT_LT(head.x, 290);
    // The head stood 32 pixels above the foot. With the middle gone it has to drop to 16 above it,
    // line up again, and keep frame 0 while the foot keeps frame 1.
    middle.killed();
    s.step(30);
    EXPECT_NEAR(head.x, foot.x, 1);
    EXPECT_EQ(head.y, foot.y - 16);
    EXPECT_EQ(head.frame, 0);
    EXPECT_EQ(foot.frame, 1);
}

TEST(zumbrel, a_stack_that_reaches_out_of_the_view_stays_whole) {
    scene s = on_flat_ground();
    s.place_area(kind::solid, 0, 128, 400, 16);
    const instance& foot = s.place(kind::zumbrel, 300, 112);
    s.place(kind::zumbrel, 300, 96);
    const instance& head = s.place(kind::zumbrel, 300, 80);
    s.step(100);
    EXPECT_LT(foot.x, 260);
    EXPECT_NEAR(head.x, foot.x, 1);
}

TEST(fire_lily, spits_four_embers_that_slow_down_sideways) {
    for (const auto& [lily, embers, steps] :
         {std::tuple{kind::lavalotus, kind::lavalotusball, 200}, {kind::vulcanolotus, kind::lotusball, 160}}) {
        scene s = on_flat_ground();
        s.place(lily, 200, ground_y - 16);
        EXPECT_EQ(steps_until(s, [&] { return s.count(embers) == 4; }), steps);
        const handle shallow = s.the(embers);
        const double thrown = shallow->hspeed;
        // The ember flies left, so slowing down means that its negative hspeed rises. The second
        // check makes sure that it has not reached zero or turned round after 30 steps.
        s.step(30);
        EXPECT_LT(thrown, shallow->hspeed);
        EXPECT_LT(shallow->hspeed, 0);
        EXPECT_TRUE(s.step_until([&] { return !shallow.exists(); }));
    }
}

}  // namespace
}  // namespace game
