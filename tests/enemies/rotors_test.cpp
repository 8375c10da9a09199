/*
 * Tests hazards that circle a fixed point and grinders that roll or follow markers. The circling
 * ones are put into the level's own layout, and their place on the circle is checked after a set
 * number of steps.
 */
#include "enemies/kinds.h"
#include "support/scene.h"

namespace game {
namespace {

TEST(turning_hazards, circle_by_their_placement_outside_the_view) {
    struct rotor {
        kind_id placed, piece;
        int pieces;
        double radius;  // of the first
    };
    for (const rotor& r : {rotor{kind::firebar, kind::firebarball, 5, 8},
                           {kind::firebar_large, kind::firebarball, 10, 8},
                           {kind::swendle, kind::swendle, 1, 80},
                           {kind::ballnchain, kind::ballnchain, 1, 56},
                           {kind::ballnchain, kind::chains, 2, 16}}) {
        // Shifting the placement by 8 pixels reverses the turn. A swendle at 800 is near (880,
        // 192) after 50 steps, one at 808 near (728, 192), and both are at the top after 201.
        for (const auto& [x, side] : {std::pair{800.0, 1}, {808.0, -1}}) {
            SCOPED_TRACE(r.placed.name());
            scene s = on_flat_ground({{.kind = r.placed, .x = x, .y = 192}});
            s.step(50);
            ASSERT_EQ(s.count(r.piece), r.pieces);
            EXPECT_LT(distance(s.the(r.piece).position(), {x + side * r.radius, 192}), 3);
            s.step(151);
            EXPECT_LT(distance(s.the(r.piece).position(), {x, 192 - r.radius}), 3);
        }
    }
}

TEST(ballnchain, hurts_with_the_ball_alone) {
    // The hero stays put for 201 steps while only the height of the pivot differs. Being hurt
    // shows either as grace or as a lost form.
    for (const auto& [pivot_y, hurts] : {std::pair{288.0, false}, {256.0, true}}) {
        scene s = on_flat_ground({{.kind = kind::ballnchain, .x = 192, .y = pivot_y}});
        tovan& hero = s.place_player(200, standing_y);
        s.step(201);
        EXPECT_EQ(hero.invincible == protection::grace || s.shared().powerup != form::big, hurts);
    }
}

TEST(grinders, roll_at_the_player_or_keep_to_their_markers) {
    scene s = on_flat_ground();
    s.place_player(100, standing_y);
    instance& rolling = s.place(kind::grinder, 800, ground_y - 32);
    // Without a marker under it a linegrinder stays where it is; the other one starts on one that
    // sends it right.
    instance& idle = s.place(kind::linegrinder, 200, 160);
    s.place(kind::right, 600, 160);
    instance& steered = s.place(kind::linegrinder, 600, 160);
    s.step(60);
    EXPECT_EQ(rolling.hspeed, -1.5);
    EXPECT_EQ(idle.position(), (point{200, 160}));
    EXPECT_GT(steered.x, 616);
    EXPECT_EQ(steered.y, 160);
}

}  // namespace
}  // namespace game
