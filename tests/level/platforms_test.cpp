/*
 * Checks that platforms, belts, ropes, pipes, gates and ramps move the player as they should, and
 * that they move, stop and turn on time. Most tests place the thing at (px, py), put the player on
 * it with stand_on(), run a number of steps and compare positions. A direction marker, where one
 * is needed, is placed before the platform that follows it. Much of the checking is exact to the
 * pixel, so the step counts and starting offsets belong together and cannot be changed singly.
 */
#include "core/carrying/carrying.h"
#include "level/kinds.h"
#include "support/scene.h"

#include "names/sounds.h"

namespace game {
namespace {

constexpr double px = 400, py = 176;  // where the platform under test starts

// Puts his feet on the pixel row just above the platform and his x 8 to the right of the
// platform's. The riding test measures against that 8. The platform's place is read at the moment
// of the call, so a platform that has already moved is still met correctly.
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
    // These follow straight markers, one ride for each of the four ways. The default of 70 steps
    // is enough, since only the sign of the distance is compared at the end.
    for (const kind_id each :
         {kind::platform_moving, kind::movingpipe, kind::movingrope, kind::platform_touch, kind::parabeetle}) {
        rides.insert(
            rides.end(),
            {{each, kind::up, 0, -1}, {each, kind::down, 0, 1}, {each, kind::left, -1, 0}, {each, kind::right, 1, 0}});
    }
    // The circling rides are only for the kinds listed here. After 500 steps the platform must lie
    // in the stated quarter around its start, for example right of it and below it for clockwise.
    for (const kind_id each : {kind::platform_moving, kind::movingpipe, kind::movingrope}) {
        rides.insert(rides.end(), {{each, kind::clockwise, 1, 1, 500},
                                   {each, kind::cclockwise, -1, 1, 500},
                                   {each, kind::clockwiseb, -1, -1, 500},
                                   {each, kind::cclockwiseb, 1, -1, 500}});
    }

