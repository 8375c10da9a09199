/*
 * Checks ghosts and their like: when they move, where they turn and what they leave in the room.
 * Several depend on which way the player looks, so the tests set his direct by hand and step once
 * or more for the ghost to notice. Others are watched over a whole path, or at the moment a speed
 * changes sign, when they are at the end of their reach. The mirrask tests share a fixture whose
 * mask and key have fixed homes to return to.
 */
#include "core/carrying/carrying.h"
#include "core/mounts/dinosaur.h"
#include "roster_support.h"

#include "names/sounds.h"

namespace game {
namespace {

TEST(shy_ghost, chases_only_behind_his_back_and_rests_after_being_seen) {
    // He stands between the big one's left edge and its middle.
    for (const auto& [ghost_kind, x, laugh] :
         {std::tuple{kind::hovlin, 260, snd_hovlin}, {kind::bighovlin, 180, snd_hovlin2}}) {
        SCOPED_TRACE(ghost_kind.name());
        scene s = on_flat_ground();
        tovan& hero = place_onlooker(s, 200);
        const instance& ghost = s.place(ghost_kind, x, 180);
        s.step(20);
        EXPECT_EQ(ghost.speed(), 0);

        // Turning him to the left puts the ghost behind his back.
        hero.direct = -1;
        s.step();
        // Multiplying by 1.0 makes x a double, as braces don't allow an int variable to be
        // narrowed into one.
        EXPECT_NEAR(ghost.direction(), direction_to({1.0 * x, 180}, hero.position()), 0.01);
        EXPECT_EQ(ghost.speed(), 1);
        EXPECT_TRUE(s.heard(laugh));

        // One glance is enough to start the rest again, which then lasts until the eighth step
        // after he turns away.
        hero.direct = 1;
        s.step();
        hero.direct = -1;
        EXPECT_EQ(steps_until(s, [&] { return ghost.speed() > 0; }), 8);
    }
}

TEST(blockhovlin, is_one_block_wherever_it_stops_and_none_while_it_flies) {
    scene s = on_flat_ground();
    // The room has solids of its own, so the ghost's block is measured as a surplus over this
    // number.
    const int floors = s.count(kind::solid);
    tovan& hero = place_onlooker(s, 100);
    enemy& ghost = place_enemy(s, kind::blockhovlin, 260, 200);
    hero.direct = -1;
    s.step(30);
    EXPECT_EQ(s.count(kind::solid), floors);

    // A ghost with no player to chase must stop as well. The hero reference is not used after
    // this; later lines ask the scene for the new player.
    hero.destroy();
    s.step(20);
    EXPECT_LT(ghost.x, 250);
    EXPECT_TRUE(ghost.touching(kind::solid));

    place_onlooker(s, 100).direct = -1;
    s.step(20);
    EXPECT_EQ(ghost.speed(), 1);

    s.player().direct = 1;
    s.step(20);
    // This is the second stop, and there must still be only one extra solid: the block from the
    // first stop may not stay behind.
    EXPECT_EQ(s.count(kind::solid), floors + 1);
    ghost.killed();
    EXPECT_EQ(s.count(kind::solid), floors);
}

TEST(blockhovlin, is_harmless_to_stand_on_and_to_run_into) {
    scene s = on_flat_ground();
    const instance& block = s.place(kind::blockhovlin, 260, ground_y - 16);
    tovan& hero = s.place_player(270, ground_y - 56);
    s.step(60);
    // The top of the block is at ground_y - 16, and standing on it puts his bottom one pixel
    // higher.
    EXPECT_EQ(hero.bottom(), ground_y - 17);

    hero.move_to(40, standing_y);
    s.hold(keys::action);
    s.press(keys::right, 150);
    EXPECT_EQ(block.x, 260);
    EXPECT_EQ(s.player().invincible, protection::none);
}

TEST(stretchhovlin, never_reaches_over_an_edge) {
    scene s = on_flat_ground();
    const box ledge = s.place_area(kind::solidtop, 160, 240, 64, 16).bounds();
    const instance& ghost = s.place(kind::stretchhovlin, 192, 224);
    EXPECT_TRUE(s.step_until([&] { return ghost.hspeed > 0; }));
    // The moment hspeed turns positive it is at its leftmost, 6 pixels inside the ledge; the right
    // end is caught the same way when the sign flips back.
    EXPECT_EQ(ghost.left(), ledge.left + 6);
    EXPECT_TRUE(s.step_until([&] { return ghost.hspeed < 0; }));
    EXPECT_EQ(ghost.right(), ledge.right - 6);
}

TEST(gantho, keeps_to_its_wave_until_it_leaves_the_room) {
    scene s = on_flat_ground();
    const handle fish = s.place(kind::gantho, 360, 200);
    double highest = 200, lowest = 200;
    // The fish is checked before its y is read and the step comes last, so the start position
    // counts and nothing is read once it has left. Since y grows downwards, the highest point is
    // the smallest y.
    for (int step = 0; fish && step < 800; ++step, s.step()) {
        highest = std::min<double>(highest, fish->y);
        lowest = std::max<double>(lowest, fish->y);
    }
    EXPECT_FALSE(fish.exists());
    EXPECT_NEAR(highest, 195, 3);
    EXPECT_NEAR(lowest, 221, 3);
}

TEST(hovlincircle, turns_by_its_place_even_far_from_the_view) {
    // The two places are 16 pixels apart and turn opposite ways, so after 78 steps the ghost
    // looked at is at y 280 in one and 136 in the other, 72 from the centre.
    for (const auto& [x, sense] : {std::pair{800.0, 1}, {816.0, -1}}) {
        scene s = on_flat_ground({{.kind = kind::hovlincircle, .x = x, .y = 208}});
        s.step(78);
        EXPECT_EQ(s.count(kind::hovlincircle_hovlin), 10);
        EXPECT_NEAR(s.the(kind::hovlincircle_hovlin).y, 208 + 72 * sense, 1);
    }
}

struct mirrask_test : testing::Test {
    // The scene must stay the first member, because key and mask are placed in it as they are
    // initialised.
    scene s = on_flat_ground();
    handle<holdparent> key = s.place(kind_of<holdparent>{kind::key}, 100, ground_y - 16);
    enemy& mask = place_enemy(s, kind::mirrask, 60, 200);

