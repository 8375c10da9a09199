/*
 * Strikes prize blocks and checks what comes out, how often, and what state the block is left in.
 * Each case builds a fresh scene on flat ground with a block at a fixed spot, then strikes it
 * either by calling bump() through hit() or by making a player jump through jump(). Both helpers
 * also run the scene onward, so a test can read coins, items and sprites as soon as they return.
 * Blocks that change or move by themselves are tested by exact step counts, which must move with
 * their timing.
 */
#include "names/sprites/level/item_blocks.h"

#include "core/items/item_table.h"
#include "core/items/powerupsprout.h"
#include "core/protocols/bumpable.h"
#include "core/protocols/message_window.h"
#include "level/kinds.h"
#include "support/scene.h"

namespace game {
namespace {

constexpr int block_x = 192, block_y = 240, bump_steps = 8, sprout_steps = 32;

// Wrapping the kind in kind_of<bumpable> makes place() return a bumpable, so callers reach bump()
// and idle() without a cast.
bumpable& place_block(scene& s, kind_id kind, const std::vector<setting>& settings = {}) {
    return s.place(kind_of<bumpable>{kind}, block_x, block_y, settings);
}

// Needs no player in the scene. Hits made in a loop come bump_steps apart, so 25 of them take 200
// steps.
void hit(scene& s, bumpable& block) {
    block.bump();
    s.step(bump_steps);
}

void jump(scene& s) {
    s.step(2);
    s.press(keys::jump, 20);
    s.step(30);
}

TEST(item_blocks, a_jump_from_below_gets_one_coin_and_leaves_an_empty_block) {
    for (kind_id kind : {kind::block, kind::block_hidden, kind::block_spiked, kind::block_winged}) {
        SCOPED_TRACE(kind.name());
        scene s = on_flat_ground();
        s.place(kind, block_x, block_y);
        s.place_player(200, standing_y);
        jump(s);
        // The second jump shows that the block is spent: another coin would bring the count to 2.
        jump(s);
        EXPECT_EQ(s.shared().coins, 1);
        EXPECT_EQ(s.shared().score, 100);
        // Whichever kind was placed, the spent block must be found as kind::block, back in its
        // starting row.
        EXPECT_EQ(s.the(kind::block).sprite(), spr_qblock_empty);
        EXPECT_EQ(s.the(kind::block).y, block_y);
        // bottom() is the last pixel row he fills, so feet on the ground read ground_y - 1.
        EXPECT_EQ(s.player().bottom(), ground_y - 1);
    }
}

TEST(item_blocks, every_item_constant_comes_out_as_its_item) {
    for (int constant = item::beanstalk; constant <= form_count; ++constant) {
        SCOPED_TRACE(constant);
        scene s = on_flat_ground();
        hit(s, place_block(s, kind::block, {{"sprout", double(constant)}}));
        const sprite_id picture = constant_get_sprite(constant);
        // A constant without a picture must give no sprout at all; the bool turns into an expected
        // count of 0 or 1.
        EXPECT_EQ(s.count(kind::powerupsprout), bool{picture});
        if (!picture) continue;

        s.step(sprout_steps);
        int found = 0;
        for (kind_id kind : {kind_id{kind::powerupparent}, kind_id{kind::holdparent}, kind::hatch, kind::threeupmoon,
                             kind::beanstalk}) {
            // The comparison adds 1 for a match. Demanding a y above the block's shows that the
            // item has really risen out of it.
            for (instance& each : s.manager().all(kind)) found += each.sprite() == picture && each.y < block_y;
        }
        EXPECT_GE(found, 1);
        EXPECT_EQ(s.count(kind::powerupsprout), 0);
    }
}

TEST(item_blocks, a_small_player_gets_a_mushroom_for_any_form_but_prizes_stay) {
    scene s = on_flat_ground();
    s.shared().powerup = form::small;
    // One entry for each 16 pixel cell, from the left: a coin, form 2 and a star. The small player
    // gets a mushroom in place of form 2, while the star stays a star.
    s.place(kind::block_triple_hidden, block_x, block_y, {{"sprout", std::vector<double>{-1, 2, item::star}}});
    s.place_player(200, standing_y);
    jump(s);
    s.step(10);
    EXPECT_EQ(s.shared().coins, 1);
    EXPECT_EQ(s.the(kind::mushroom).xstart, block_x + 16);
    EXPECT_EQ(s.the(kind::star).xstart, block_x + 32);
}

TEST(item_blocks, a_falling_player_does_not_find_a_hidden_one) {
    scene s = on_flat_ground();
    s.place(kind::block_hidden, block_x, block_y);
    s.place_player(200, 180);
    s.step(60);
    EXPECT_EQ(s.player().bottom(), ground_y - 1);
    EXPECT_EQ(s.count(kind::block), 0);
}

TEST(multicoin_blocks, the_hit_after_their_time_is_the_last) {
    // The first three hits give a coin each. The first hit after the wait gives the last prize, a
    // fourth coin or a sprout, and the one after it must give nothing.
    for (auto [kind, coins, sprouts] :
         {std::tuple{kind::block_multicoin, 4, 0}, {kind::block_multicoin_shroom, 3, 1}}) {
        scene s = on_flat_ground();
        bumpable& block = place_block(s, kind);
        s.step(300);  // the time has not begun
        for (int i = 0; i < 3; ++i) hit(s, block);
        s.step(200);
        for (int i = 0; i < 2; ++i) hit(s, block);
        EXPECT_EQ(s.shared().coins, coins);
        EXPECT_EQ(s.count(kind::powerupsprout), sprouts);
        EXPECT_FALSE(block.idle());
    }
}

TEST(large_blocks, give_their_prizes_once_even_to_a_small_player) {
    for (auto [kind, prize, count] : {std::tuple{kind::largeblock_hammer, kind::hammersuit, 1},
                                      {kind::largeblock_fesker, kind::feskersuit, 1},
                                      {kind::largeblock_frog, kind::frogsuit, 1},
                                      {kind::largeblock_1ups, kind::oneup, 3}}) {
        scene s = on_flat_ground();
        s.shared().powerup = form::small;
        bumpable& block = place_block(s, kind);
        // Far more hits than there are prizes, so the exact count also proves that the later ones
        // add nothing.
        for (int i = 0; i < 25; ++i) hit(s, block);
        EXPECT_EQ(s.count(prize), count) << kind.name();
    }
}

TEST(roulette_block, gives_what_it_showed_when_hit) {
    for (auto [picture, prize] : {std::pair{0, 1}, {23, 24}, {24, -10}, {31, -17}, {32, -18}, {33, -21}, {35, -19}}) {
        scene s = on_flat_ground();
        s.shared().powerup = form::small;
        bumpable& block = place_block(s, kind::block_view);
        // Each picture lasts 16 steps, and the hit comes late in its turn: picture 23 is struck
        // after 23 * 16 + 15 = 383 steps.
        s.step(picture * 16 + 15);
        hit(s, block);
        EXPECT_EQ(sprite_get_constant(s.the(kind::powerupsprout).sprite()), prize);
    }
}

TEST(messageblock, shows_its_text_and_rests_before_it_can_be_hit_again) {
    scene s = on_flat_ground();
    bumpable& block = place_block(s, kind::messageblock, {{"varmsg", "Mind the gap."}});
    hit(s, block);
    EXPECT_EQ(s.the(kind::messagebox).varmsg, "Mind the gap.");
    EXPECT_FALSE(block.idle());
    // The condition presses jump each time it is checked, so the wait both answers the message and
    // watches for the block to be ready.
    EXPECT_TRUE(s.step_until([&] {
        s.press(keys::jump);
        return block.idle();
    }));
}

TEST(spiked_block, hurts_a_jump_into_its_spikes_and_keeps_its_coin) {
    scene s = on_flat_ground();
    s.place(kind::block_spiked, block_x, block_y);
    s.place_player(200, standing_y);
    // With the 2 steps that jump() takes first, the key goes down after step 118, when the spikes
    // point downward.
    s.step(116);
    jump(s);
    EXPECT_EQ(s.shared().powerup, form::small);
    EXPECT_EQ(s.shared().coins, 0);
}

TEST(spiked_block, throws_off_whoever_stands_on_it_when_it_turns) {
    scene s = on_flat_ground();
    s.place(kind::block_spiked, block_x, block_y);
    s.step(120);
    s.place_player(200, block_y - 32);
    // He is still standing there 215 steps after the block was placed; the turn must come within
    // the next 8.
    s.step(95);
    EXPECT_EQ(s.player().bottom(), block_y - 1);
    s.step(8);
    EXPECT_LT(s.player().bottom(), block_y - 12);
    EXPECT_GT(s.player().x, 204);
    EXPECT_EQ(s.shared().powerup, form::big);
}

TEST(winged_block, carries_a_rider_round_its_circle) {
    scene s = on_flat_ground();
    s.place(kind::clockwise, block_x, 120);
    const instance& block = s.place(kind::block_winged, block_x, 120);
    s.place_player(200, 120 - 32);
    for (int i = 0; i < 402; ++i) {
        s.step();
        // ASSERT ends the test at the first step that parts them, and the step number is printed.
        ASSERT_EQ(s.player().bottom(), block.top() - 1) << i;
    }
    EXPECT_NEAR(s.player().x, 200, 2);
}

}  // namespace
}  // namespace game