    for (const ride& r : rides) {
        SCOPED_TRACE(std::string{r.platform.name()} + " " + std::string{r.marker.name()});
        scene s = on_flat_ground();
        // An empty kind_id means that the platform needs no marker and moves, or stays, by itself.
        if (r.marker != kind_id{}) s.place(r.marker, px, py);
        // A pointer rather than a reference, because the ride may pass to another instance after
        // the first step.
        instance* platform = &s.place(r.platform, px, py);
        // A donut winds up its countdown only in a step in which nobody stands on it.
        if (r.platform == kind::donut || r.platform == kind::donut_red) s.step();
        tovan& hero = stand_on(s, *platform);
        s.step();
        if (r.carrier != kind_id{}) {
            // Each turn of the loop overwrites the pointer, so the last instance visited is the
            // one that is followed.
            for (instance& each : hero.all(r.carrier)) platform = &each;
        }
        for (int step = 0; step < r.steps; ++step) {
            s.step();
            // bottom() is the last row inside his box, so standing exactly on top means that
            // bottom() + 1 equals top(). A single pixel of gap or overlap fails.
            ASSERT_EQ(hero.bottom() + 1, platform->top()) << step;
            // Sideways he may stray a little from his starting offset of 8, but by no more than
            // 2.1 pixels in total, so a slow slip shows up during the longer rides.
            ASSERT_NEAR(hero.x - platform->x, 8, 2.1) << step;
            ASSERT_TRUE(hero.on_ground()) << step;
        }
        // Only the direction counts, but a 0 in the table is strict: a falling donut must not have
        // moved sideways at all.
        EXPECT_EQ(sign(platform->x - px), r.across);
        EXPECT_EQ(sign(platform->y - py), r.down);
    }
}

TEST(platforms, leave_a_rider_at_a_wall_but_push_a_bystander_into_it) {
    constexpr int wall_x = 480;
    scene s = on_flat_ground();
    s.place(kind::right, px, 240);
    const instance& lift = s.place(kind::platform_moving, px, 240);
    // The wall fills rows 176 to 239, exactly above the lift's top at 240. The lift can pass
    // beneath it while the rider, who stands in rows 208 to 239, is stopped.
    s.place_area(kind::solid, wall_x, 176, 16, 64);
    tovan& rider = stand_on(s, lift);
    s.step(90);
    // The lift has slid on so far that its left edge is past his, yet he must still be standing on
    // it.
    EXPECT_GT(lift.x, rider.left());
    EXPECT_EQ(rider.right(), wall_x - 1);
    EXPECT_EQ(rider.bottom() + 1, lift.top());

    scene t = on_flat_ground();
    t.place(kind::left, px, 240);
    t.place(kind::movingpipe, px, 240);
    t.place_area(kind::solid, 300, 240, 16, 80);
    const tovan& bystander = t.place_player(px - 30, standing_y);
    // The wall covers columns 300 to 315, so 316 is the first free one. A left edge below 316
    // means that he has been pressed into the wall.
    EXPECT_TRUE(t.step_until([&] { return bystander.left() < 316; }, 100));
}

TEST(platform_moving, wraps_through_the_room_as_far_outside_the_other_edge) {
    for (const double way : {-1.0, 1.0}) {
        SCOPED_TRACE(way);
        scene s = on_flat_ground();
        const double height = s.here().room().size.height;
        // The lift starts on the edge that it is about to cross: 0 when going up, the room's
        // height when going down.
        const double edge = way < 0 ? 0 : height;
        instance& lift = s.place(kind::platform_moving, px, edge);
        lift.vspeed = way;
        s.step(16);
        EXPECT_EQ(lift.y, edge + 16 * way);
        s.step();
        // The 17th step would bring it 17 pixels outside, and it appears 17 outside the opposite
        // edge instead. Going up, y runs -16, height + 17, height + 16, so no distance is lost and
        // it does not wrap straight back.
        EXPECT_EQ(lift.y, height - edge - 17 * way);
        s.step();
        EXPECT_EQ(lift.y, height - edge - 16 * way);
    }
}

TEST(conveyor, moves_him_at_one_speed_across_its_seams_until_the_switch_time) {
    for (const auto& [belt, side] : {std::pair{kind::conveyor_left, -1}, {kind::conveyor_right, 1}}) {
        scene s = on_flat_ground();
        // Eight pieces side by side run from px - 64 to px + 63, so the 40 pixels he is carried
        // never take him off the belt.
        for (int piece = -4; piece < 4; ++piece) s.place(belt, px + 16 * piece, py);
        tovan& hero = s.place_player(px, py - 32);
        s.step(80);
        // 40 pixels in 80 steps is half a pixel a step. Two pieces pushing at once over a seam, or
        // neither of them, would spoil this exact sum.
        EXPECT_EQ(hero.x, px + 40 * side);
        s.manager().switchstart();
        s.step(10);
        // Nothing may be added once the switch time has begun, so he is expected where he was.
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
    // It halts at px + 17. The second look, 60 steps later, finds the same x and a downward speed,
    // so the stop is lasting and the drop is straight.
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
    // After 300 steps the lift is still down. Only when he has been moved almost 500 pixels away
    // may it return, and then to its exact starting height and at rest.
    hero.x = 900;
    EXPECT_TRUE(s.step_until([&] { return lift.y == 256 && lift.vspeed == 0; }));
}

TEST(donut, recovers_unless_it_is_red) {
    struct dressing {
        kind_id kind;
        std::string picture;
        bool falls;
    };
    // The picture given in the settings decides, not the kind: a plain donut dressed in red falls,
    // and a red one in the plain picture recovers.
    for (const auto& [each, picture, falls] : {dressing{kind::donut, "spr_donut", false},
                                               {kind::donut_red, "spr_donut_red", true},
                                               {kind::donut, "spr_donut_red", true},
                                               {kind::donut_red, "spr_donut", false}}) {
        SCOPED_TRACE(std::string{each.name()} + " as " + picture);
        scene s = on_flat_ground();
        instance& clod = s.place(each, px, py, {{"sprite", picture}});
        // One step with nobody on it comes first, as without it the countdown would not start and
        // even the red donut would stay up.
        s.step();
        tovan& hero = stand_on(s, clod);
        s.step(20);
        // He leaves after 20 steps, before the countdown is over. What the donut does in the 20
        // steps without him is what tells the two sorts apart.
        hero.x += 64;
        s.step(20);
        EXPECT_EQ(clod.y > py, falls);
    }
}

TEST(donut, starts_its_countdown_only_once_he_has_been_off_it) {
    for (const kind_id each : {kind::donut, kind::donut_red}) {
        SCOPED_TRACE(each.name());
        scene s = on_flat_ground();
        instance& clod = s.place(each, px, py);
        tovan& hero = stand_on(s, clod);
        // There was no step between placing the donut and standing on it, so 60 steps under his
        // weight must not bring it down.
        s.step(60);
        EXPECT_EQ(clod.y, py) << "stood on from the start";
        if (each == kind::donut_red) continue;

        // A single step beside it is enough to arm it. Once he is back, the fall must begin after
        // step 25 and no later than step 35.
        hero.x += 64;
        s.step();
        hero.x -= 64;
        s.step(25);
        EXPECT_EQ(clod.y, py);
        s.step(10);
        EXPECT_GT(clod.y, py);
    }
}

TEST(platformspin, flings_him_off_and_comes_to_rest) {
    scene s = on_flat_ground();
    instance& paddle = s.place(kind::platformspin, px, py);
    tovan& hero = stand_on(s, paddle);
    // The paddle throws him to the left, at a speed of exactly -3. Coming to rest is only worth
    // checking after that, hence ASSERT.
    ASSERT_TRUE(s.step_until([&] { return hero.hspeed == -3; }, 110));
    s.step(90);
    EXPECT_EQ(paddle.frame_speed, 0);
}

TEST(arrowplatform, turns_at_each_landing_and_bursts_under_a_ceiling) {
    scene s = on_flat_ground();
    tovan& hero = stand_on(s, s.place(kind::arrowplatform, px, py));
    s.step(30);
    instance& lift = s.the(kind::arrowplatform_move);
    // Each round lifts him off for one step and sets him down again, which counts as a new
    // landing. A landing after either sideways leg gives 90 again, so the fourth round ends at 90.
    for (const double way : {0, 90, 180, 90}) {
        hero.y -= 10;
        s.step();
        hero.y = lift.top() - 32;
        s.step(20);
        EXPECT_EQ(lift.direction(), way);
        EXPECT_EQ(hero.bottom() + 1, lift.top());
    }
    // Placed close above his head while the lift is on its way at 90, so that the ride ends within
    // the 30 steps allowed.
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
    // The three pieces are 16 pixels apart and together 48 wide. With the wall at px + 160, the
    // stern comes to rest at px + 160 - 48 = px + 112.
    EXPECT_EQ(stern.x, px + 112);
    // He got on 16 pixels from the stern and must still be there: px + 112 + 16 = px + 128.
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
        // Measured once he has hold of the rope, since this is the offset that must last, not the
        // one he was placed with.
        const point grip{hero.x - engine.x, hero.y - engine.y};
        s.step(80);
        // Makes sure that the engine has really travelled; on a rope that hung still, the two
        // checks below would prove nothing.
        EXPECT_GT(std::abs(engine.x - px), 40);
        EXPECT_NEAR(hero.x - engine.x, grip.x, 1e-6);
        EXPECT_NEAR(hero.y - engine.y, grip.y, 1e-6);
    }
}

TEST(movingrope, draws_its_engine_and_rope_alike_whether_it_waits_for_a_climber_or_not) {
    // Name, frame and height in the room, from the top down: the engine at 160, then a rope of
    // length 3 in pieces 16 pixels apart, the last with an end frame of its own.
    const std::vector<std::tuple<std::string, int, int>> engine_and_rope{
        {"spr_movingrope", 0, 160}, {"spr_movingrope", 1, 176}, {"spr_movingrope", 1, 192}, {"spr_movingrope", 2, 208}};
    for (const kind_id each : {kind::movingrope, kind::movingrope_touch}) {
        SCOPED_TRACE(each.name());
        scene s = on_flat_ground();
        s.place(each, 200, 160, {{"ropelength", 3.0}});
        s.step();
        const viewport& view = s.here().view();
        std::vector<std::tuple<std::string, int, int>> drawn;
        for (const draw_command& command : s.here().picture().commands) {
            const auto* picture = std::get_if<sprite_command>(&command);
            // Commands hold screen positions, so the view's corner is added to get back to room
            // positions. Other sorts of command give a null pointer and are passed over, as are
            // sprites in other columns.
            if (picture && picture->x + view.x == 200) {
                drawn.emplace_back(picture->sprite->name, picture->frame, picture->y + view.y);
            }
        }
        // Comparing whole vectors checks the drawing order too, and that no piece is missing or
        // drawn twice.
        EXPECT_EQ(drawn, engine_and_rope);
    }
}

TEST(movingsaw, hurts_its_rider) {
    scene s = on_flat_ground();
    stand_on(s, s.place(kind::movingsaw, px, py));
    s.step();
    // The grace time after being hurt is the sign that the saw has reached him, as early as the
    // first step.
    EXPECT_EQ(s.player().invincible, protection::grace);
}

TEST(blocktrain, follows_its_markers_without_pulling_him_into_a_corner) {
    scene s = on_flat_ground();
    s.place(kind::down, px + 160, py);
    s.place(kind::stopmarker, px + 144, py + 64);
    tovan& hero = stand_on(s, s.place(kind::blocktrain, px, py));
    s.step();
    // The placed instance only sets the train up. From here on it is followed through its front
    // and its back.
    EXPECT_EQ(s.count(kind::blocktrain), 0);
    hero.x = px + 120;
    s.step(30);
    // He is moved on by hand to stand above the corner piece at px + 144, where the train turns
    // downward.
    hero.x = px + 152;
    s.step(200);
    // The front has gone down, yet he must still stand over the corner. The front ends 16 above
    // the stop marker, at py + 48, and the back at px + 80, so the train covers 64 pixels across
    // and 48 down.
    EXPECT_EQ(hero.position(), (point{px + 152, py - 32}));
    EXPECT_EQ(s.the(kind::blocktrain_front).position(), (point{px + 144, py + 48}));
    EXPECT_EQ(s.the(kind::blocktrain_back).position(), (point{px + 80, py}));
    // The row from px to px + 79 lies behind the back piece, and the train must have left nothing
    // solid in it.
    EXPECT_FALSE(hero.meets(row(py, px, px + 79), kind::solid));
}

TEST(expandplatform, spreads_along_both_axes_in_turn) {
    scene s = on_flat_ground();
    s.place(kind::expandplatform_hv, px, py);
    const instance& block = s.the(kind::expandplatblock);
    // One look every 92 steps: out to the right, back, down, back, and then right again, which
    // shows that the cycle starts over after 4 * 92 = 368 steps.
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
        // He starts at px + 32, so being past px + 40 means a push of more than 8 pixels. The
        // penguin form must not get that far, though bubbles come out for both.
        EXPECT_EQ(hero.x > px + 40, shape == form::big);
        EXPECT_GT(s.count(kind::blownbubble), 0);
    }
}

