/*
 * Tests things that the player pulls out of the ground, what he then holds or sets free, and how
 * thrown loads and beanstalks behave. pulling() gives a scene in which the pull has just begun,
 * and carrying_from() runs it on until the load is over his head, so the step counts in the tests
 * start from those two moments. The last test goes through the item constants and strikes a block
 * for each one that has a picture.
 */
#include "core/items/item_table.h"
#include "core/protocols/bumpable.h"
#include "enemies/kinds.h"
#include "level/kinds.h"
#include "support/scene.h"

namespace game {
namespace {

// The y of a thing 16 pixels high that rests on the ground.
constexpr int on_floor = ground_y - 16;

/// The player stands at x 200 on a thing of that kind, and has just begun to pull it.
scene pulling(kind_id thing) {
    scene s = on_flat_ground();
    s.place(thing, 192, on_floor);
    s.place_player(200, standing_y - 24);
    // Time for him to come down on the thing, since the pull needs him standing on it.
    s.step(30);
    s.press(keys::action);
    return s;
}

/// The same, once he has it over his head.
scene carrying_from(kind_id thing) {
    scene s = pulling(thing);
    s.step(40);
    return s;
}

TEST(pullables, give_their_result_after_their_time_and_leave_nothing_to_stand_on) {
    struct pull {
        kind_id thing, result;
        int count, steps;
        hands after;
    };
    for (const auto& [thing, result, count, steps, after] :
         {pull{kind::pullparent, kind::vegetable_small, 1, 20, hands::carrying},
          {kind::veggie_large, kind::vegetable_large, 1, 90, hands::carrying},
          {kind::veggie_coin, kind::veggiecoin, 1, 20, hands::empty},
          {kind::veggie_multicoin, kind::multiveggiecoin, 5, 90, hands::empty},
          {kind::veggie_sprout, kind::grasspowerup, 1, 20, hands::empty},
          {kind::veggie_bomb, kind::grassbomb, 1, 20, hands::carrying},
          {kind::veggie_shell, kind::drevinshellup, 1, 20, hands::carrying},
          {kind::vombelblock, kind::vombel, 1, 20, hands::carrying},
          {kind::mblock, kind::mblockup, 1, 20, hands::carrying},
          {kind::pullmush, kind::score, 1, 20, hands::empty},  // the apple appears within his reach
          {kind::digsand, kind::smoke, 1, 20, hands::empty}}) {
        SCOPED_TRACE(thing.name());
        scene s = pulling(thing);
        // The time is checked to the step: a pull of 90 must leave the thing in place after 89
        // steps and have removed it after one more.
        s.step(steps - 1);
        EXPECT_EQ(s.count(thing), 1);
        s.step();
        EXPECT_EQ(s.count(thing), 0);
        EXPECT_EQ(s.count(result), count);
        EXPECT_EQ(s.player().holding, after);
        s.step(30);
        // With the thing gone he must drop to the ground, so no invisible footing may stay behind.
        EXPECT_EQ(s.player().bottom(), ground_y - 1);
    }
}

TEST(veggie_sprout, sends_its_item_the_way_the_player_faces_as_it_comes_loose) {
    for (const int facing : {1, -1}) {
        scene s = pulling(kind::veggie_sprout);
        // Turned after the pull has begun, so the item must take the direction he has when it
        // comes loose, not the earlier one.
        s.player().direct = facing;
        s.step(20);
        EXPECT_EQ(s.the(kind::grasspowerup).hspeed, facing);
    }
}

TEST(keg, explodes_where_it_lands_or_on_the_head_of_who_keeps_it) {
    for (const bool thrown : {true, false}) {
        scene s = carrying_from(kind::veggie_bomb);
        if (thrown) s.press(keys::action);
        s.hold(keys::left);
        // A thrown bomb goes off within 30 steps. One that is kept must still be whole after 179
        // and gone 2 steps later, having cost him his big form.
        s.step(thrown ? 30 : 179);
        EXPECT_EQ(s.count(kind::explosion), thrown);
        s.step(2);
        EXPECT_EQ(s.count(kind::grassbomb), 0);
        EXPECT_EQ(s.shared().powerup, thrown ? form::big : form::small);
        EXPECT_EQ(s.player().holding, hands::empty);
    }
}

TEST(thrown_loads, reach_an_enemy_far_from_where_they_land) {
    for (const kind_id source : {kind::vombelblock, kind::veggie_shell}) {
        scene s = carrying_from(source);
        // 160 pixels from the player, and the load has 70 steps to get there.
        s.place(kind::trundel, 360, on_floor);
        s.press(keys::action);
        EXPECT_TRUE(s.step_until([&] { return s.count(kind::trundel) == 0; }, 70)) << source.name();
    }
}

TEST(bale, drops_at_a_wall_and_is_a_block_again_once_the_player_is_clear) {
    scene s = carrying_from(kind::mblock);
    s.place_area(kind::solid, 208, ground_y - 96, 16, 96);
    s.press(keys::action);
    s.step(60);
    // While he stands close to it the bale must not turn solid, even after 60 steps.
    EXPECT_EQ(s.count(kind::mblock), 0);
    s.press(keys::left, 40);
    // The wall begins at 208, so a bale 16 wide that lies against it has its x at 192.
    EXPECT_NEAR(s.the(kind::mblock).x, 192, 1);
    EXPECT_EQ(s.the(kind::mblock).y, on_floor);
}

TEST(beanstalk, stops_under_a_ledge) {
    scene s = on_flat_ground();
    s.place(kind::solid, 192, 256);
    s.place(kind::solid, 192, 192);
    s.place(kind::beanstalk, 192, 256);
    s.step(100);
    // The ledge ends at 208 and the stalk starts at 256, which leaves 48 pixels, or three pieces
    // of 16.
    EXPECT_EQ(s.count(kind::vine), 3);
    EXPECT_EQ(s.count(kind::beanstalk), 0);
}

TEST(beanstalk, leads_out_of_the_room_only_from_a_warp_marker) {
    for (const bool marked : {true, false}) {
        scene s = on_flat_ground();
        if (marked) s.place(kind_id{kind::warproom}, 192, ground_y, {{"myroom", std::string{"rm_worldmap"}}});
        s.place(kind::beanstalk, 192, ground_y);
        s.place_player(200, standing_y);
        s.step(100);
        s.hold(keys::up);
        // Without the marker he may climb for the whole wait but must still be in the same room at
        // the end.
        EXPECT_EQ(s.step_until([&] { return s.in_room(room_id{"rm_worldmap"}); }), marked);
    }
}

TEST(item_constants, each_comes_out_of_a_block_as_its_item) {
    int items = 0;
    for (int constant = item::beanstalk; constant < form_count; ++constant) {
        const sprite_id picture = constant_get_sprite(constant);
        if (!picture) continue;
        ++items;
        scene s = on_flat_ground();
        s.place(kind::block, 192, 256, {{"sprout", 1.0 * constant}}).as<bumpable>()->bump();
        s.step(44);
        // Looks at the first instance of each kind, if there is one. The sprout is left out
        // because it shows the same picture before the item exists.
        const auto shows_it = [&](const auto& kind) {
            const instance* made = s.here().instances().first(kind->id);
            return made && made->sprite() == picture && !made->is(kind::powerupsprout);
        };
        EXPECT_TRUE(std::ranges::any_of(s.here().kinds().all(), shows_it)) << "constant " << constant;
    }
    // Constants without a picture are skipped above, so this total is what notices when one loses
    // its picture.
    EXPECT_EQ(items, 43);
}

}  // namespace
}  // namespace game
