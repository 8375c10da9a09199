#include "level/kinds.h"
#include "support/scene.h"

namespace game {
namespace {

constexpr double px = 400, py = 176;  // where the platform under test starts

tovan& stand_on(scene& s, const instance& platform) { return s.place_player(platform.x + 8, platform.top() - 32); }

TEST(platforms, hold_their_rider_in_every_direction) {
    struct ride {
        kind_id platform, marker;
        int across, down;  // the way it has gone by the end
        int steps = 70;
        kind_id carrier = {};  // where that is another instance; the youngest of its kind
    };
    std::vector<ride> rides{
        {kind::platform_falling, {}, 0, 1},
        {kind::donut, {}, 0, 1},
        {kind::donut_red, {}, 0, 1},
        {kind::platformtimed, {}, 1, 1, 110},
        {kind::platformspin, {}, 0, 0},
        {kind::arrowplatform, {}, 0, -1, 70, kind::arrowplatform_move},
        {kind::expandplatform_v, {}, 0, -1, 140, kind::expandplatblock},
    };
    for (const kind_id each :
         {kind::platform_moving, kind::movingpipe, kind::movingrope, kind::platform_touch, kind::parabeetle}) {
        rides.insert(
            rides.end(),
            {{each, kind::up, 0, -1}, {each, kind::down, 0, 1}, {each, kind::left, -1, 0}, {each, kind::right, 1, 0}});
    }
    for (const kind_id each : {kind::platform_moving, kind::movingpipe, kind::movingrope}) {
        rides.insert(rides.end(), {{each, kind::clockwise, 1, 1, 500},
                                   {each, kind::cclockwise, -1, 1, 500},
                                   {each, kind::clockwiseb, -1, -1, 500},
                                   {each, kind::cclockwiseb, 1, -1, 500}});
    }

    for (const ride& r : rides) {
        SCOPED_TRACE(std::string{r.platform.name()} + " " + std::string{r.marker.name()});
        scene s = on_flat_ground();
        if (r.marker != kind_id{}) s.place(r.marker, px, py);
        instance* platform = &s.place(r.platform, px, py);
        tovan& hero = stand_on(s, *platform);
        s.step();
        if (r.carrier != kind_id{}) {
            for (instance& each : hero.all(r.carrier)) platform = &each;
        }
        for (int step = 0; step < r.steps; ++step) {
            s.step();
            ASSERT_EQ(hero.bottom() + 1, platform->top()) << step;
            ASSERT_NEAR(hero.x - platform->x, 8, 2.1) << step;
            ASSERT_TRUE(hero.on_ground()) << step;
        }
        EXPECT_EQ(sign(platform->x - px), r.across);
        EXPECT_EQ(sign(platform->y - py), r.down);
    }
}

TEST(platforms, leave_a_rider_at_a_wall_but_push_a_bystander_into_it) {
    constexpr int wall_x = 480;
    scene s = on_flat_ground();
    s.place(kind::right, px, 240);
    const instance& lift = s.place(kind::platform_moving, px, 240);
    s.place_area(kind::solid, wall_x, 176, 16, 64);
    tovan& rider = stand_on(s, lift);
    s.step(90);
    EXPECT_GT(lift.x, rider.left());
    EXPECT_EQ(rider.right(), wall_x - 1);
    EXPECT_EQ(rider.bottom() + 1, lift.top());

    scene t = on_flat_ground();
    t.place(kind::left, px, 240);
    t.place(kind::movingpipe, px, 240);
    t.place_area(kind::solid, 300, 240, 16, 80);
    const tovan& bystander = t.place_player(px - 30, standing_y);
    EXPECT_TRUE(t.step_until([&] { return bystander.left() < 316; }, 100));
}

TEST(platform_moving, wraps_through_the_room_as_far_outside_the_other_edge) {
    for (const double way : {-1.0, 1.0}) {
        SCOPED_TRACE(way);
        scene s = on_flat_ground();
        const double height = s.here().room().size.height;
        const double edge = way < 0 ? 0 : height;
        instance& lift = s.place(kind::platform_moving, px, edge);
        lift.vspeed = way;
        s.step(16);
        EXPECT_EQ(lift.y, edge + 16 * way);
        s.step();
        EXPECT_EQ(lift.y, height - edge - 17 * way);
        s.step();
        EXPECT_EQ(lift.y, height - edge - 16 * way);
    }
}

TEST(conveyor, moves_him_at_one_speed_across_its_seams_until_the_switch_time) {
    for (const auto& [belt, side] : {std::pair{kind::conveyor_left, -1}, {kind::conveyor_right, 1}}) {
        scene s = on_flat_ground();
        for (int piece = -4; piece < 4; ++piece) s.place(belt, px + 16 * piece, py);
        tovan& hero = s.place_player(px, py - 32);
        s.step(80);
        EXPECT_EQ(hero.x, px + 40 * side);
        s.manager().switchstart();
        s.step(10);
        EXPECT_EQ(hero.x, px + 40 * side);
    }
}

TEST(platform_touch, stops_for_good_and_then_drops) {
    scene s = on_flat_ground();
    s.place(kind::stopmarker, px + 64, py);
    s.place(kind::right, px + 16, py + 32);
    instance& lift = s.place(kind::platform_touch, px, py);
    stand_on(s, lift);
    s.step(70);
    EXPECT_EQ(lift.position(), (point{px + 17, py}));
    s.step(60);
    EXPECT_EQ(lift.x, px + 17);
    EXPECT_EQ(lift.vspeed, 1.5);
}

TEST(platform_falling, returns_only_unseen) {
    scene s = on_flat_ground();
    instance& lift = s.place(kind::platform_falling, px, 256);
    tovan& hero = stand_on(s, lift);
    s.step(300);
    EXPECT_GT(lift.y, 432);
    hero.x = 900;
    EXPECT_TRUE(s.step_until([&] { return lift.y == 256 && lift.vspeed == 0; }));
}

TEST(donut, recovers_unless_it_is_red) {
    for (const kind_id each : {kind::donut, kind::donut_red}) {
        scene s = on_flat_ground();
        instance& clod = s.place(each, px, py);
        tovan& hero = stand_on(s, clod);
        s.step(20);
        hero.x += 64;
        s.step(20);
        EXPECT_EQ(clod.y > py, each == kind::donut_red);
    }
}

TEST(platformspin, flings_him_off_and_comes_to_rest) {
    scene s = on_flat_ground();
    instance& paddle = s.place(kind::platformspin, px, py);
    tovan& hero = stand_on(s, paddle);
    ASSERT_TRUE(s.step_until([&] { return hero.hspeed == -3; }, 110));
    s.step(90);
    EXPECT_EQ(paddle.frame_speed, 0);
}

TEST(arrowplatform, turns_at_each_landing_and_bursts_under_a_ceiling) {
    scene s = on_flat_ground();
    tovan& hero = stand_on(s, s.place(kind::arrowplatform, px, py));
    s.step(30);
    instance& lift = s.the(kind::arrowplatform_move);
    for (const double way : {0, 90, 180, 90}) {
        hero.y -= 10;
        s.step();
        hero.y = lift.top() - 32;
        s.step(20);
        EXPECT_EQ(lift.direction(), way);
        EXPECT_EQ(hero.bottom() + 1, lift.top());
    }
    s.place(kind::solid, hero.x - 8, hero.top() - 24);
    EXPECT_TRUE(s.step_until([&] { return s.count(kind::arrowplatform_move) == 0; }, 30));
}

TEST(skullraft, sails_as_one_and_moors_at_the_wall) {
    scene s = on_flat_ground({{.kind = kind::lava, .x = px, .y = py + 16, .xscale = 10},
                              {.kind = kind::solid, .x = px + 160, .y = py},
                              {.kind = kind::skullraft, .x = px, .y = py},
                              {.kind = kind::skullraft, .x = px + 16, .y = py},
                              {.kind = kind::skullraft, .x = px + 32, .y = py}});
    s.step(20);
    instance& stern = s.the(kind::skullraft);
    tovan& hero = s.place_player(px + 16, stern.top() - 32);
    s.step(150);
    EXPECT_EQ(stern.x, px + 112);
    EXPECT_NEAR(hero.x, px + 128, 1);
    EXPECT_EQ(hero.bottom() + 1, stern.top());
}

TEST(movingrope, takes_a_climber_along_exactly) {
    for (const auto& [each, marker] :
         {std::pair{kind::movingrope, kind::clockwise}, {kind::movingrope_touch, kind::left}}) {
        scene s = on_flat_ground();
        s.place(marker, px, py);
        instance& engine = s.place(each, px, py, {{"ropelength", 4.0}});
        tovan& hero = s.place_player(px + 8, py + 40);
        s.press(keys::up, 2);
        s.step(3);
        const point grip{hero.x - engine.x, hero.y - engine.y};
        s.step(80);
        EXPECT_GT(std::abs(engine.x - px), 40);
        EXPECT_NEAR(hero.x - engine.x, grip.x, 1e-6);
        EXPECT_NEAR(hero.y - engine.y, grip.y, 1e-6);
    }
}

TEST(movingsaw, hurts_its_rider) {
    scene s = on_flat_ground();
    stand_on(s, s.place(kind::movingsaw, px, py));
    s.step();
    EXPECT_EQ(s.player().invincible, protection::grace);
}

TEST(blocktrain, follows_its_markers_without_pulling_him_into_a_corner) {
    scene s = on_flat_ground();
    s.place(kind::down, px + 160, py);
    s.place(kind::stopmarker, px + 144, py + 64);
    tovan& hero = stand_on(s, s.place(kind::blocktrain, px, py));
    s.step();
    EXPECT_EQ(s.count(kind::blocktrain), 0);
    hero.x = px + 120;
    s.step(30);
    hero.x = px + 152;
    s.step(200);
    EXPECT_EQ(hero.position(), (point{px + 152, py - 32}));
    EXPECT_EQ(s.the(kind::blocktrain_front).position(), (point{px + 144, py + 48}));
    EXPECT_EQ(s.the(kind::blocktrain_back).position(), (point{px + 80, py}));
    EXPECT_FALSE(hero.meets(row(py, px, px + 79), kind::solid));
}

TEST(expandplatform, spreads_along_both_axes_in_turn) {
    scene s = on_flat_ground();
    s.place(kind::expandplatform_hv, px, py);
    const instance& block = s.the(kind::expandplatblock);
    for (const point at : {point{px + 16, py}, {px, py}, {px, py + 16}, {px, py}, {px + 16, py}}) {
        s.step(92);
        EXPECT_EQ(block.position(), at);
    }
}

TEST(blowpipe, blows_all_but_the_strong_swimmers) {
    for (const form shape : {form::big, form::penguin}) {
        scene s = on_flat_ground();
        s.shared().powerup = shape;
        s.place(kind::blowpipe_right, px, ground_y - 32);
        tovan& hero = s.place_player(px + 32, standing_y);
        s.step(20);
        EXPECT_EQ(hero.x > px + 40, shape == form::big);
        EXPECT_GT(s.count(kind::blownbubble), 0);
    }
}

TEST(flippers, let_him_through_one_way) {
    for (const auto& [gate, side] : {std::pair{kind::flippers_left, 1}, {kind::flippers_right, -1}}) {
        scene s = on_flat_ground();
        s.place(gate, px - 8, ground_y - 64);
        tovan& hero = s.place_player(px - 32 * side, standing_y);
        s.press(side > 0 ? keys::right : keys::left, 80);
        s.press(side > 0 ? keys::left : keys::right, 160);
        EXPECT_NEAR(hero.x, px + 13 * side, 1);
    }
}

TEST(walltriangle, launches_only_a_runner) {
    for (const auto& [ramp, side] : {std::pair{kind::walltriangle_r, 1}, {kind::walltriangle_l, -1}}) {
        for (const bool running : {true, false}) {
            scene s = on_flat_ground();
            s.place(ramp, px, ground_y - 16);
            s.place_area(kind::solid, px + 16 * side, 64, 16, 256);
            s.place_player(px - 300 * side, standing_y);
            if (running) s.hold(keys::action);
            s.hold(side > 0 ? keys::right : keys::left);
            EXPECT_EQ(s.step_until([&] { return s.count(kind::wallrunner) == 1 && s.player().y < 200; }, 300), running);
        }
    }
}

}  // namespace
}  // namespace game