TEST(blowpipe, does_not_push_one_who_has_a_wall_just_ahead) {
    for (const int way : {1, -1}) {
        scene s = on_flat_ground();
        s.place(way > 0 ? kind::blowpipe_right : kind::blowpipe_left, px, ground_y - 32);
        // Both starts are 24 pixels from the mouth, which is at px + 16 on the pipe that blows
        // right and at px on the other.
        const double start = way > 0 ? px + 40 : px - 24;
        tovan& hero = s.place_player(start, standing_y);
        // Still a few pixels clear of his box, but where the wind looks for walls.
        s.place_area(kind::solid, way > 0 ? start + 9 : start - 9 - 15, ground_y - 64, 16, 64);
        s.step(20);
        EXPECT_EQ(hero.x, start);
    }
}

TEST(blowpipe, speeds_him_along_its_stream_up_to_4_but_brakes_no_one) {
    struct gust {
        kind_id pipe;
        double pipe_y, hero_y;  // he is in the air, in the stream
        double start, change;   // his vertical speed, and what one step of wind adds to it
        form shape = form::big;
        bool carrying = false;
    };
    constexpr double floor_pipe = ground_y - 16, ceiling_pipe = 64;
    // The list type is spelled out because plain braces give the compiler nothing to deduce it
    // from, and most rows leave the last two fields at their defaults. The second row shows the
    // limit: from -3.9 only -0.1 is added, which makes -4. At -6 he is already faster, and nothing
    // is added or taken away.
    for (const gust& g : std::initializer_list<gust>{
             {kind::blowpipe_top, floor_pipe, floor_pipe - 60, 0, -0.25},
             {kind::blowpipe_top, floor_pipe, floor_pipe - 60, -3.9, -0.1},
             {kind::blowpipe_top, floor_pipe, floor_pipe - 60, -6, 0},
             {kind::blowpipe_top, floor_pipe, floor_pipe - 60, 0, 0, form::frog},
             {kind::blowpipe_top, floor_pipe, floor_pipe - 60, 0, -0.25, form::frog, true},
             {kind::blowpipe_bottom, ceiling_pipe, ceiling_pipe + 40, 0, 0.25},
             {kind::blowpipe_bottom, ceiling_pipe, ceiling_pipe + 40, -2, 0.25},
             {kind::blowpipe_bottom, ceiling_pipe, ceiling_pipe + 40, 0, 0, form::penguin},
             {kind::blowpipe_bottom, ceiling_pipe, ceiling_pipe + 100, 0, 0},  // below the stream
         }) {
        SCOPED_TRACE(testing::Message() << g.pipe.name() << " from " << g.start << " as " << int(g.shape));
        // Runs the same single step with and without the pipe. Subtracting the two speeds removes
        // gravity and whatever else acts on him, and leaves the wind alone.
        const auto after_a_step = [&](bool blown) {
            scene s = on_flat_ground();
            s.shared().powerup = g.shape;
            if (blown) s.place(g.pipe, px, g.pipe_y);
            tovan& hero = s.place_player(px + 16, g.hero_y);
            if (g.carrying) hand_over(hero, kind::vegetable_small);
            // Set last, after he has been placed and given his load, so that the step begins with
            // exactly this speed.
            hero.vspeed = g.start;
            s.step();
            return hero.vspeed;
        };
        EXPECT_NEAR(after_a_step(true) - after_a_step(false), g.change, 1e-9);
    }
}

