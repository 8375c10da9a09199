/*
 * Checks motion, animation and collision on probes, walls and ramps in a bare world. The motion
 * tests set speeds, step a counted number of times and compare the exact result. The collision
 * tests work from hand-placed boxes and pixels up to random scenes, where the search of the
 * instances has to agree with a plain scan of them. The sprites of bare_world.h supply the
 * numbers: a square of 16, a mask with an offset origin, and a wedge of 3 by 3 with an empty
 * corner.
 */
#include "platform/engine/bare_world.h"

namespace engine::bare {
namespace {

TEST(motion, is_friction_then_gravity_then_the_move) {
    bare_world w;
    probe& a = w.add("a", {0, 0});
    a.hspeed = 3;
    a.friction = 1;
    a.gravity = 0.5;
    w.on["a.step"] = [](probe& self) { self.x += 10; };
    w.step();
    // Friction takes hspeed from 3 to 2 and gravity then makes vspeed 0.5, so x is 10 from the
    // event plus 2. With gravity first, friction would have shortened the slanted speed and
    // changed both numbers.
    EXPECT_EQ(a.position(), (point{12, 0.5}));
    // The previous position dates from before the step event, so the 10 added there does not show
    // in it.
    EXPECT_EQ((point{a.xprevious(), a.yprevious()}), (point{0, 0}));
}

TEST(motion, friction_stops_on_the_counted_step_and_keeps_the_direction) {
    // Ten subtractions of 0.1 from 1 leave a tiny rest in floating point, yet the speed must be
    // exactly 0 on the tenth step. With 0.3 the fourth step would overshoot to -0.2 and has to end
    // at 0 instead.
    for (const auto& [friction, steps] : {std::pair{0.1, 10}, {0.2, 5}, {0.3, 4}}) {
        bare_world w;
        probe& a = w.add("a");
        a.hspeed = -1;
        a.friction = friction;
        w.step(steps - 1);
        EXPECT_LT(a.hspeed, 0);
        w.step();
        EXPECT_EQ(a.hspeed, 0);
        w.step(3);
        EXPECT_EQ(a.xprevious(), a.x);
        // Both axis speeds are 0 by now, so the direction to the left has to be remembered apart
        // from them.
        a.set_speed(2);
        EXPECT_EQ((point{a.hspeed, a.vspeed}), (point{-2, 0}));
    }
}

TEST(motion, speed_and_direction_are_another_view_of_the_axis_speeds) {
    bare_world w;
    probe& a = w.add("a");
    // Angles turn counterclockwise while y grows downwards, so 90 is up. Those outside 0 to 360
    // wrap: -90 points down, and 540 is 180, to the left.
    for (const auto& [direction, velocity] : {std::pair<double, point>{90, {0, -2}}, {-90, {0, 2}}, {540, {-2, 0}}}) {
        a.set_speed(0);
        a.set_direction(direction);
        a.set_speed(2);
        EXPECT_EQ((point{a.hspeed, a.vspeed}), velocity);
    }
    a.hspeed = a.vspeed = 3;
    EXPECT_DOUBLE_EQ(a.direction(), 315);
    EXPECT_DOUBLE_EQ(a.speed(), std::sqrt(18));
}

TEST(animation, ends_on_the_counted_step_in_either_direction) {
    // The square has two frames, so a speed of 0.1 needs 20 steps to run through them, while -0.5
    // drops below frame 0 on the first step.
    for (const auto& [speed, steps] : {std::pair{0.1, 20}, {0.2, 10}, {-0.5, 1}}) {
        bare_world w;
        w.add("a").frame_speed = speed;
        w.step(steps - 1);
        EXPECT_EQ(w.noted({"animation"}), "") << speed;
        w.step();
        EXPECT_EQ(w.noted({"animation"}), "a.animation") << speed;
    }
}

TEST(collision, a_box_is_the_position_rounded_down_plus_the_scaled_mask) {
    struct row {
        point at, scale;
        box expected;
    };
    bare_world w;
    probe& a = w.add("a");
    a.set_sprite(centred);
    // Rounding goes down, not towards zero: -0.5 becomes -1, and the left edge is -1 - 8 + 2 = -7.
    // In the mirrored row the mask's span of -6 to 4 around the origin turns into -4 to 6, which
    // are the columns 96 to 105; doubled rows 4 to 15 become 8 to 31.
    for (const auto& [at, scale, expected] : {row{{100.9, 50.9}, {1, 1}, {94, 54, 103, 65}},
                                              {{-0.5, -0.5}, {1, 1}, {-7, 3, 2, 14}},
                                              {{100, 50}, {-1, 2}, {96, 58, 105, 81}}}) {
        a.move_to(at.x, at.y);
        a.xscale = scale.x;
        a.yscale = scale.y;
        EXPECT_EQ(a.bounds(), expected);
    }
}

TEST(collision, a_slope_is_met_by_its_shape_unless_its_box_is_asked_for) {
    bare_world w;
    const probe& a = w.add("a");
    instance& slope = w.game.spawn(ramp, {10, 10});
    // The corners may come in any order. This area reaches the ramp only at (10, 10) and (11, 10),
    // which are both empty; one row further down it takes in the filled (11, 11).
    EXPECT_FALSE(a.meets(area(11, 10, 0, 0), obstacle));
    EXPECT_TRUE(a.meets(area(11, 10, 0, 0), obstacle, fit::box));
    EXPECT_TRUE(a.meets(area(11, 11, 0, 0), obstacle));
    // Mirrored about its origin, the ramp covers columns 7 to 9, and its filled top corner moves
    // from column 12 to column 7.
    slope.xscale = -1;
    EXPECT_TRUE(a.meets(spot(7, 10), obstacle));
    EXPECT_FALSE(a.meets(spot(9, 10), obstacle));
}

TEST(collision, two_meet_only_where_both_have_pixels) {
    struct row {
        point block_at;
        bool meet;
    };
    bare_world w;
    const instance& slope = w.game.spawn(ramp, {10, 10});  // empty at (10, 10), (11, 10) and (10, 11)
    instance& block = w.game.spawn(wall, {});
    // The block is 16 wide, so at (-5, -5) its last pixel is (10, 10). Moving it by one at a time
    // uncovers the ramp's empty corner first and then a filled pixel.
    for (const auto& [at, meet] : {row{{-5, -5}, false},
                                   {{-4, -5}, false},
                                   {{-3, -5}, true},
                                   {{-5, -4}, false},
                                   {{-4, -4}, true},
                                   {{20, 20}, false}}) {
        block.move_to(at.x, at.y);
        EXPECT_EQ(block.overlaps(slope), meet) << at.x << ", " << at.y;
        EXPECT_EQ(slope.overlaps(block), meet) << at.x << ", " << at.y;
    }
}

TEST(collision, fires_once_for_each_pair_and_not_for_the_newly_made_or_destroyed) {
    bare_world w;
    w.add("a", {120, 120});  // on the corner of four cells of the grid
    // The probe covers columns 120 to 135. The walls at 135 and 105 share one column with it,
    // those at 136 and 104 just miss.
    for (const double x : {135, 105, 136, 104}) w.game.spawn(wall, {x, 120});
    instance& doomed = w.game.spawn(wall, {121, 120});
    // This runs amid the contacts of the step: the wall at 121 is gone before its turn, and the
    // one made at 122 has to wait for a later step.
    w.on["a.touch135"] = [&](probe& self) {
        doomed.destroy();
        self.spawn(wall, 122, 120);
    };
    w.step();
    EXPECT_EQ(w.noted({"touch"}), "a.touch135 a.touch105");
}

TEST(collision, the_grid_agrees_with_a_scan_of_everything_on_random_scenes) {
    for (std::uint64_t seed = 0; seed < 10; ++seed) {
        bare_world w;
        random_source dice(seed);
        population& everyone = w.game.instances();
        const probe& asker = w.add("a", {}, keeper);
        const auto somewhere = [&] { return point{dice.below(1400) - 200, dice.below(1000) - 200}; };
        const auto some_area = [&] {
            const point corner = somewhere();
            return area(corner.x, corner.y, corner.x + dice.below(600) - 300, corner.y + dice.below(600) - 300);
        };

        // The first search for a kind comes late, so that it finds a scene already moved, slept in and woken.
        const int first_search = dice.whole(0, 300);
        std::vector<instance*> scene;
        for (int round = 0; round < 600; ++round) {
            scene.push_back(&w.game.spawn(dice.pick({wall, ramp}), somewhere()));
            instance& victim = *scene[dice.whole(0, static_cast<int>(scene.size()) - 1)];
            const box region = some_area();
            switch (dice.whole(0, 6)) {
                // The huge x lies far beyond the range of an int, which the rounding of the box
                // has to stand.
                case 0: victim.x = dice.pick({somewhere().x, 1e30}); break;
                case 1: victim.xscale = victim.yscale = dice.below(16) - 8; break;
                case 2: victim.set_mask(dice.pick({centred, wedge, sprite_id{}})); break;
                case 3: victim.deactivate(); break;
                // The pointer leaves the scene before the instance is destroyed, as later rounds
                // read every entry. Erasing keeps the others in order of creation.
                case 4: std::erase(scene, &victim), victim.destroy(); break;
                case 5: w.step(); break;
                default:
                    everyone.put_to_sleep_outside(region.grown(400), obstacle);
                    everyone.wake_within(region);
                    // Whatever touches the region must be awake now, whether it was put to sleep
                    // just before or in an earlier round.
                    for (const instance* each : scene) ASSERT_TRUE(each->active() || !each->bounds().overlaps(region));
            }

            // Pixel against pixel, as the contacts test them, agrees with testing each pixel of the one alone.
            if (!scene.empty() && victim.active()) {
                const instance& other = *scene[dice.whole(0, static_cast<int>(scene.size()) - 1)];
                const box both = victim.bounds().clipped(other.bounds());
                // The product is taken in 64 bits because scaled boxes can be large, and the limit
                // keeps the pixel loop short. An empty box passes, and its loop finds nothing
                // shared.
                if (other.active() && (both.empty() || 1LL * both.width() * both.height() < 100'000)) {
                    bool shared_pixel = false;
                    for (int y = both.top; y <= both.bottom; ++y) {
                        for (int x = both.left; x <= both.right; ++x)
                            shared_pixel |= victim.overlaps(spot(x, y)) && other.overlaps(spot(x, y));
                    }
                    ASSERT_EQ(victim.overlaps(other), shared_pixel) << "seed " << seed << ", round " << round;
                }
            }

            if (round < first_search) continue;
            const box where = some_area();
            const kind_id kind = dice.pick({wall, ramp, ground, obstacle});
            std::vector<instance*> scanned, found;
            for (instance* each : scene) {
                if (each->active() && each->is(kind) && each->overlaps(where)) scanned.push_back(each);
            }
            for (instance& each : asker.all_in(where, kind)) found.push_back(&each);
            // The vectors are compared in order too, so the search has to return instances in the
            // order they were created.
            ASSERT_EQ(found, scanned) << "seed " << seed << ", round " << round;
        }
    }
}

}  // namespace
}  // namespace engine::bare
