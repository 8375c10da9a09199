/*
 * Starts switch times and bumps lever blocks, then checks which things in the room have become
 * solid, visible or something else. Most of the affected things are placed far to the right of the
 * player, since a switch has to reach the whole room. The duration tests count single steps, so an
 * added or dropped step moves the borders they check.
 */
#include "core/protocols/bumpable.h"
#include "level/kinds.h"
#include "support/scene.h"

namespace game {
namespace {

constexpr int on_floor = ground_y - 16;

// Takes the upper left corner of a 16 pixel cell and probes its middle, so a solid neighbour that
// merely shares an edge is not met.
bool solid_at(scene& s, double x, double y) { return s.manager().meets(spot(x + 8, y + 8), kind::solid); }

/// Lets the player fall on whatever stands at x 192.
void drop_player(scene& s) {
    // Needs a player who has already been placed. It runs 40 steps whether or not he has landed
    // sooner.
    s.player().move_to(200, standing_y - 60);
    s.step(40);
}

TEST(switch_time, changes_the_room_far_outside_the_view_and_changes_it_back) {
    for (const kind_id trigger : {kind::klavet, kind::eswitch, kind::eswitch_red}) {
        SCOPED_TRACE(trigger.name());
        scene s = on_flat_ground();
        s.place(trigger, 192, on_floor);
        s.place(kind::brick, 800, 32);
        s.place(kind::coin, 832, 32);
        s.place(kind::pplatform, 864, 32);
        s.place(kind::spring_hidden, 896, on_floor);
        const instance& pcoin = s.place(kind::pcoin, 928, 32);
        const instance& door = s.place(kind::door_hidden, 960, on_floor);
        // Brick and coin trade places: while the switch is on, the only coin is at the brick's 800
        // and the solid cell is at the coin's 832. The counts are compared with a bool, so they
        // must be exactly 1 or 0.
        const auto expect_switched = [&](bool on) {
            EXPECT_EQ(s.the(kind::coin).x, on ? 800 : 832);
            EXPECT_EQ(solid_at(s, 800, 32), !on);
            EXPECT_EQ(solid_at(s, 832, 32), on);
            EXPECT_EQ(solid_at(s, 864, 32), on);
            EXPECT_EQ(s.count(kind::spring_blue), on);
            EXPECT_EQ(pcoin.visible, on);
            EXPECT_EQ(door.visible, on);
        };

        s.place_player(160, standing_y);
        s.press(keys::right, 60);  // walking through it is not enough
        expect_switched(false);
        // His walking speed is cancelled, or he would drift off the trigger as he falls.
        s.player().hspeed = 0;
        s.player().move_to(200, standing_y - 60);
        ASSERT_TRUE(s.step_until([&] { return s.manager().switchon; }, 60));
        // Polling stopped at the step that turned the switch on. It holds for 799 more steps and
        // ends with the 800th.
        s.step(799);
        expect_switched(true);
        s.step();
        expect_switched(false);

        // After the time has run out, a second drop starts it again on both eswitch kinds but not
        // on klavet.
        drop_player(s);
        EXPECT_EQ(s.manager().switchon, trigger != kind::klavet);
    }
}

TEST(switch_time, is_only_lengthened_by_a_second_switch) {
    scene s = on_flat_ground();
    s.place(kind::eswitch, 192, on_floor);
    s.place(kind::brick, 320, 32);
    s.place_player(100, standing_y);
    // This time alone would end after 100 steps. The player lands on the eswitch within the 40
    // steps of drop_player, so a renewed 800 ends 800 to 840 steps from here: the check at 740
    // finds it on, the one at 840 off. No brick at 740 also shows that the second start did not
    // swap things back.
    s.manager().switchstart(100);
    drop_player(s);
    s.step(700);
    EXPECT_EQ(s.count(kind::brick), 0);
    s.step(100);
    EXPECT_EQ(s.count(kind::brick), 1);
}

TEST(switch_time, keeps_a_brick_that_is_being_bumped_in_its_cell) {
    scene s = on_flat_ground();
    s.place(kind::brick, 192, 224).as<bumpable>()->bump();
    // Two steps into the bump the brick is away from its resting height, yet the coin has to
    // appear at 224.
    s.step(2);
    s.manager().switchstart();
    EXPECT_EQ(s.the(kind::coin).y, 224);
}

TEST(on_off_block, switches_every_lever_and_platform_when_its_bump_ends) {
    scene s = on_flat_ground();
    s.shared().onoffblock = true;
    bumpable& lever = *s.place(kind::onoffblock, 192, 224).as<bumpable>();
    const instance& far_lever = s.place(kind::onoffblock, 900, 32);
    s.place(kind::onoffplatform, 960, 32);
    for (const bool solid : {true, false, true}) {
        lever.bump();
        // Nothing changes in the first seven steps of the bump; the eighth switches the platform
        // and the distant lever together.
        s.step(7);
        EXPECT_EQ(solid_at(s, 960, 32), !solid);
        s.step();
        EXPECT_EQ(solid_at(s, 960, 32), solid);
        EXPECT_EQ(far_lever.frame_index(), solid ? 0 : 1);
    }
}

TEST(palace_area, is_solid_only_for_its_own_colour) {
    // Each kind is paired with a pointer to its flag, so one loop can set any of the four through
    // the shared state.
    const std::pair<kind_id, bool game_state::*> colours[] = {{kind::area_red, &game_state::palacered},
                                                              {kind::area_blue, &game_state::palaceblue},
                                                              {kind::area_yellow, &game_state::palaceyellow},
                                                              {kind::area_green, &game_state::palacegreen}};
    for (const auto& [cleared, palace] : colours) {
        scene s = on_flat_ground();
        s.shared().*palace = true;
        for (int x = 0; const auto& each : colours) {
            // x grows inside the call, so the check below reads the new cell: 32, 64, 96 and 128
            // in turn. With the four flags that makes sixteen checks, of which four expect solid.
            s.place(each.first, x += 32, 32);
            EXPECT_EQ(solid_at(s, x, 32), each.first == cleared);
        }
    }
}

}  // namespace
}  // namespace game
