#include "core/travel/travellers.h"
#include "support/scene.h"

#include "names/rooms.h"
#include "names/sounds.h"

namespace game {
namespace {

// The kind and point of arrival must be in the shared state before the room is entered, since
// entering is what starts the arrival. Objects that a test needs on the way are placed after this
// returns.
scene arriving(arrival how, point at) {
    scene s = on_flat_ground();
    s.shared().postchange = how;
    s.shared().postx = at.x;
    s.shared().posty = at.y;
    s.here().enter(s.here().room());
    return s;
}

// The traveller gives way to a tovan when the journey ends, so the first one counted marks the
// arrival.
bool player_appears(scene& s) {
    return s.step_until([&] { return s.count(kind::tovan) > 0; });
}

TEST(warptovan, follows_markers_round_bends_and_comes_out_of_the_ground) {
    scene s = on_flat_ground();
    s.place(kind::right, 400, 384);
    s.place(kind::up, 504, 352);
    s.place(kind::warptovan, 416, standing_y).set_direction(270);

    // He sets out downwards, at 270 degrees, so a horizontal speed of 3 shows that the first
    // marker has turned him.
    ASSERT_TRUE(s.step_until([&] { return s.the(kind::warptovan).hspeed == 3; }));
    EXPECT_EQ(s.the(kind::warptovan).y, 352);
    EXPECT_FALSE(s.the(kind::warptovan).visible);
    // No warp sound comes while he is under the ground; it belongs to his coming out.
    EXPECT_FALSE(s.heard(snd_warp));
    ASSERT_TRUE(player_appears(s));
    EXPECT_EQ(s.player().x, 496);
    EXPECT_NEAR(s.player().y, standing_y, 1);
    EXPECT_TRUE(s.heard(snd_warp));
}

TEST(warptovan, walks_right_for_ten_steps_before_he_may_arrive) {
    scene s = arriving(arrival::pipe, {100, standing_y});
    s.step(9);
    EXPECT_EQ(s.count(kind::tovan), 0);
    s.step();
    // Ten steps at about a pixel each take him from 100 to 110.
    EXPECT_NEAR(s.player().x, 110, 1);
}

TEST(warptovan, is_shot_up_past_every_marker_but_down) {
    scene s = arriving(arrival::pipe, {416, 352});
    s.place(kind::cannonup, 416, 368);
    s.place(kind::left, 416, 240);
    s.place(kind::down, 416, 100);
    // The cannon holds him for 16 steps and fires on the 17th.
    s.step(16);
    EXPECT_FALSE(s.heard(snd_explode));
    s.step();
    EXPECT_TRUE(s.heard(snd_explode));
    ASSERT_TRUE(player_appears(s));
    // The marker at 240 lies in his path, yet he keeps his x of 419; only the one at 100 ends the
    // flight, and he is still rising at 4.
    EXPECT_EQ(s.player().position(), (point{419, 112}));
    EXPECT_EQ(s.player().vspeed, -4);
}

TEST(warptovan, is_shot_to_the_right_and_arrives_as_he_begins_to_fall) {
    scene s = arriving(arrival::pipe, {416, 352});
    s.place(kind::cannondiagonal, 416, 368);
    ASSERT_TRUE(player_appears(s));
    EXPECT_NEAR(s.player().x, 419 + 184, 8);
    EXPECT_NEAR(s.player().y, 352 - 150, 2);
    EXPECT_EQ(s.player().hspeed, 4);
}

TEST(jumpspawn, leaps_from_the_bottom_to_its_point) {
    scene s = arriving(arrival::jump, {200, 250});
    EXPECT_EQ(s.the(kind::jumpspawn).y, 432);
    ASSERT_TRUE(player_appears(s));
    EXPECT_EQ(s.player().position(), (point{200, 240}));
    // He is handed over on the way up, 10 pixels above the point, not at rest.
    EXPECT_EQ(s.player().vspeed, -6);
}

TEST(vinespawn, waits_for_the_beanstalk_and_ends_climbing_it) {
    scene s = arriving(arrival::vine, {200, 0});
    // With the ground gone, only the beanstalk can hold him up at the end.
    s.the(kind::solid).destroy();
    s.step(207);
    EXPECT_EQ(s.count(kind::tovan), 0);
    s.step(5);
    EXPECT_EQ(s.player().position(), (point{200, 352}));
    EXPECT_EQ(s.player().state, stance::climbing);
}

TEST(warpnoteblock, takes_what_he_carries_off_the_top_into_its_room) {
    scene s = on_flat_ground();
    s.place_player(100, standing_y);
    s.place(kind::vegetable_small, 100, 0);
    // The vegetable has to be in his hands before the launch, hence this step; the carrying pose
    // below shows that it went along.
    s.step();
    launch_to_room(s.player(), rm_template);
    s.step();
    EXPECT_EQ(s.the(kind::warpnoteblock).sprite(), pose_sprite(form::big, pose::carry));
    ASSERT_TRUE(s.step_until([&] { return s.in_room(rm_template); }));
    EXPECT_EQ(s.player().holding, hands::carrying);
}

}  // namespace
}  // namespace game
