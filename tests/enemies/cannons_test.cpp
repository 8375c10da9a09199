/*
 * Checks when cannons, burners and generators fire, in which direction, and how that depends on
 * the player's place and the room. Table-driven tests build a fresh room for each case, so no
 * timer or shot carries over from one to the next. The cannonball tests compare whole sets of
 * directions, which fails on a missing direction as well as on an extra one.
 */
#include <set>

#include "roster_support.h"

#include "names/sounds.h"

namespace game {
namespace {

// Rounds to whole degrees so that tiny errors in the angle don't matter. Balls with the same
// direction merge into one entry, so the result says nothing about how many there are.
std::set<long> ball_directions(scene& s) {
    std::set<long> found;
    for (const instance& ball : s.manager().all(kind::cannonball)) found.insert(std::lround(ball.direction()));
    return found;
}

TEST(two_way_cannon, fires_toward_a_player_who_keeps_his_distance) {
    struct trial {
        kind_id cannon, shot;
        int player_ahead;
        double hspeed;
    };
    // The pairs sit on either side of the limits around a cannon at 160: bulletkuzzan holds its
    // fire at 32 pixels to the left and fires at 33, and on the right the limit lies between 48
    // and 49. For largecannon it lies between 64 and 65.
    for (const auto& [cannon, shot, ahead, hspeed] : {trial{kind::bulletkuzzan, kind::bullet, -33, -1.5},
                                                      {kind::bulletkuzzan, kind::bullet, -32, 0},
                                                      {kind::bulletkuzzan, kind::bullet, 48, 0},
                                                      {kind::bulletkuzzan_homing, kind::bullet_homing, 49, 1.5},
                                                      {kind::largecannon, kind::largeball, 64, 0},
                                                      {kind::largecannon, kind::largeball, 65, 1.5}}) {
        SCOPED_TRACE(ahead);
        scene s = on_flat_ground();
        place_onlooker(s, 160 + ahead);
        s.place(cannon, 160, 224);
        s.step(100);
        // The comparison gives 0 or 1, so a case that fires must have exactly one shot out. The
        // quiet cases stop after this, as there is no shot whose speed could be read.
        ASSERT_EQ(s.count(shot), hspeed != 0);
        if (hspeed == 0) continue;
        EXPECT_EQ(s.the(shot).hspeed, hspeed);
    }
}

TEST(cannon, aims_by_its_place_on_the_grid_and_by_a_ceiling) {
    struct trial {
        kind_id cannon;
        int x;
        bool ceiling;
        long direction;
    };
    // The columns 160 and 176 are neighbours 16 pixels apart, and they swing the shot by 90
    // degrees. A ceiling mirrors it from up to down: 135 becomes 225 and 45 becomes 315.
    for (const auto& [cannon, x, ceiling, direction] : {trial{kind::diacannon, 160, false, 135},
                                                        {kind::diacannon, 176, false, 45},
                                                        {kind::diacannon, 160, true, 225},
                                                        {kind::diacannon, 176, true, 315},
                                                        {kind::sidecannon, 160, false, 225},
                                                        {kind::sidecannon, 176, false, 135}}) {
        scene s = on_flat_ground();
        // The ceiling fills y 208 to 223, right on top of the cannon at 224.
        if (ceiling) s.place_area(kind::solid, x, 208, 16, 16);
        s.place(cannon, x, 224);
        s.step(80);
        EXPECT_EQ(ball_directions(s), std::set{direction});
    }
}

TEST(cannon, shakes_the_view_from_far_away_only_if_it_fires_out_of_sight) {
    for (const auto& [cannon, from_afar] : {std::pair{kind::bulletkuzzan, false},
                                            {kind::diacannon, false},
                                            {kind::sidecannon, true},
                                            {kind::quadcannon, true}}) {
        SCOPED_TRACE(cannon.name());
        scene s = on_flat_ground();
        place_onlooker(s, 100);
        s.place(cannon, 800, 224);
        s.step(300);
        EXPECT_EQ(s.heard(snd_grodlem), from_afar);
        EXPECT_EQ(s.count(kind::cannonball), 0) << "a ball fired out of sight is gone at once";
        s.player().destroy();
        place_onlooker(s, 700);
        // With the player close by at 700, all four kinds must be heard, including the two that
        // were silent from afar.
        EXPECT_TRUE(s.step_until([&] { return s.heard(snd_grodlem); }));
    }
}

TEST(quadcannon, alternates_its_volleys) {
    scene s = on_flat_ground();
    s.place(kind::quadcannon, 160, 224);
    s.step(100);
    EXPECT_EQ(ball_directions(s), (std::set<long>{45, 135, 225, 315}));
    // Without this, balls left from the diagonal volley could mix with the straight ones in the
    // second set.
    s.manager().destroy_all(kind::cannonball);
    s.step(100);
    EXPECT_EQ(ball_directions(s), (std::set<long>{0, 90, 180, 270}));
}

TEST(burner, lights_a_flame_on_its_own_side_that_burns_out) {
    for (const auto& [burner, dx, dy] :
         {std::tuple{kind::engine, -32, 0}, {kind::engine2, 32, 0}, {kind::vengine, 0, -32}, {kind::vengine2, 0, 32}}) {
        scene s = on_flat_ground();
        s.place(burner, 160, 224);
        s.step(130);
        EXPECT_TRUE(s.heard(snd_flames));
        // The point (168, 232) lies 8 pixels in from the burner's corner at (160, 224), and the
        // flame is looked for 32 pixels from there. For engine that is (136, 232).
        EXPECT_TRUE(s.the(kind::engines).overlaps(spot(168 + dx, 232 + dy)));
        s.step(100);
        EXPECT_EQ(s.count(kind::engines), 0);
    }
}

TEST(pipeenemygenerator, slides_a_walker_out_level_unless_the_room_holds_six_even_asleep) {
    for (const int sleepers : {5, 6}) {
        scene s = on_flat_ground();
        for (int each = 0; each < sleepers; ++each) s.place(kind::trundel, 700 + 32 * each, ground_y - 16);
        s.place(kind::pipeenemygenerator, 160, 224);
        s.step(129);
        // The count leaves out sleepers: six of them far off give 0, and five give 1, the new
        // walker. The generator itself must count them, or it would also make one in the second
        // case.
        ASSERT_EQ(s.count(kind::trundel), 6 - sleepers);
        if (sleepers == 6) continue;
        // The walker ends up 16 pixels left of the generator and 16 below it.
        EXPECT_NEAR(s.the(kind::trundel).y, 240, 0.5);
        EXPECT_NEAR(s.the(kind::trundel).x, 144, 1);
    }
}

TEST(view_generator, works_only_while_the_player_is_in_its_range) {
    for (const auto& [generator, made] : {std::pair{kind::bulletgenerator, kind::cannonball},
                                          {kind::stormgenerator, kind::lightning},
                                          {kind::gilpetgenerator, kind::generatorgilpet}}) {
        scene s = on_flat_ground();
        tovan& hero = place_onlooker(s, 100);
        // The lower end of the range is exclusive: at x 100 nothing is made, at 101 something is.
        // The generator stands at 900, so its own distance from the player is not what counts.
        s.place(generator, 900, 0, {{"xmin", 100.0}});
        s.step(85);
        EXPECT_EQ(s.count(made), 0);
        hero.x = 101;
        // The structured binding is copied into the lambda under a name of its own. Five steps
        // after he enters, 90 after the start, the first one must be there.
        EXPECT_EQ(steps_until(s, [&s, wanted = made] { return s.count(wanted) > 0; }), 5);
    }
}

TEST(sumomekkar, sends_down_a_bolt_that_spreads_five_flames_over_the_floor) {
    scene s = on_flat_ground();
    s.place_area(kind::solid, 128, 208, 128, 16);
    s.place(kind::sumomekkar, 200, 176);
    ASSERT_TRUE(s.step_until([&] { return s.count(kind::sumoflame) > 0; }));
    // Read now, because the bolt is gone by the end of the test while the flames are still
    // measured from it.
    const double struck = s.the(kind::lightning).x;
    // Gathers the offsets over 30 steps, so the five flames need not all burn at once. Their feet
    // must be on the ground, below the shelf that the sumomekkar stands on.
    std::set<double> flames;
    for (int step = 0; step < 30; ++step) {
        s.step();
        for (const instance& flame : s.manager().all(kind::sumoflame)) {
            flames.insert(flame.x - struck);
            EXPECT_EQ(flame.bottom(), ground_y - 1);
        }
    }
    EXPECT_EQ(flames, (std::set<double>{-32, -16, 0, 16, 32}));
    EXPECT_EQ(s.count(kind::lightning), 0);
}

}  // namespace
}  // namespace game
