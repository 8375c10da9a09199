/*
 * Plays alone in the arena room to check that its layout works: the route across it, the two
 * blocks near the start and the doors. Each test enters the room through in_the_arena and then
 * steers the player with the pilot or moves him straight to the spot it needs.
 */
#include "support/pilot.h"

#include "names/rooms.h"

namespace game {
namespace {

/// Offline, so he starts where team 2 does.
scene in_the_arena() {
    scene s;
    s.shared().dunmo = mount::none;
    s.enter(spr_clou);
    s.manager().hiper = 40;
    return s;
}

TEST(arena, can_be_crossed_both_ways_and_climbed_into_from_below) {
    scene s = in_the_arena();
    pilot hero{s};
    // Each leg begins where the last one ended, so the order of the stops is part of the test.
    for (const point stop :
         {point{688, 320}, {96, 192}, {656, 128}, {1270, 192}, {1480, 160}, {1320, 560}, {1240, 320}}) {
        ASSERT_TRUE(hero.go_to(stop.x, stop.y)) << stop.x << ": " << hero.whereabouts();
    }
}

TEST(arena, arms_a_small_player_beside_his_start) {
    scene s = in_the_arena();
    s.shared().powerup = form::small;
    s.step(120);
    // Both rows run in one scene, so at the second block he already has the form gained at the
    // first.
    for (const auto& [block_x, gained] : {std::pair{1224, form::big}, {1192, form::fire}}) {
        s.player().move_to(block_x, 192 - figure::height);
        s.step(2);
        s.press(keys::jump, 20);
        s.step(60);
        const instance& item = s.the(kind_id{kind::powerupparent});
        s.player().move_to(item.x + 8, item.y - 16);
        ASSERT_TRUE(s.step_until([&] { return s.shared().powerup == gained; }, 10));
    }
}

TEST(arena, has_doors_that_lead_back_to_the_start_with_the_counts_kept) {
    scene s = in_the_arena();
    s.shared().danoe = 3;
    s.step(120);
    const point door = s.the(kind_id{"door"}).position();
    s.player().move_to(door.x + 8, door.y - 16);
    s.here().view().x = pixel(door.x) - 100;
    s.step(5);
    s.press(keys::up, 2);
    // 1270 is the x at which team 2 starts.
    ASSERT_TRUE(s.step_until([&] { return s.count(kind::tovan) == 1 && s.player().x == 1270; }));
    EXPECT_EQ(s.shared().danoe, 3);
}

}  // namespace
}  // namespace game