TEST(blowpipe, sweeps_bubbles_out_of_both_ends_of_its_mouth) {
    struct mouth {
        kind_id pipe;
        point near_end, far_end, flight;  // the first two bubbles, relative to the pipe, and their way
    };
    for (const auto& [pipe, near_end, far_end, flight] : {mouth{kind::blowpipe_top, {2, 0}, {23, 0}, {0, -1}},
                                                          {kind::blowpipe_bottom, {2, 16}, {23, 16}, {0, 1}},
                                                          {kind::blowpipe_left, {0, 2}, {0, 23}, {-1, 0}},
                                                          {kind::blowpipe_right, {16, 2}, {16, 23}, {1, 0}}}) {
        SCOPED_TRACE(pipe.name());
        scene s = on_flat_ground();
        s.place(pipe, px, py);
        s.step(5);
        std::vector<point> seen;
        for (const instance& bubble : s.here().instances().of_kind(kind::blownbubble)) {
            // The birthplace is used, not the present position, as the bubbles have already flown
            // some way when they are looked at.
            seen.push_back({bubble.xstart - px, bubble.ystart - py});
            constexpr double launch = 6 - 0.2;  // less one step of the bubble's friction
            EXPECT_NEAR(bubble.hspeed, flight.x * launch, 1e-9);
            EXPECT_NEAR(bubble.vspeed, flight.y * launch, 1e-9);
        }
        // The order counts as well: the first bubble comes from offset 2 and the second from
        // offset 23. A third within the 5 steps would also fail.
        EXPECT_EQ(seen, (std::vector{near_end, far_end}));
    }
}

