/*
 * Checks what shelled enemies turn into when stomped, bumped or killed, and how the flying,
 * ceiling-walking and fire-breathing kinds go after the player. Scenes are filled through
 * place_enemy, which hands back an enemy whose defeat can be called directly, while a handle
 * watches one over many steps. Counters in the shared state outlive the enemies and tell how a
 * defeat was booked.
 */
#include "names/sprites/enemies/turvels.h"

#include "enemies/protocols/enemyparent.h"
#include "support/scene.h"

#include "names/sprites/enemies/shells.h"

namespace game {
namespace {

constexpr int walking_y = ground_y - 16;

enemy& place_enemy(scene& s, kind_id kind, double x, double y) { return s.place(kind_of<enemy>{kind}, x, y); }

TEST(shelled_walkers, leave_what_their_kind_and_their_defeat_call_for) {
    const auto stomp = &enemy::stompedon, bump = &enemy::bumped, kill = &enemy::killed;
    // Remains appear at x 92, 8 left of the walker's 100, while a walker that just loses its wings
    // or its jump stays at 100. A bump throws the remains up at 3 pixels per step and a kill at 6;
    // a stomp leaves them without vertical speed.
    const struct {
        kind_id walker;
        void (enemy::*defeat)();
        kind_id leaves;
        sprite_id picture;
        double x, vspeed;
    } cases[] = {
        {kind::turvel, stomp, kind::shell, spr_shell, 92, 0},
        {kind::turvel, bump, kind::shell, spr_shell_down, 92, -3},
        {kind::kesmobeetle, kill, kind::enemy_dead, spr_shell_kesmo, 92, -6},
        {kind::brindok, bump, kind::shell, spr_brindok_dead, 92, -3},
        {kind::jumpingturvel, stomp, kind::turvel, spr_turvel, 100, 0},
        {kind::paraturvel_red, stomp, kind::turvel_red, spr_turvel_red, 100, 0},
        {kind::paraturvel_hyper, bump, kind::shell, spr_shell_hyper_down, 92, -3},
        {kind::treskel, bump, kind::fuzlet_hold, spr_treskel_bomb, 92, -3},
    };
    for (const auto& [walker, defeat, leaves, picture, x, vspeed] : cases) {
        scene s = on_flat_ground();
        enemy& beaten = place_enemy(s, walker, 100, walking_y);
        SCOPED_TRACE(beaten.info().name);
        (beaten.*defeat)();
        // No step runs between the defeat and these checks, so vspeed is still the launch speed
        // and the beaten enemy can still be read.
        EXPECT_TRUE(beaten.destroyed());
        EXPECT_EQ(s.the(leaves).sprite(), picture);
        EXPECT_EQ(s.the(leaves).x, x);
        EXPECT_EQ(s.the(leaves).vspeed, vspeed);
    }
}

TEST(treskel, leaves_a_bomb_that_goes_off_by_itself) {
    scene s = on_flat_ground();
    place_enemy(s, kind::treskel, 100, walking_y).stompedon();
    s.step(199);
    EXPECT_EQ(s.count(kind::explosion), 0);
    s.step();
    EXPECT_EQ(s.count(kind::explosion), 1);
}

TEST(paraturvel, circles_from_a_marker_and_otherwise_hangs_and_watches) {
    scene s = on_flat_ground();
    s.place(kind::clockwise, 192, 160);
    const handle circling = place_enemy(s, kind::paraturvel, 200, 160);
    const handle hanging = place_enemy(s, kind::paraturvel, 40, 200);
    s.place_player(100, standing_y);
    s.step(100);
    // From (200, 160) to (264, 224) is a clockwise quarter turn of radius 64 about (200, 224). Its
    // arc is about 100.5 pixels long, which fits 100 steps at one pixel each.
    EXPECT_NEAR(circling->x, 264, 2);
    EXPECT_NEAR(circling->y, 224, 2);
    EXPECT_EQ(hanging->position(), (point{40, 200}));
    EXPECT_EQ(hanging->direct, 1);
}

TEST(ceiling_walker, drops_near_the_player_or_at_the_end_and_slides_on) {
    // The ceiling spans x 160 to 288. With the player at 150 the drop comes at 198, 48 pixels from
    // him; a player at 20 is too far away, and the drop comes at 163, by the ceiling's left end.
    for (const auto& [player_x, drops_at] : {std::pair{150, 198}, {20, 163}}) {
        scene s = on_flat_ground();
        s.place_area(kind::solid, 160, 208, 128, 16);
        const handle crab = place_enemy(s, kind::kesmo_ceiling, 240, 224);
        s.place_player(player_x, standing_y);
        ASSERT_TRUE(s.step_until([&] { return !crab; }));
        // Adding 8 turns the shell's x into its middle, and the 3 equals one step of sliding at
        // -3: a drop at 198 puts the middle near 195.
        EXPECT_NEAR(s.the(kind::shell).x + 8, drops_at - 3, 1);
        EXPECT_EQ(s.the(kind::shell).hspeed, -3);
        EXPECT_EQ(s.the(kind::shell).bottom(), ground_y - 1);
    }
}

TEST(ceiling_walker, that_lets_go_before_it_wakes_drifts_toward_the_player_and_slides_his_way) {
    for (const auto& [walker, side] : {std::pair{kind::kesmo_ceiling, -1}, {kind::brindok_ceiling, 1}}) {
        scene s = on_flat_ground();
        s.place_area(kind::solid, 160, 208, 128, 16);
        const handle crab = place_enemy(s, walker, 240, 224);
        s.place_player(240 + 40 * side, standing_y);
        s.step(3);
        ASSERT_GT(crab->gravity, 0) << "it let go at once";
        EXPECT_EQ(crab->hspeed, 0.5 * side);
        EXPECT_EQ(crab->direct, side);
        ASSERT_TRUE(s.step_until([&] { return !crab; }));
        EXPECT_EQ(s.the(kind::shell).hspeed, 3 * side);
    }
}

TEST(turvel_hyper, chases_jumps_and_fires_without_ever_hitting_itself) {
    scene s = on_flat_ground();
    s.place_area(kind::solid, 96, 0, 16, ground_y);
    const handle walker = place_enemy(s, kind::turvel_hyper, 220, walking_y);
    s.place_player(40, standing_y);

    s.step(25);
    EXPECT_EQ(s.the(kind::mekkarfire).hspeed, -3);
    s.step(5);
    EXPECT_NEAR(walker->hspeed, -1.5, 1e-9);
    EXPECT_LT(walker->vspeed, -6);
    s.step(21);
    EXPECT_EQ(s.count(kind::cloud), 1);

    s.step(1500);  // much of it with its nose against the wall
    EXPECT_TRUE(walker.exists());
    // danoa goes up when a hyper walker is burnt, as the next case shows, so zero after all these
    // steps means that its own fire was not booked as a hit.
    EXPECT_EQ(s.shared().danoa, 0);
}

TEST(turvel_hyper, is_counted_while_it_lives_and_scores_a_hit_when_burnt) {
    scene s = on_flat_ground();
    place_enemy(s, kind::paraturvel_hyper, 100, walking_y).stompedon();
    EXPECT_EQ(s.shared().hiper, 1);
    s.place(kind::mekkarfire2, 130, walking_y + 4).hspeed = -3;
    s.step(15);
    EXPECT_EQ(s.shared().hiper, 0);
    EXPECT_EQ(s.shared().danoa, 1);
    EXPECT_EQ(s.shared().score, 0);
}

TEST(paraturvel_hyper, lifts_off_and_homes_on_the_player_through_the_air) {
    scene s = on_flat_ground();
    const handle flyer = place_enemy(s, kind::paraturvel_hyper, 300, walking_y);
    s.place_area(kind::solidtop, 52, 160 + figure::height, 16, 16);
    tovan& hero = s.place_player(60, 160);
    hero.invincible = protection::star;
    s.step();
    EXPECT_EQ(flyer->vspeed, -1);
    EXPECT_EQ(flyer->hspeed, 0);

    s.step(40);
    EXPECT_EQ((point{flyer->hspeed, flyer->vspeed}), (point{-1.5, -1.5}));
    EXPECT_EQ(flyer->direct, -1);

    hero.move_to(flyer->x + 100, flyer->y + 50);
    s.step(60);
    EXPECT_NEAR(flyer->hspeed, 1.5, 1e-9);
    EXPECT_NEAR(flyer->vspeed, 1.5, 1e-9);
    EXPECT_EQ(flyer->direct, 1);
    EXPECT_EQ(flyer->gravity, 0);
}

TEST(turvel_red, keeps_its_feet_on_the_ground_when_it_takes_the_players_shape) {
    scene s = on_flat_ground();
    const handle walker = place_enemy(s, kind::turvel_red, 200, walking_y);
    s.step(40);
    EXPECT_EQ(s.count(kind::mekkarfire), 1);
    // The taller box has to grow upward: were y left as it was, the feet would sink into the
    // floor.
    EXPECT_GT(walker->bounds().height(), 24);
    EXPECT_EQ(walker->bottom(), ground_y - 1);
}

TEST(turvel_red, calls_eight_hyper_walkers_at_most_while_it_meets_a_grinder) {
    // A room as large as the field over which they are called, so that none of them falls out of it.
    constexpr double floor_y = 1504;
    scene s;
    // Scales count tiles of 16 pixels: 313 of them make 5008, just over the width of 5000, and 6
    // make 96, which fills the room from 1504 to 1600.
    s.enter_stage({.name = "wide_field",
                   .size = {5000, 1600},
                   .placements = {{.kind = kind::solid, .y = floor_y, .xscale = 313, .yscale = 6}}});
    const auto walkers = [&s] {
        int found = 0;  // most of them sleep outside the view
        for (const instance& each : s.here().instances().everyone()) found += each.is(kind::turvel_hyper);
        return found;
    };
    const handle red = place_enemy(s, kind::turvel_red, 200, floor_y - 16);
    const handle grinder = s.place(kind::grinder, 196, floor_y - 32);
    for (int step = 1; step <= 120; ++step) {
        // The grinder is put back against the walker before each step, so contact lasts through
        // all 120 of them. That calls one hyper walker on the first step, and the number still
        // ends at eight.
        grinder->move_to(red->x - 4, red->y - 16);
        s.step();
        if (step == 1) {
            EXPECT_EQ(walkers(), 1);
        }
    }
    EXPECT_EQ(walkers(), 8);
}

}  // namespace
}  // namespace game
