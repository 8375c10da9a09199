/*
 * Plays out encounters with walkers that fly, float in a bubble, ride a clog or come down by
 * parachute. A scene is built on flat ground, stepped by fixed counts or until a condition holds,
 * and then asked for what it contains. Handles follow instances that may disappear on the way and
 * test false once they are gone.
 */
#include "names/sprites/enemies/trundels.h"

#include "core/carrying/carrying.h"
#include "enemies/protocols/enemyparent.h"
#include "support/scene.h"

#include "names/sprites/core/mount_items.h"

namespace game {
namespace {

TEST(paratrundel, hops_low_high_low_and_a_stomp_only_costs_its_wings) {
    scene s = on_flat_ground();
    const handle winged = s.place(kind::paratrundel, 300, ground_y - 16);

    std::vector<double> heights;
    while (s.here().step_number() < 195) {
        const double before = winged->vspeed;
        s.step();
        // A hop peaks on the step in which vspeed goes from negative to zero or more, because y
        // grows downward. Heights are measured from the resting y, ground_y - 16, so three entries
        // by step 195 mean three finished climbs.
        if (before < 0 && winged->vspeed >= 0) heights.push_back(ground_y - 16 - winged->y);
    }
    ASSERT_EQ(heights.size(), 3U);
    EXPECT_GT(heights[1], 2 * heights[0]);
    EXPECT_NEAR(heights[2], heights[0], 2);

    s.place_player(winged->bounds().centre_x(), winged->top() - 36);
    ASSERT_TRUE(s.step_until([&] { return !winged; }, 20));
    EXPECT_EQ(s.the(kind::trundel).hspeed, -0.5);
    EXPECT_EQ(s.shared().score, 100);
}

TEST(bubbletrundel, pops_into_a_trundel_that_walks_the_way_it_drifted) {
    scene s = on_flat_ground();
    // The wall covers x 160 to 176, between the bubble at 200 and the player at 100, so a bubble
    // drifting toward him runs into it.
    s.place_area(kind::solid, 160, 200, 16, 120);
    s.place_player(100, standing_y);
    s.place(kind::bubbletrundel, 200, 260);
    ASSERT_TRUE(s.step_until([&] { return s.count(kind::trundel) == 1; }));
    EXPECT_EQ(s.the(kind::trundel).hspeed, -0.5);
}

/// The names of the pictures of the last step that begin so, in the order in which they were drawn.
std::vector<std::string> drawn(scene& s, std::string_view prefix) {
    std::vector<std::string> names;
    for (const draw_command& each : s.here().picture().commands) {
        const auto* picture = std::get_if<sprite_command>(&each);
        if (picture && picture->sprite->name.starts_with(prefix)) names.push_back(picture->sprite->name);
    }
    return names;
}

TEST(shoetrundel, peeks_then_jumps_at_the_player_and_stops_where_it_lands) {
    scene s = on_flat_ground();
    const handle clog = s.place(kind::shoetrundel, 100, ground_y - 16);
    s.place_player(280, standing_y);
    s.step(60);
    EXPECT_EQ(drawn(s, "spr_zevrin"), (std::vector<std::string>{"spr_zevrinshoe", "spr_zevrinhead"}))
        << "the head peeks out over the clog";
    s.step(25);
    EXPECT_EQ(clog->x, 100);
    s.step(10);
    EXPECT_EQ(clog->hspeed, 1.375);
    s.step(80);
    EXPECT_EQ(clog->hspeed, 0);
    EXPECT_EQ(clog->bottom(), ground_y - 1);
}

TEST(shoetrundel, loses_its_clog_to_a_block_bumped_under_it_and_otherwise_dies_in_it) {
    for (const bool by_block : {true, false}) {
        SCOPED_TRACE(by_block ? "bumped by a block" : "shot");
        scene s = on_flat_ground();
        // The clog rests on the block, 16 pixels above its y. The player is 16 pixels to the
        // right, which turns the clog's direct to 1, yet near enough for his jump to bump the
        // block.
        s.place(kind::block, 96, ground_y - 64);
        const handle clog = s.place(kind::shoetrundel, 96, ground_y - 80);
        s.place_player(112, standing_y);
        s.step(3);
        ASSERT_EQ(clog->as<enemy>()->direct, 1);
        if (by_block) {
            s.press(keys::jump, 12);
        } else {
            s.place(kind::fireball, clog->x - 12, clog->y + 4).hspeed = 3;
            s.step(6);
        }
        ASSERT_FALSE(clog);
        EXPECT_EQ(s.the(kind::enemy_dead).sprite(), by_block ? spr_trundel : spr_zevrinshoe);
        ASSERT_EQ(s.count(kind::getshoe), by_block ? 1 : 0);
        if (!by_block) continue;

        const handle shoe = s.the(kind::getshoe);
        EXPECT_EQ(shoe->as<holdparent>()->direct, 1);
        double highest = shoe->y;
        // Smaller y is higher, so min keeps the peak, which has to lie above ground_y - 126. The
        // shoe then comes to rest on the block again: bottom ground_y - 65 is the pixel row just
        // over the block's top at ground_y - 64.
        for (int steps = 0; steps < 60; ++steps, s.step()) highest = std::min<double>(highest, shoe->y);
        EXPECT_LT(highest, ground_y - 80 - 6 - 40) << "it hops up at 5 pixels per step";
        EXPECT_EQ(shoe->bottom(), ground_y - 65);

        s.player().move_to(shoe->x + 8, shoe->top() - 48);
        s.step(30);
        EXPECT_EQ(s.shared().dunmo, mount::shoe);
    }
}

TEST(murbish, floats_down_is_stunned_by_a_stomp_and_dies_with_whom_it_is_kicked_at) {
    scene s = on_flat_ground();
    s.place(kind::murbish_parachute, 200, ground_y - 40);
    ASSERT_TRUE(s.step_until([&] { return s.count(kind::murbish) == 1; }, 60));
    EXPECT_EQ(s.the(kind::murbish).hspeed, -0.5);
    EXPECT_EQ(s.the(kind::murbish).bottom(), ground_y - 1);

    s.place_player(s.the(kind::murbish).x - 3, ground_y - 52);
    s.step(90);
    EXPECT_EQ(s.shared().powerup, form::big);
    const handle stunned = s.the(kind::murbish_hold);

    const handle target = s.place(kind::flimmet_green, stunned->x + 24, ground_y - 16);
    // Ten steps at 2 pixels cover 20 of the 24 between the two, enough for their bodies to meet;
    // both are gone afterwards.
    stunned->hspeed = 2;
    s.step(10);
    EXPECT_FALSE(target);
    EXPECT_FALSE(stunned);
}

}  // namespace
}  // namespace game
