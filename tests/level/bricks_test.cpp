/*
 * Puts blocks on flat ground, lets heads, spins, shots and thrown bricks work on them, and counts
 * the blocks, shards and solid cells that are left. Each case of a loop builds its own scene,
 * because a broken block or a changed form would spoil the next one. The tests of thrown bricks
 * begin with holding(), which returns a scene with the brick already lifted.
 */
#include "core/carrying/carrying.h"
#include "enemies/kinds.h"
#include "level/kinds.h"
#include "support/scene.h"

#include "names/sounds.h"

namespace game {
namespace {

// Blocks are 16 high and placed by their upper left corner, so on_floor rests on the ground, and
// overhead leaves 48 pixels below the block.
constexpr int overhead = ground_y - 64, on_floor = ground_y - 16;

// Takes the corner of a 16 by 16 cell and asks at its centre, so that a solid in the next cell
// does not count.
bool solid_at(scene& s, double x, double y) { return s.manager().meets(spot(x + 8, y + 8), kind::solid); }

TEST(brick, breaks_for_a_grown_head_and_only_jumps_for_a_small_one) {
    for (const form size : {form::big, form::small}) {
        scene s = on_flat_ground();
        s.shared().powerup = size;
        // A handle, because the big player's brick is destroyed and the handle then tests false;
        // the small player's brick must be back at its height and idle.
        const handle<> brick = s.place(kind::brick, 192, overhead);
        s.place_player(200, standing_y);
        s.hold(keys::jump);
        ASSERT_TRUE(s.step_until([&] { return brick->vspeed < 0; }));
        s.step(4);
        EXPECT_EQ(s.count(kind::shard), size == form::big ? 4 : 0);
        EXPECT_EQ(solid_at(s, 192, overhead), size == form::small);
        s.step(30);
        EXPECT_TRUE(size == form::big ? !brick : brick->y == overhead && brick->as<bumpable>()->idle());
    }
}

TEST(brick, and_flip_block_break_only_under_a_grown_players_spin) {
    for (const kind_id block : {kind::brick, kind::flipblock}) {
        for (auto [size, spin, left] :
             {std::tuple{form::big, true, 0}, {form::big, false, 1}, {form::small, true, 1}}) {
            scene s = on_flat_ground();
            s.shared().powerup = size;
            s.place(block, 192, on_floor);
            tovan& hero = s.place_player(200, standing_y - 60);
            // The stance and the spin are set by hand, so that the fall from 60 above acts like a
            // spin jump without any keys.
            hero.state = stance::airborne;
            hero.stompstyle = spin;
            s.step(30);
            EXPECT_EQ(s.count(block), left) << block.name() << " spin " << spin;
        }
    }
}

TEST(flip_block, spins_nine_times_and_never_closes_on_the_player) {
    scene s = on_flat_ground();
    // Both blocks are bumped together. The second has nobody in it and serves as the clock for the
    // first, in which the player will stand.
    s.place(kind::flipblock, 192, on_floor).as<bumpable>()->bump();
    s.place(kind::flipblock, 288, on_floor).as<bumpable>()->bump();
    s.step(8);
    tovan& hero = s.place_player(200, standing_y);
    // With the 8 steps before, this makes 243, and the free block is still open; 10 steps later it
    // is solid. The other has to stay open until he moves to x 150.
    s.step(235);
    EXPECT_FALSE(solid_at(s, 288, on_floor));
    s.step(10);
    EXPECT_TRUE(solid_at(s, 288, on_floor));
    EXPECT_FALSE(solid_at(s, 192, on_floor));
    hero.x = 150;
    s.step(30);
    EXPECT_TRUE(solid_at(s, 192, on_floor));
}

TEST(gray_block, breaks_for_its_own_shot_from_any_distance_and_for_no_other) {
    const std::pair<form, kind_id> powers[] = {{form::fire, kind::flowerblock},
                                               {form::ice, kind::flowerblock},
                                               {form::superball, kind::flowerblock},
                                               {form::hammer, kind::hammerblock},
                                               {form::boomerang, kind::boomerangblock}};
    for (const auto& [power, own_block] : powers) {
        for (const kind_id block : {kind::flowerblock, kind::hammerblock, kind::boomerangblock, kind::bombblock}) {
            // Eight starting points one pixel apart let the shot reach the block at different
            // offsets, which matters for a shot that moves several pixels a step.
            for (int start = 150; start < 158; ++start) {
                scene s = on_flat_ground();
                s.shared().powerup = power;
                // A column of eight blocks, 128 pixels high, also catches shots that fly in an
                // arc.
                for (int row = 0; row < 8; ++row) s.place(block, 192, on_floor - 16 * row);
                s.place_player(start, standing_y);
                s.step(3);
                s.press(keys::action);
                s.step(60);
                // The column must lose a block exactly when the shot is its own. The bomb block
                // belongs to none of these powers and has to stay whole in each case.
                EXPECT_EQ(s.count(block) < 8, block == own_block)
                    << block.name() << ", form " << static_cast<int>(power) << ", from " << start;
            }
        }
    }
}

TEST(gray_block, resists_the_player_until_he_brings_its_power) {
    // Each function brings one power into a running scene. Some of them ask for the player, so he
    // must have been placed before they are called.
    const std::pair<kind_id, void (*)(scene&)> cases[] = {
        {kind::leafblock, [](scene& s) { s.shared().powerup = form::leaf, s.press(keys::action); }},
        {kind::starblock, [](scene& s) { s.place(kind_id{kind::invincibility}, s.player().x, standing_y); }},
        {kind::switchblock, [](scene& s) { s.manager().switchstart(); }},
        {kind::bombblock, [](scene& s) { s.place(kind::explosion, 200, on_floor); }},
        {kind::shellblock, [](scene& s) { s.place(kind::shell, 240, on_floor).hspeed = -3; }},
        {kind::zevrinblock, [](scene& s) { s.place(kind::getshoe, 192, on_floor - 70), s.player().move_to(200, 180); }},
    };
    for (const auto& [block, bring_power] : cases) {
        SCOPED_TRACE(block.name());
        scene s = on_flat_ground();
        s.place(block, 192, on_floor);
        s.place(kind::blockbumper, 192, on_floor);
        s.place_player(180, standing_y);
        // He runs against the block for 30 steps, with a blockbumper on the same spot, and neither
        // may break it.
        s.press(keys::right, 30);
        ASSERT_EQ(s.count(block), 1);
        bring_power(s);
        EXPECT_TRUE(s.step_until([&] { return s.count(block) == 0; }, 120));
        EXPECT_EQ(s.count(kind::shard), 4);
    }
}

/// The player stands at x 200, facing right, and has just lifted a brick of that kind.
scene holding(kind_id brick) {
    scene s = on_flat_ground();
    s.place(brick, 206, on_floor);
    s.place_player(200, standing_y);
    s.step(2);
    // The action key is still held when the scene is returned. A test throws the brick by
    // releasing it, or keeps it in his hands by doing nothing.
    s.hold(keys::action);
    s.step(2);
    EXPECT_EQ(s.player().holding, hands::holding);
    EXPECT_EQ(s.count(brick), 0);
    return s;
}

TEST(thrown_brick, knocks_on_the_block_it_strikes_and_ends_by_its_colour) {
    for (const kind_id colour : {kind::bluebrick, kind::redbrick, kind::greenbrick, kind::bombbrick}) {
        SCOPED_TRACE(colour.name());
        scene s = holding(colour);
        s.place(kind::brick, 288, on_floor);
        s.release(keys::action);
        ASSERT_TRUE(s.step_until([&] { return s.count(kind::brick) == 0; }));
        // The green brick outlives the knock and the bomb brick leaves an explosion; the blue and
        // the red simply end.
        EXPECT_EQ(s.count(kind::thrownbrick), colour == kind::greenbrick);
        EXPECT_EQ(s.count(kind::explosion), colour == kind::bombbrick);
        s.step(40);
        // The green brick comes back and hits the player, who is small afterwards. In the other
        // cases he is still big.
        EXPECT_EQ(s.shared().powerup, colour == kind::greenbrick ? form::small : form::big);
    }
}

TEST(thrown_brick, kills_and_flies_on_unless_it_is_red) {
    for (const kind_id colour : {kind::bluebrick, kind::redbrick}) {
        scene s = holding(colour);
        s.place(kind::trundel, 280, on_floor);
        s.release(keys::action);
        ASSERT_TRUE(s.step_until([&] { return s.count(kind::trundel) == 0; }, 40));
        // The blue brick is still flying after the kill, while the red one ends with the first
        // thing it strikes.
        EXPECT_EQ(s.count(kind::thrownbrick), colour == kind::bluebrick);
    }
}

TEST(thrown_brick, crumbles_in_the_hands_after_500_steps) {
    scene s = holding(kind::bluebrick);
    // holding() has already spent two steps with the key down, so these bring the count to 500.
    // The next step ends the brick and empties his hands.
    s.step(498);
    EXPECT_EQ(s.count(kind::thrownbrick), 1);
    s.step();
    EXPECT_EQ(s.count(kind::thrownbrick), 0);
    EXPECT_EQ(s.player().holding, hands::empty);
}

}  // namespace
}  // namespace game
