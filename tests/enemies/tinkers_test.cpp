/*
 * Stuns, drops or buries an enemy on flat ground, then counts the steps from that moment to the
 * outcome, so a change of timing shows up as a wrong number.
 */
#include "roster_support.h"

namespace game {
namespace {

TEST(stunned_tinker, walks_again_or_explodes_in_time) {
    for (const auto& [walker, outcome, steps] :
         {std::tuple{kind::mechaturvel, kind::mechaturvel, 300}, {kind::fuzlet, kind::explosion, 200}}) {
        scene s = on_flat_ground();
        place_enemy(s, walker, 200, ground_y - 16).stompedon();
        EXPECT_EQ(steps_until(s, [&s, wanted = outcome] { return s.count(wanted) > 0; }), steps);
    }
}

TEST(fuzlet_parachute, lands_runs_at_the_player_and_explodes) {
    scene s = on_flat_ground();
    place_onlooker(s, 300);
    s.place(kind::fuzlet_parachute, 100, ground_y - 40);
    ASSERT_TRUE(s.step_until([&] { return s.count(kind::cannonbomb) == 1; }));
    EXPECT_EQ(steps_until(s, [&] { return s.count(kind::explosion) == 1; }), 200);
    // The blast's x is 8 left of the point reached: 100 + 150 - 8 = 242, after 150 pixels of
    // running toward the player at 300.
    EXPECT_NEAR(s.the(kind::explosion).x, 100 + 150 - 8, 1);
}

TEST(tandrigwrench, stays_down_until_the_player_steps_away) {
    scene s = on_flat_ground();
    tovan& hero = place_onlooker(s, 220);
    const instance& ferret = s.place(kind::tandrigwrench, 200, ground_y - 16);
    s.step(300);
    // y grows downward, so a top greater than ground_y means that the whole body is below the
    // surface.
    EXPECT_GT(ferret.top(), ground_y);
    hero.x = 100;
    ASSERT_TRUE(s.step_until([&] { return s.count(kind::wrench) == 1; }));
    EXPECT_EQ(ferret.y, ground_y - 16);
    EXPECT_EQ(s.the(kind::wrench).hspeed, -1);
}

}  // namespace
}  // namespace game