    // Home means the mask hidden at its own place and a single key at x 100. A failed ASSERT only
    // leaves this helper, not the test that called it.
    void expect_all_back_home() {
        ASSERT_TRUE(s.step_until([&] { return !mask.visible; }));
        EXPECT_EQ(mask.position(), (point{60, 200}));
        EXPECT_EQ(s.count(kind::key), 1);
        EXPECT_EQ(s.the(kind::key).x, 100);
    }
};

TEST_F(mirrask_test, takes_the_key_out_of_his_hands) {
    tovan& hero = place_onlooker(s, 240);
    s.step(5);
    EXPECT_FALSE(mask.visible);
    s.hold(keys::action);
    // Called directly, since the key lies at 100 and the player stands at 240.
    key->pick_up();
    s.step();
    EXPECT_TRUE(mask.visible);
    expect_all_back_home();
    EXPECT_EQ(hero.holding, hands::empty);
}

TEST_F(mirrask_test, follows_the_key_into_the_dinosaur_and_out_again) {
    place_onlooker(s, 300);
    dinosaur& runner = s.place(ridden_dinosaur, 300, standing_y);
    runner.fill_mouth(kind::key, key->sprite());
    // The loose key goes only after its sprite has been handed to the mouth, which leaves the one
    // in the mouth for the mask to follow.
    key.destroy();
    s.step(60);
    EXPECT_GT(mask.x, 100);
    EXPECT_EQ(s.count(kind::key), 0);

    runner.fill_mouth({}, {});
    // The key reappears at 220, away from home, so the final check shows that the mask carries it
    // back to 100.
    s.place(kind::key, 220, ground_y - 16);
    expect_all_back_home();
}

TEST_F(mirrask_test, replaces_a_lost_key_but_does_not_stay_without_one) {
    key.destroy();
    s.place(kind::mirrask, 0, 0);
    // The newcomer finds no key in the room and must be gone at once, while the fixture's mask
    // stays and brings a new key.
    EXPECT_EQ(s.count(kind::mirrask), 1);
    s.step();
    expect_all_back_home();
}

TEST(diagonal_bouncer, turns_at_terrain_and_rises_through_platforms) {
    // A point serves here as any pair of x and y: a position, a size or a speed.
    struct bounce {
        kind_id obstacle;
        point start, place, size, speed_after;
    };
    // The third and fourth cases differ only in the obstacle overhead: the platform lets the ball
    // rise on at (1, -1), while solid terrain sends it down at (1, 1).
    for (const auto& [obstacle, start, place, size, speed_after] : {
             bounce{kind::solid, {64, 192}, {96, 160}, {16, 128}, {-1, 1}},
             {kind::solidtop, {72, 192}, {0, 224}, {128, 16}, {-1, -1}},
             {kind::solidtop, {64, 240}, {0, 208}, {128, 16}, {1, -1}},
             {kind::solid, {64, 240}, {0, 208}, {128, 16}, {1, 1}},
             {kind::slope_up, {64, 192}, {64, 192}, {64, 64}, {-1, -1}},
         }) {
        SCOPED_TRACE(obstacle.name());
        scene s = on_flat_ground();
        s.place_area(obstacle, place.x, place.y, size.x, size.y);
        const instance& ball = s.place(kind::vashrun_bounce, start.x, start.y);
        s.step(40);
        EXPECT_EQ((point{ball.hspeed, ball.vspeed}), speed_after);
    }
}

TEST(hovlinsnake, keeps_a_trail_of_four) {
    scene s = on_flat_ground();
    s.place(kind::hovlinsnake, 64, 192);
    s.step(27);
    EXPECT_EQ(s.count(kind::hovlinsnake_trail), 3);
    // Fifty steps after the third piece the trail holds four and no more, so older pieces must go
    // as new ones come.
    s.step(50);
    EXPECT_EQ(s.count(kind::hovlinsnake_trail), 4);
}

TEST(vashrun, leaps_back_to_its_place_and_is_heard_only_in_view) {
    for (const auto& [x, in_view] : {std::pair{200, true}, {800, false}}) {
        scene s = on_flat_ground();
        s.place_area(kind::lava, x, 288, 16, 32);
        const instance& newt = s.place(kind::vashrun, x, 200);
        ASSERT_TRUE(s.step_until([&] { return !newt.visible; }));
        // The wait in hiding is the same in and out of view; only the sound depends on the view.
        EXPECT_EQ(steps_until(s, [&] { return newt.visible; }), 40);
        ASSERT_TRUE(s.step_until([&] { return newt.vspeed > 0; }));
        EXPECT_NEAR(newt.y, 208, 2);
        EXPECT_EQ(s.heard(snd_vashrun), in_view);
    }
}

}  // namespace
}  // namespace game
