/*
 * Tests flying enemies that depend on the player's position or on a clock. The hen and the sun get
 * an xmax, and the player is moved across it to switch them between attacking and waiting.
 */
#include "roster_support.h"

namespace game {
namespace {

TEST(quembo, throws_eggs_that_hatch_and_parks_while_the_player_is_out_of_range) {
    scene s = on_flat_ground();
    tovan& hero = place_onlooker(s, 200);
    const instance& hen = s.place(kind::quembo, 0, 0, {{"xmax", 400.0}});
    ASSERT_TRUE(s.step_until([&] { return s.count(kind::brindok) == 1; }));
    EXPECT_EQ(s.count(kind::quembo_egg), 0);
    hero.x = 700;
    // The player at 700 is beyond the xmax of 400, so the hen must park left of the level's edge.
    // At 390 he is in range again.
    s.step(200);
    EXPECT_LT(hen.x, -30);
    hero.x = 390;
    s.step(60);
    EXPECT_GE(hen.x, s.here().view().x - 17);
}

TEST(quembo, comes_back_as_the_same_kind_unless_the_level_is_over) {
    for (const bool over : {false, true}) {
        scene s = on_flat_ground();
        place_enemy(s, kind::quembo_ball, 0, 0).killed();
        if (over) s.manager().musicdisable();
        // The return is due at step 1000, so 999 steps must still show nothing.
        s.step(999);
        EXPECT_EQ(s.count(kind::quembo_ball), 0);
        s.step();
        EXPECT_EQ(s.count(kind::quembo_ball), !over);
    }
}

TEST(angrysun, finishes_its_swoop_and_then_waits_for_the_player) {
    scene s = on_flat_ground();
    tovan& hero = place_onlooker(s, 100);
    const instance& sun = s.place(kind::angrysun, 0, 0, {{"xmax", 150.0}});
    s.step(192);
    EXPECT_NEAR(sun.y - s.here().view().y, 160, 4);
    // He crosses the limit of 150 during the swoop, which must still be finished.
    hero.x = 160;
    s.step(60);
    const point rest = sun.position();
    EXPECT_NEAR(rest.x, 59, 2);
    s.step(60);
    EXPECT_EQ(sun.position(), rest);
}

TEST(magiturvel, can_be_hit_only_while_fully_shown_and_casts_once) {
    scene s = on_flat_ground();
    place_onlooker(s, 60);
    s.place(kind::magiturvel, 900, 0);
    s.step(200);
    const enemy& moth = *s.the(kind::magiturvel2).as<enemy>();
    EXPECT_GE(moth.x, 192);
    EXPECT_EQ(steps_until(s, [&] { return moth.vulnerable(); }), 27);
    // The moth is open to hits for 63 steps between 27 of appearing and 25 of fading.
    EXPECT_EQ(steps_until(s, [&] { return !moth.vulnerable(); }), 63);
    EXPECT_EQ(s.count(kind::magic), 1);
    EXPECT_EQ(steps_until(s, [&] { return s.count(kind::magiturvel2) == 0; }), 25);
}

}  // namespace
}  // namespace game