TEST(flippers, top_and_bottom_open_only_for_one_who_comes_from_their_open_side) {
    struct approach {
        kind_id gate;
        bool from_above;
        bool opens;       // at once, with a kick
        bool ends_above;  // after he has jumped, if he came from below
    };
    // A gate opens at once only from its open side, above for the top one and below for the bottom
    // one. He ends above the bottom gate either way, having stood on it or jumped through, and
    // below the top gate either way.
    for (const auto& [gate, from_above, opens, ends_above] : {approach{kind::flippers_top, true, true, false},
                                                              {kind::flippers_top, false, false, false},
                                                              {kind::flippers_bottom, true, false, true},
                                                              {kind::flippers_bottom, false, true, true}}) {
        SCOPED_TRACE(testing::Message() << gate.name() << (from_above ? " from above" : " from below"));
        scene s = on_flat_ground();
        // Above, he stands on it in mid-air; below, his head is just under it, in its closed-face strip.
        const double high_gate = ground_y - 96;
        tovan& hero = s.place_player(px + 32, from_above ? high_gate - figure::height : standing_y);
        const double gate_y = from_above ? high_gate : hero.top() - 17;
        const instance& flipper = s.place(gate, px, gate_y);
        s.step(5);
        EXPECT_EQ(s.heard(snd_kick), opens);
        // Frame 2 is the gate giving way, frame 3 the gate holding him back.
        EXPECT_EQ(flipper.frame, opens ? 2 : 3);
        // Only the bottom gate is heard when it is pushed from its closed side.
        EXPECT_EQ(s.heard(snd_bump), gate == kind::flippers_bottom && !opens);

        if (!from_above) s.press(keys::jump, 20);
        s.step(60);
        EXPECT_EQ(hero.y < gate_y, ends_above);
        EXPECT_TRUE(hero.on_ground());
        const bool fell_through = gate == kind::flippers_top && from_above;
        // Only after a fall through the top gate does it go back to frame 0. In the other three
        // cases he ends up against its closed face, which includes standing on the bottom gate
        // that he has just jumped through.
        EXPECT_EQ(flipper.frame, fell_through ? 0 : 3);
        // The answer is dropped on purpose: asking clears the bumps heard so far, so the check
        // after the next 30 steps covers those steps alone.
        s.heard(snd_bump);
        s.step(30);
        EXPECT_FALSE(s.heard(snd_bump)) << "one bump for each push";
    }
}

