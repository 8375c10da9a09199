/*
 * Follows snails and sparks that crawl over a net or around solid terrain, and checks their
 * direction, their hardness and what a stomp on them does. The tests wait for a change of state
 * with step_until and then check the state it leads to, so the order of the waits traces one trip.
 * Directions are in degrees, with 0 to the right and 90 up.
 */
#include "roster_support.h"

namespace game {
namespace {

scene with_a_net() { return on_flat_ground({{.kind = kind::climb_net, .x = 128, .y = 176, .xscale = 6, .yscale = 6}}); }

TEST(netturvel, starts_by_its_place_and_comes_back_behind_the_net) {
    // The row picks the axis and the column the way along it: at y 224 the snails go down or up,
    // at y 208 right or left.
    for (const auto& [x, y, direction] : {std::tuple{160, 224, 270}, {160, 208, 0}, {176, 224, 90}, {176, 208, 180}}) {
        SCOPED_TRACE(direction);
        scene s = with_a_net();
        const enemy& snail = place_enemy(s, kind::netturvel, x, y);
        EXPECT_EQ(snail.direction(), direction);
        ASSERT_TRUE(s.step_until([&] { return snail.speed() == 0; }));
        // Ten steps after halting it becomes intangible and heads back the way it came, so 270
        // turns into 90. Once it can be stomped again it has its first direction back, which
        // closes the round.
        EXPECT_EQ(steps_until(s, [&] { return snail.hardness == armour::intangible; }), 10);
        EXPECT_EQ(snail.direction(), (direction + 180) % 360);
        ASSERT_TRUE(s.step_until([&] { return snail.stomp == landing::stomps; }));
        EXPECT_EQ(snail.direction(), direction);
    }
}

TEST(netturvel, behind_the_net_is_harmless_and_falls_to_a_punch) {
    scene s = with_a_net();
    const handle snail = place_enemy(s, kind::netturvel, 160, 224);
    ASSERT_TRUE(s.step_until([&] { return snail->stomp == landing::no_contact; }));
    // Gives the snail time to get well into its trip behind the net before the player is put next
    // to it.
    s.step(40);
    tovan& hero = s.place_player(168, snail->y - 16);
    // Pressing up makes him take hold of the net; still being unprotected afterwards shows that
    // the touch did not hurt him.
    s.press(keys::up, 2);
    ASSERT_TRUE(snail);
    EXPECT_EQ(hero.invincible, protection::none);
    s.press(keys::action, 2);
    EXPECT_FALSE(snail);
    EXPECT_EQ(s.shared().score, 100);
}

TEST(netspark, is_only_spiky_after_its_first_trip) {
    scene s = with_a_net();
    const enemy& spark = place_enemy(s, kind::netspark, 160, 224);
    EXPECT_EQ(spark.stomp, landing::unstompable);
    ASSERT_TRUE(s.step_until([&] { return spark.stomp == landing::spiky; }));
    EXPECT_EQ(spark.hardness, armour::shotproof);
}

TEST(front_snail, keeps_moving_and_never_leaves_its_net) {
    for (const kind_id snail_kind : {kind::netturvel_red, kind::netturvel_hyper}) {
        SCOPED_TRACE(snail_kind.name());
        scene s = with_a_net();
        const enemy& snail = place_enemy(s, snail_kind, 160, 208);
        place_onlooker(s, 300);
        EXPECT_TRUE(s.step_until([&] { return snail.hspeed < 0; }));
        EXPECT_GE(snail.right(), 221);
        // A false result means the wait ran out without the snail's point at (8, 8) ever being off
        // the net.
        EXPECT_FALSE(s.step_until([&] { return !snail.meets(spot(snail.x + 8, snail.y + 8), kind::climb); }));
    }
}

TEST(spark, circles_a_block_clockwise_from_any_side) {
    // The block covers x 160 to 207 and y 208 to 255, and the starts lie above, left, below and
    // right of it. Clockwise means right along the top, down the right side, left underneath and
    // up the left side.
    for (const auto& [spark_kind, x, y, direction] : {std::tuple{kind::littlespark, 176, 192, 0},
                                                      {kind::littlespark, 144, 224, 90},
                                                      {kind::fastspark, 176, 256, 180},
                                                      {kind::giantspark, 224, 232, 270}}) {
        SCOPED_TRACE(direction);
        scene s = on_flat_ground();
        const box block = s.place_area(kind::solid, 160, 208, 48, 48).bounds();
        const instance& spark = s.place(spark_kind, x, y);
        s.step(2);
        for (int turns = 0; turns < 40; ++turns) {
            const double before = spark.direction();
            // Each corner takes off 90 degrees, and normal_direction brings the result back into
            // range: from 0 the next is 270, then 180. Forty turns make ten laps.
            ASSERT_EQ(before, normal_direction(direction - 90 * turns));
            ASSERT_TRUE(s.step_until([&] { return spark.direction() != before; }));
            // Growing the block by one pixel lets a spark that only touches its side count as
            // overlapping, but not one that has drifted off.
            ASSERT_TRUE(spark.overlaps(block.grown(1)));
        }
    }
}

TEST(spark, climbs_over_a_wall_in_its_way) {
    for (const kind_id spark_kind : {kind::littlespark, kind::fastspark}) {
        SCOPED_TRACE(spark_kind.name());
        scene s = on_flat_ground();
        s.place_area(kind::solid, 160, ground_y - 48, 32, 48);
        const instance& spark = s.place(spark_kind, 112, ground_y - 16);
        EXPECT_TRUE(s.step_until([&] { return spark.top() < ground_y - 48; }));
        EXPECT_TRUE(s.step_until([&] { return spark.x > 240; }));
        // The spark must be down on the floor again beyond the wall, not just past it in the air.
        EXPECT_NEAR(spark.bottom(), ground_y, 2);
    }
}

}  // namespace
}  // namespace game
