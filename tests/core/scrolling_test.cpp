/*
 * Steps small scenes on flat ground to check the objects that move the view, flood a room, bring a
 * storm or change the backdrop. Each test builds its own scene, places the object and often a
 * player, and then advances it by counted steps before it compares positions, lives, sounds or
 * counts. The numbers of steps are part of what is checked, so a change of speed or timing shows
 * up here as a wrong position.
 */
#include "core/physics/markers.h"
#include "core/player/powers.h"
#include "support/scene.h"

#include "names/sounds.h"

namespace game {
namespace {

TEST(autoscroll, pushes_the_player_along_and_crushes_him_against_a_wall) {
    scene s = on_flat_ground();
    s.place_area(kind::solid, 96, 200, 16, 120);
    s.place(kind::autoscroll, 192, 250);
    s.place_player(20, standing_y);
    s.step(120);
    // The wall begins at 96, so at 65 he is still being pushed along; the crush must then cost him
    // a life within 70 more steps.
    EXPECT_NEAR(s.player().x, 65, 1);
    EXPECT_TRUE(s.step_until([&] { return s.shared().lives == 4; }, 70));
}

TEST(autoscroll, turns_and_stops_at_markers_and_leaves_a_player_below_to_die) {
    scene s = on_flat_ground();
    const handle<> camera = s.place(kind::autoscroll, 400, 250);
    s.place(kind::upright, 420, 250);
    s.place(kind::stopmarker, 440, 220);
    s.place_player(400, standing_y);
    s.step(200);
    EXPECT_EQ(camera->speed(), 0);
    EXPECT_LT(camera->y, 240);

    s.place(kind::speedmarker, camera->x, camera->y, {{"setspeed", 2.0}});
    // The stopmarker goes before the next step, so that what the camera does now comes from the
    // speedmarker at its own position. The heading of 45 has to survive the standstill.
    s.the(kind::stopmarker).destroy();
    s.step();
    EXPECT_DOUBLE_EQ(camera->direction(), 45);
    EXPECT_TRUE(s.step_until([&] { return s.shared().lives == 4; }, 50));
}

TEST(classicscroll, never_lets_the_view_go_back) {
    scene s = on_flat_ground();
    s.place(kind::classicscroll, 0, 0);
    s.place_player(500, standing_y);
    s.step(2);
    s.press(keys::left, 200);
    // The view started at 500 - 192 = 308 and stays there, while the player is held 5 pixels
    // inside its left side.
    EXPECT_EQ(s.here().view().x, 308);
    EXPECT_EQ(s.player().x, 313);
}

TEST(hurtsolid, spares_only_a_shoe_that_stands_on_it) {
    struct contact {
        mount ridden;
        int above_ground;
        bool hurts;
    };
    for (const auto [ridden, above_ground, hurts] :
         {contact{mount::none, 16, true}, {mount::shoe, 16, false}, {mount::shoe, 32, true}}) {
        scene s = on_flat_ground();
        s.place_player(100, standing_y);
        if (ridden == mount::shoe) s.place(kind::zevrinshoe, 100, standing_y);
        s.place(kind::hurtsolid, 92, ground_y - above_ground);
        s.step(2);
        // The grace that follows a hit serves as the proof of it. A top 16 above the ground is
        // under the shoe, one at 32 meets its rider.
        EXPECT_EQ(s.player().invincible == protection::grace, hurts) << above_ground;
    }
}

TEST(fillwater, floods_the_room_and_the_sky_over_it) {
    scene s = on_flat_ground();
    EXPECT_EQ(s.place(kind::fillwater, 50, 50).bounds(), (box{0, -96, 1023, 431}));
    s.place_player(900, 0);
    s.step();
    EXPECT_TRUE(s.player().isswim);
}

TEST(stormmaker, rains_and_thunders_until_the_room_ends) {
    scene s = on_flat_ground();
    s.place(kind::stormmaker, 0, 0);
    s.step(160);
    EXPECT_TRUE(s.heard(snd_thunder));
    EXPECT_TRUE(s.playing(snd_rain));
    EXPECT_GT(s.count(kind::rain), 0);
    s.here().enter(s.here().room());
    EXPECT_FALSE(s.playing(snd_rain));
}

TEST(bganimator, cycles_its_list) {
    scene s = on_flat_ground();
    s.place(kind::bganimator, 0, 0, {{"anibg", std::vector<double>{13, 14, 15, 14}}});
    s.step();
    // The fifth number checks that the list starts over after its last entry.
    for (const int number : {13, 14, 15, 14, 13}) {
        EXPECT_EQ(s.here().view().background, s.here().content().numbered_backgrounds.at(number));
        s.step(7);
    }
}

}  // namespace
}  // namespace game
