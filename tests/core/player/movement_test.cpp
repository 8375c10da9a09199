/*
 * Checks walking, jumping, ducking, climbing, swimming and flying by pressing keys and measuring
 * where the player ends up. standing_as gives a scene with him at rest on the floor in a chosen
 * form, and jump plays one leap and returns its height and distance. Tests add ground, walls, nets
 * or water around him, step the scene and compare positions, speeds and sounds. Since y grows
 * downwards, a smaller y is higher and a negative vspeed rises.
 */
#include "support/scene.h"

#include "names/sounds.h"

namespace game {
namespace {

scene standing_as(form shape, double x = 100) {
    scene s = on_flat_ground();
    s.shared().powerup = shape;
    s.place_player(x, standing_y);
    s.step(2);
    return s;
}

struct leap {
    double height, distance;
};

/// Presses the jump key, holds it that long, and follows him until he is back on the ground.
leap jump(scene& s, int held_steps = 1000) {
    const point start = s.player().position();
    double peak = start.y;
    s.hold(keys::jump);
    // The first two steps run without the ground test, since he may still count as standing when
    // the key goes down. The limit of 1000 ends the loop if he never lands.
    for (int steps = 0; steps < 1000 && (steps < 2 || !s.player().on_ground()); ++steps) {
        // With held_steps at 1 the key is let go before the second step. The default is never
        // reached, so the key then stays down until he lands.
        if (steps == held_steps) s.release(keys::jump);
        s.step();
        peak = std::min<double>(peak, s.player().y);
    }
    s.release(keys::jump);
    return {start.y - peak, s.player().x - start.x};
}

TEST(player, jumps_as_high_and_far_as_the_levels_count_on) {
    struct example {
        form shape;
        bool walks, runs;
        leap reach;
    };
    for (const auto& [shape, walks, runs, reach] : {
             example{form::big, false, false, {69, 0}},
             {form::big, true, false, {77, 87}},
             {form::big, true, true, {95, 201}},
             {form::frog, false, false, {95, 0}},
         }) {
        SCOPED_TRACE(reach.height);
        scene s = standing_as(shape);
        if (walks) s.hold(keys::right);
        if (runs) s.hold(keys::action);
        // Gives him time to reach his full speed, on which both height and distance depend.
        s.step(60);
        const leap made = jump(s);
        EXPECT_NEAR(made.height, reach.height, 1);
        EXPECT_NEAR(made.distance, reach.distance, 6);
    }

    scene s = standing_as(form::big);
    EXPECT_LT(jump(s, 1).height, 30) << "a tap is a low jump";
}

TEST(player, takes_x_and_z_for_the_jump_and_action_keys) {
    scene s = standing_as(form::big);
    s.hold('Z');
    s.press(keys::right, 70);
    EXPECT_TRUE(s.player().fast());
    s.press('X');
    EXPECT_TRUE(s.player().airborne());
}

TEST(player, can_still_jump_for_five_steps_after_a_ledge) {
    for (const auto& [late, jumps] : {std::pair{4, true}, {5, false}}) {
        scene s = on_flat_ground();
        s.place_area(kind::solid, 64, 208, 48, 16);
        s.place_player(100, 208 - figure::height);
        s.hold(keys::right);
        // The ledge ends at x 112, so this stops at the first step in which no part of him is
        // above it. Four further steps still allow a jump, five do not.
        ASSERT_TRUE(s.step_until([&] { return s.player().left() >= 112; }));
        s.step(late);
        s.press(keys::jump);
        EXPECT_EQ(s.heard(snd_jump), jumps) << late;
    }
}

TEST(player, skids_when_he_turns_and_slides_further_on_ice) {
    scene s = standing_as(form::big);
    s.press(keys::right, 40);
    s.press(keys::left, 3);
    EXPECT_EQ(s.player().sprite(), s.player().picture(pose::skid));
    EXPECT_TRUE(s.playing(snd_skid));
    s.step(40);
    EXPECT_FALSE(s.playing(snd_skid));

    const auto braking_distance = [](scene& on) {
        on.press(keys::right, 60);
        const double from = on.player().x;
        // Long enough to come to rest, so the second measurement also starts from a standstill.
        on.step(100);
        return on.player().x - from;
    };
    // Must be measured before the slippery area is laid over the same floor.
    const double on_grass = braking_distance(s);
    s.place_area(kind::slippery, 0, ground_y, 1024, 16);
    EXPECT_NEAR(braking_distance(s), 2 * on_grass, 3);
}

TEST(player, stays_on_the_ground_over_slopes_of_both_steepnesses_both_ways) {
    for (const bool runs : {false, true}) {
        scene s = standing_as(form::big);
        const int top = ground_y - 32;
        s.place(kind::slope_up, 208, top + 16);
        // Two steep cells rise 32 pixels from x 208 to 240, a plateau follows up to 272, and two
        // gentle ones fall the same height over 64 pixels. The way back climbs the gentle side and
        // descends the steep one.
        s.place(kind::slope_up, 224, top);
        s.place_area(kind::solid, 224, top + 16, 80, 16);
        s.place_area(kind::solid, 240, top, 32, 16);
        s.place(kind::slope_gentle_down, 272, top);
        s.place(kind::slope_gentle_down, 304, top + 16);
        if (runs) s.hold(keys::action);

        for (const auto& [key, goal] : {std::pair{keys::right, 400}, {keys::left, 150}}) {
            double highest = standing_y;
            s.hold(key);
            // He moves several pixels in a step when running and could skip the exact goal, so
            // coming within 4 pixels is enough.
            for (int steps = 0; std::abs(s.player().x - goal) > 4; ++steps, s.step()) {
                ASSERT_TRUE(steps < 400 && s.player().on_ground()) << "at x " << s.player().x;
                highest = std::min<double>(highest, s.player().y);
            }
            s.release(key);
            // Reaching exactly the plateau's height shows that he neither hopped over the crest
            // nor sank into it.
            EXPECT_EQ(pixel(highest), top - figure::height);
            EXPECT_EQ(pixel(s.player().y), standing_y);
        }
    }
}

TEST(player, passes_one_way_tops_from_below_and_stops_at_walls_and_ceilings) {
    scene s = standing_as(form::big);
    s.place_area(kind::solidtop, 80, ground_y - 48, 48, 16);
    s.place_area(kind::solid, 80, ground_y - 112, 48, 16);
    s.place_area(kind::solid, 160, ground_y - 96, 16, 96);

    jump(s);
    EXPECT_TRUE(s.heard(snd_bump));
    // The platform's top is at ground_y - 48, so one pixel less is flush with it. The same holds
    // for the wall at 160 and his right side at 159.
    EXPECT_EQ(s.player().bottom(), ground_y - 49);
    s.press(keys::right, 120);
    EXPECT_EQ(s.player().right(), 159);
}

TEST(player, ducks_by_form_and_stays_down_under_a_low_ceiling) {
    for (const auto& [shape, ducks] : {std::pair{form::small, false}, {form::frog, false}, {form::big, true}}) {
        scene s = standing_as(shape);
        s.press(keys::down, 2);
        EXPECT_EQ(s.player().isduck, ducks);
        if (!ducks) continue;

        // The key is already up, so only the ceiling keeps him down. A solid 16 high leaves 16
        // pixels of room here, and 32 once it is raised.
        instance& ceiling = s.place(kind::solid, 92, ground_y - 32);
        s.step(2);
        EXPECT_TRUE(s.player().isduck);
        ceiling.y -= 16;
        s.step(2);
        EXPECT_FALSE(s.player().isduck);
    }
}

TEST(player, makes_one_cloud_per_jump_and_can_jump_from_it) {
    scene s = standing_as(form::small);
    s.press(keys::jump, 30);
    for (int presses = 0; presses < 2; ++presses) {
        // The steps between presses let the key come up, so each press counts as a new one.
        s.step(2);
        s.press(keys::jump);
    }
    EXPECT_EQ(s.count(kind::cloud), 1);
    EXPECT_TRUE(s.player().stompstyle);

    ASSERT_TRUE(s.step_until([&] { return s.player().on_ground(); }));
    EXPECT_LT(s.player().y, standing_y - 60);
    s.press(keys::jump, 20);
    EXPECT_LT(s.player().y, standing_y - 110);
}

TEST(player, stays_up_longer_in_the_forms_that_fly) {
    const auto air_time = [](form shape) {
        scene s = standing_as(shape);
        jump(s);
        // The number includes the steps before the jump, but these are the same for all forms and
        // cancel out in the comparison.
        return s.here().step_number();
    };
    const auto plain = air_time(form::big);
    for (const form flier : {form::carrot, form::bee, form::acorn, form::fladdik, form::crown}) {
        EXPECT_GT(air_time(flier), plain + 30) << static_cast<int>(flier);
    }
}

TEST(player, spins_down_slowly_under_the_propeller_and_dives_with_down) {
    scene s = standing_as(form::propeller);
    s.press(keys::jump, 30);
    s.step();
    s.press(keys::jump, 80);
    EXPECT_LT(s.player().vspeed, 1.2);
    EXPECT_EQ(s.count(kind::cloud), 0);
    s.press(keys::down, 2);
    EXPECT_GE(s.player().vspeed, 4);
}

TEST(player, clings_to_a_wall_and_kicks_off_it) {
    for (const auto& [shape, sinks] : {std::pair{form::ninja, 0}, {form::walljump, 10}, {form::acorn, 0}}) {
        scene s = standing_as(shape, 150);
        s.place_area(kind::solid, 160, 0, 16, ground_y);
        s.hold(keys::right);
        s.press(keys::jump, 25);
        ASSERT_TRUE(s.step_until([&] { return s.player().state == stance::clinging; }, 40));
        const double from = s.player().y;
        s.step(10);
        // Over ten steps walljump sinks one pixel per step, while ninja and acorn stay where they
        // are.
        EXPECT_EQ(s.player().y - from, sinks);

        s.press(keys::jump);
        // The kick goes left although the right arrow is still held.
        EXPECT_EQ(s.player().hspeed, -3);
        EXPECT_LT(s.player().vspeed, -3);
    }
}

TEST(player, climbs_from_the_floor_and_back_down_to_it) {
    scene s = standing_as(form::big);
    s.place_area(kind::climb_net, 80, ground_y - 128, 48, 128);
    s.press(keys::up, 41);
    EXPECT_EQ(s.player().state, stance::climbing);
    // The 41 steps lift him by 40 pixels, one less than a pixel for each. The 45 steps down are
    // more than the way back, so the floor has to stop him.
    EXPECT_EQ(s.player().y, standing_y - 40);

    s.press(keys::action);
    EXPECT_TRUE(s.player().netsmack);
    s.press(keys::down, 45);
    EXPECT_TRUE(s.player().on_ground());
    EXPECT_EQ(s.player().y, standing_y);
}

TEST(player, splashes_into_water_swims_and_jumps_out) {
    scene s = on_flat_ground();
    s.place_area(kind::swim, 0, ground_y - 96, 400, 96);
    s.place_player(100, 150);
    ASSERT_TRUE(s.step_until([&] { return s.player().isswim; }));
    EXPECT_EQ(s.count(kind::smoke), 1);
    s.hold(keys::right);
    ASSERT_TRUE(s.step_until([&] { return s.player().on_ground(); }));
    s.step(10);
    EXPECT_EQ(s.player().hspeed, 0.5);

    s.hold(keys::up);
    for (int strokes = 0; strokes < 10 && s.player().isswim; ++strokes) {
        s.step();
        // With the step before it, a stroke takes 15 steps. Up stays held throughout, and the loop
        // ends as soon as he has left the water.
        s.press(keys::jump, 14);
    }
    EXPECT_FALSE(s.player().isswim);
    EXPECT_LT(s.player().vspeed, -2);
}

TEST(player, swims_any_way_as_the_frog) {
    scene s = standing_as(form::frog);
    s.place_area(kind::swim, 0, 0, 400, ground_y);
    s.step();
    s.press(keys::up, 20);
    EXPECT_TRUE(s.playing(snd_swim));
    s.step(20);
    // Read 20 steps after the key was let go, so any drift or sinking after the release is part of
    // the 30 pixels.
    EXPECT_EQ(s.player().y, standing_y - 30);
    EXPECT_FALSE(s.playing(snd_swim));
}

TEST(player, dies_below_the_room_but_the_crown_saves_him_once) {
    scene s = standing_as(form::crown);
    // The floor is the scene's only solid, so he falls out of the room, is thrown back once by the
    // crown, and loses a life on the second fall.
    s.the(kind::solid).destroy();
    ASSERT_TRUE(s.step_until([&] { return s.player().doublejump == second_jump::rescued; }));
    EXPECT_EQ(s.shared().lives, 5);
    ASSERT_TRUE(s.step_until([&] { return s.shared().lives == 4; }));
    EXPECT_EQ(s.shared().powerup, form::small);
    EXPECT_EQ(s.count(kind::solid), 1) << "the room has started over";
}

TEST(player, has_a_picture_for_every_pose_of_every_form) {
    for (int number = 0; number < form_count; ++number) {
        // The casts rely on the forms and poses being numbered from 0 without gaps.
        const auto shape = static_cast<form>(number);
        for (int each = 0; each < pose_count; ++each) {
            const auto wanted = static_cast<pose>(each);
            const bool swimmer = shape == form::frog || shape == form::penguin;
            // The second and third swimming pictures are required only of the frog and the
            // penguin.
            if ((wanted == pose::swim2 || wanted == pose::swim3) && !swimmer) continue;
            EXPECT_TRUE(test_content().data.sprites.find(pose_sprite(shape, wanted))) << number << ' ' << each;
        }
    }
}

}  // namespace
}  // namespace game