TEST(flippers, let_him_through_one_way) {
    for (const auto& [gate, side] : {std::pair{kind::flippers_left, 1}, {kind::flippers_right, -1}}) {
        scene s = on_flat_ground();
        s.place(gate, px - 8, ground_y - 64);
        tovan& hero = s.place_player(px - 32 * side, standing_y);
        s.press(side > 0 ? keys::right : keys::left, 80);
        // The way back is given twice the time, so he would be far beyond the gate if it let him
        // return. It must hold him 13 pixels from px on the far side.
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
            // For a walker the full 300 steps must pass without a launch, so the result of the
            // wait itself is compared with running.
            EXPECT_EQ(s.step_until([&] { return s.count(kind::wallrunner) == 1 && s.player().y < 200; }, 300), running);
        }
    }
}

TEST(walltriangle, at_the_edge_of_a_drop_sends_a_runner_down_the_wall) {
    constexpr double edge_y = ground_y - 96;
    for (const auto& [ramp, side] : {std::pair{kind::walltriangle_r, 1}, {kind::walltriangle_l, -1}}) {
        for (const bool running : {true, false}) {
            SCOPED_TRACE(testing::Message() << ramp.name() << (running ? " running" : " walking"));
            scene s = on_flat_ground();
            // A ledge that the ramp rounds off, with the drop on the ramp's low side.
            s.place_area(kind::solid, side > 0 ? px + 16 : px - 300, edge_y, 300, ground_y - edge_y);
            s.place_area(kind::solid, px, edge_y + 16, 16, ground_y - edge_y - 16);
            s.place(ramp, px, edge_y);
            // He starts 250 pixels back on the ledge and heads for the drop, which gives a runner
            // room to reach his speed.
            s.place_player(px + 8 + 250 * side, edge_y - figure::height);
            if (running) s.hold(keys::action);
            s.hold(side > 0 ? keys::left : keys::right);
            const bool launched = s.step_until([&] { return s.count(kind::wallrunner) == 1; }, 200);
            EXPECT_EQ(launched, running);
            if (launched) {
                // Read only after a launch, since a walker has no wallrunner to ask. Both places
                // are 24 pixels from the middle of the ramp at px + 8, on the side of the drop.
                EXPECT_EQ(s.the(kind::wallrunner).xstart, side > 0 ? px - 16 : px + 32);
            }
        }
    }
}

}  // namespace
}  // namespace game
