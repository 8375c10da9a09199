/*
 * Follows ground, wall, ceiling and burrowing enemies through their cycles of approach, attack,
 * pause and return. An onlooker gives them someone to react to, and his x is set directly to bring
 * him into or out of range. steps_until tells how many steps a change took, so consecutive calls
 * measure consecutive phases, and reordering them would shift the counts.
 */
#include "roster_support.h"

#include "names/sounds.h"
#include "names/sprites/enemies/dinotorch.h"
#include "names/sprites/enemies/fladdik.h"
#include "names/sprites/enemies/yorpel.h"
#include "names/sprites/enemies/zelpin.h"

namespace game {
namespace {

std::vector<enemy*> segments_of(scene& s) {
    std::vector<enemy*> found;
    for (instance& each : s.manager().all(kind::zelpin_body)) found.push_back(each.as<enemy>());
    return found;
}

TEST(yorpel, takes_two_stomps_and_runs_between_them) {
    scene s = on_flat_ground();
    const handle bird = s.place(kind::yorpel, 200, ground_y - 32);
    s.step(3);
    tovan& hero = s.place_player(bird->x, bird->top() - 36);
    ASSERT_TRUE(s.step_until([&] { return bird->sprite() == spr_yorpel2; }, 20));
    EXPECT_EQ(bird->hspeed, -1);
    EXPECT_EQ(bird->bottom(), ground_y - 1);

    hero.move_to(bird->x, bird->top() - 34);
    hero.vspeed = 2;
    ASSERT_TRUE(s.step_until([&] { return !bird; }, 20));
    EXPECT_EQ(s.the(kind::stomped).sprite(), spr_yorpel_sq);
    EXPECT_EQ(s.shared().score, 300);
}

TEST(spike, throws_only_from_a_distance_and_its_burr_flies_through_walls) {
    scene s = on_flat_ground();
    instance& squirrel = s.place(kind::spike, 300, ground_y - 16);
    s.place_area(kind::solid, 160, ground_y - 64, 16, 64);
    tovan& hero = place_onlooker(s, 290);
    for (int i = 0; i < 120; ++i, s.step()) hero.x = squirrel.x - 32;
    EXPECT_EQ(s.count(kind::spikeball), 0);

    hero.x = 60;
    s.step();
    const handle burr = s.the(kind::spikeball);
    // The burr exists one step after he moves off but does not fly at -1 until 36 steps later, and
    // after 16 more the thrower walks again. It starts from x 300, so being seen left of 100 means
    // that it has crossed the wall at 160 to 176.
    EXPECT_EQ(steps_until(s, [&] { return burr->hspeed == -1; }), 36);
    EXPECT_EQ(burr->y, squirrel.y - 16);
    EXPECT_EQ(steps_until(s, [&] { return squirrel.hspeed == -0.5; }), 16);
    EXPECT_TRUE(s.step_until([&] { return burr->x < 100; }));
    EXPECT_TRUE(s.step_until([&] { return !burr.exists(); }));
}

TEST(busterbeetle, holds_a_brick_until_the_player_is_low_enough_or_drops_it_when_killed) {
    for (const bool killed : {false, true}) {
        scene s = on_flat_ground();
        const handle brick = s.place(kind::redbrick, 208, ground_y - 16);
        enemy& beetle = place_enemy(s, kind::busterbeetle, 250, ground_y - 16);
        tovan& hero = place_onlooker(s, 100, 200);
        s.step(120);
        EXPECT_FALSE(brick);
        const instance& load = s.the(kind::busterpickup);
        EXPECT_EQ(load.position(), (point{beetle.x - 8, beetle.y - 16}));
        // The picture is copied now because the load is gone after the throw, and the thrown brick
        // has to show the same one.
        const sprite_id colour = load.sprite();

        if (killed) beetle.killed();
        hero.move_to(340, standing_y);
        s.step();
        EXPECT_EQ(s.count(kind::busterpickup), 0);
        EXPECT_EQ(s.count(killed ? kind::smoke : kind::thrownbrick), 1);
        if (killed) continue;
        EXPECT_EQ(s.the(kind::thrownbrick).sprite(), colour);
        EXPECT_GT(s.the(kind::thrownbrick).x, beetle.x - 8);
        EXPECT_EQ(beetle.hspeed, 0.5);
    }
}

TEST(dinotorch, blows_ahead_or_upward_and_takes_its_flame_with_it) {
    struct blow {
        double player_x;
        point flame;
        sprite_id picture;
    };
    for (const auto& [player_x, flame, picture] :
         {blow{100, {-54, 0}, spr_dinoflame_left}, {300, {-8, -45}, spr_dinoflame}}) {
        scene s = on_flat_ground();
        enemy& kettle = place_enemy(s, kind::dinotorch, 300, ground_y - 16);
        s.step(3);
        place_onlooker(s, player_x);
        s.step(230);
        const instance& flames = s.the(kind::dinoflames);
        // Offsets are taken from the kettle's own position, since it may have moved. A player at
        // 100 gets the flame 54 pixels to the left; one at 300, where the kettle was placed, gets
        // it 45 above.
        EXPECT_EQ((point{flames.x - kettle.x, flames.y - kettle.y}), flame);
        EXPECT_EQ(flames.sprite(), picture);
        kettle.killed();
        EXPECT_EQ(s.count(kind::dinoflames), 0);
    }
}

TEST(clemvar, climbs_its_vine_and_slides_back_twice_as_fast) {
    scene s = on_flat_ground();
    s.place_area(kind::climb, 96, 200, 16, 96);
    const instance& weevil = s.place(kind::clemvar, 104, 260);
    ASSERT_TRUE(s.step_until([&] { return weevil.vspeed == 1.5; }));
    EXPECT_NEAR(weevil.top(), 200, 2);
    ASSERT_TRUE(s.step_until([&] { return weevil.vspeed == -0.75; }));
    // The vine covers y 200 to 295, its last row being 200 + 96 - 1. Climbing runs at -0.75 and
    // sliding at 1.5.
    EXPECT_NEAR(weevil.bottom(), 295, 2);
}

TEST(spiketop, goes_right_round_a_block_either_way) {
    for (const double player_x : {60, 340}) {
        SCOPED_TRACE(player_x);
        scene s = on_flat_ground();
        const instance& block = s.place_area(kind::solid, 192, 224, 16, 16);
        const instance& crawler = s.place(kind::spiketop, 200, 208);
        place_onlooker(s, player_x);

        std::vector<double> directions;
        std::vector<int> stops;  // steps at rest at each corner
        for (int i = 0; i < 560; ++i) {
            s.step();
            // Clear of the block, yet overlapping it once it is grown by a pixel: together these
            // mean that the crawler hugs the surface on every step.
            ASSERT_FALSE(crawler.overlaps(block));
            ASSERT_TRUE(crawler.overlaps(block.bounds().grown(1)));
            if (crawler.speed() == 0 && !directions.empty()) {
                // A new counter starts at the first rest after a new direction: with one direction
                // and no counter a 0 is pushed and raised to 1, and six further steps at rest
                // bring it to the expected 7. Rests before the first movement are skipped, since
                // directions is still empty then.
                if (directions.size() > stops.size()) stops.push_back(0);
                ++stops.back();
            }
            if (crawler.speed() > 0 && (directions.empty() || directions.back() != crawler.direction())) {
                directions.push_back(crawler.direction());
            }
        }
        directions.resize(5);
        // Directions are in degrees: 0 right, 90 up, 180 left, 270 down. Starting on top toward a
        // player on the right gives 0, 270, 180, 90, 0, a clockwise round; the other list mirrors
        // it.
        EXPECT_EQ(directions, (player_x > 200 ? std::vector<double>{0, 270, 180, 90, 0}
                                              : std::vector<double>{180, 270, 0, 90, 180}));
        stops.resize(4);
        EXPECT_EQ(stops, std::vector<int>(4, 7));
    }
}

TEST(spiketop, turns_back_at_an_inside_corner) {
    scene s = on_flat_ground();
    s.place_area(kind::solid, 96, 192, 16, 128);
    s.place_area(kind::solid, 96, 176, 64, 16);
    const instance& crawler = s.place(kind::spiketop, 120, 224);
    s.step(3);
    EXPECT_EQ(crawler.vspeed, -0.5);
    s.step(100);
    EXPECT_EQ(crawler.vspeed, 0.5);
    EXPECT_EQ(crawler.left(), 112);
}

TEST(fladdik, swoops_at_a_player_below_and_hangs_again) {
    scene s = on_flat_ground();
    s.place_area(kind::solid, 0, 176, 400, 16);
    const instance& bat = s.place(kind::fladdik, 300, 192);
    s.step(210);
    EXPECT_EQ(bat.position(), (point{300, 192}));

    place_onlooker(s, 150);
    EXPECT_EQ(steps_until(s, [&] { return s.heard(snd_fladdik); }), 50);
    EXPECT_NEAR(steps_until(s, [&] { return bat.vspeed < 0; }), 40, 1);
    ASSERT_TRUE(s.step_until([&] { return bat.sprite() == spr_fladdik; }));
    EXPECT_EQ(bat.y, 192);
    EXPECT_LT(bat.x, 220);
}

TEST(zelpin, each_segment_turns_where_the_head_did) {
    scene s = on_flat_ground();
    s.place_area(kind::solid, 96, ground_y - 32, 16, 32);
    const enemy& head = place_enemy(s, kind::zelpin, 200, ground_y - 16);
    s.step(10);
    for (const enemy* segment : segments_of(s)) EXPECT_EQ(segment->x, 200);

    ASSERT_TRUE(s.step_until([&] { return head.direct > 0; }));
    const double turned_at = head.x;
    for (int wait = 20; const enemy* segment : segments_of(s)) {
        // exchange returns 20 for the first segment and 16 for the later ones. Counting goes on
        // from the previous turn, so the second segment turns 20 + 16 = 36 steps after the head.
        // This needs segments_of to list them from the head backward.
        EXPECT_EQ(steps_until(s, [&] { return segment->direct > 0; }), std::exchange(wait, 16));
        EXPECT_NEAR(segment->x, turned_at, 0.5);
    }
}

TEST(zelpin, a_stomp_angers_it_and_a_kill_takes_all_of_it) {
    scene s = on_flat_ground();
    const handle head = s.place(kind::zelpin, 200, ground_y - 16);
    s.step(80);
    place_onlooker(s, 340);
    segments_of(s)[2]->stompedon();
    segments_of(s)[0]->stompedon();
    // The two stomps add up to 100 points, so they are not paid for separately. The head keeps
    // going left at first and takes 50 steps to turn toward the player on the right.
    EXPECT_EQ(s.shared().score, 100);
    EXPECT_EQ(s.the(kind::enemy_dead).sprite(), spr_zelpin_flower);
    EXPECT_EQ(head->hspeed, -1);
    EXPECT_EQ(steps_until(s, [&] { return head->hspeed == 1; }), 50);

    segments_of(s)[3]->bumped();
    EXPECT_EQ(s.count(kind::enemyparent), 0);
    EXPECT_EQ(s.count(kind::enemy_multidead), 1);
}

TEST(bellusk, breaks_out_of_ground_or_bank_and_gives_chase) {
    for (const auto& [y, holes_left] : {std::pair{ground_y - 16, 0}, {ground_y - 64, 1}}) {
        scene s = on_flat_ground();
        const handle hole = s.place(kind::belluskmole, 200, y);
        tovan& hero = place_onlooker(s, 120);
        s.step(100);
        EXPECT_FALSE(hole->visible);

        // The distance shrinks from 200 - 120 = 80 to 79. At 80 the mole stayed hidden for 100
        // steps, so the limit lies between the two, and the 81 steps are counted from here.
        hero.x = 121;
        EXPECT_EQ(steps_until(s, [&] { return s.count(kind::belluskjump) > 0; }), 81);
        EXPECT_EQ(s.count(kind::belluskmole), holes_left);
        ASSERT_TRUE(s.step_until([&] { return s.count(kind::bellusk) > 0; }));
        s.step(40);
        EXPECT_EQ(s.the(kind::bellusk).hspeed, -1.5);
        EXPECT_EQ(s.the(kind::bellusk).bottom(), ground_y - 1);
    }
}

}  // namespace
}  // namespace game
