/*
 * Checks the timing and the end of three enemies that go for a player: one on a chain, one that
 * spits out its tail and one that charges. Each scene has the enemy and mostly an onlooker to draw
 * it, and is run to an exact step at which a position or a count is compared. Stomps are given by
 * calling stompedon() directly, so no test depends on how a player would land.
 */
#include "enemies/remains/enemy_multidead.h"
#include "roster_support.h"

namespace game {
namespace {

TEST(chainbruntel, lunges_to_the_end_of_its_chain_and_creeps_back) {
    scene s = on_flat_ground();
    place_onlooker(s, 100);
    const instance& lock = s.place(kind::chainbruntel, 200, 200);
    s.step(89);
    EXPECT_EQ(lock.position(), (point{160, 240}));
    // The lunge ends 40 pixels to the left and 40 down; 80 steps for the way back make half a
    // pixel a step in each direction.
    EXPECT_EQ(steps_until(s, [&] { return lock.position() == point{200, 200}; }), 80);
}

TEST(firebruntel, spits_its_tail_and_leaves_what_is_left_or_explodes) {
    for (const bool stomped : {true, false}) {
        scene s = on_flat_ground();
        place_onlooker(s, 100);
        enemy& kettle = place_enemy(s, kind::firebruntel, 300, 200);
        s.step(452);
        EXPECT_EQ(s.count(kind::firebruntel_tail), 2);
        if (stomped) {
            kettle.stompedon();
            // The remains must hold as many pieces as the tail still had, here 2.
            EXPECT_EQ(s.the(kind::enemy_multidead).count, 2);
        } else {
            s.step(3 * 240 + 60);
            EXPECT_EQ(s.count(kind::explosion), 1);
        }
        EXPECT_EQ(s.count(kind::firebruntel) + s.count(kind::firebruntel_tail), 0);
    }
}

TEST(chargingostrev, jumps_a_low_wall_and_is_held_by_a_high_one) {
    for (const int height : {32, 96}) {
        scene s = on_flat_ground();
        place_onlooker(s, 20);
        s.place_area(kind::solid, 200, ground_y - height, 16, height);
        const instance& boar = s.place(kind::chargingostrev, 260, ground_y - 24);
        s.step(250);
        // It charges left from 260 at a wall from 200 to 216: past the low one its right side is
        // below 200, while the high one keeps its left side at 216 or more.
        EXPECT_TRUE(height == 32 ? boar.right() < 200 : boar.left() >= 216) << height;
    }
}

TEST(chargingostrev, takes_three_stomps_but_none_while_hurt) {
    scene s = on_flat_ground();
    enemy& boar = place_enemy(s, kind::chargingostrev, 260, ground_y - 24);
    for (int hit = 0; hit < 2; ++hit) {
        boar.stompedon();
        // The second stomp of each pair falls within the 60 steps of being hurt and must not
        // count; otherwise the boar would be gone before the third real one.
        boar.stompedon();
        ASSERT_EQ(steps_until(s, [&] { return boar.vulnerable(); }), 60);
    }
    boar.stompedon();
    EXPECT_EQ(s.count(kind::chargingostrev), 0);
}

}  // namespace
}  // namespace game
