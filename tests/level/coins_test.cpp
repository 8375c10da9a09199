/*
 * Checks how coins, bubbles, ice cubes and the coin chain give up what they hold, mostly by
 * placing them near the player or a shot and stepping on. The shared coins, score and lives tell
 * what was taken, and counts of each kind tell what is left. Many step counts sit right at a
 * limit, so one step more or less changes the result.
 */
#include "core/items/item_table.h"
#include "core/protocols/bumpable.h"
#include "level/kinds.h"
#include "support/scene.h"

namespace game {
namespace {

TEST(coins, are_taken_by_touch_or_by_a_bump_and_switch_coins_only_in_the_switch_time) {
    for (auto [kind, switched, taken] :
         {std::tuple{kind::coin, false, 2}, {kind::pcoin, false, 0}, {kind::pcoin, true, 2}}) {
        scene s = on_flat_ground();
        s.place(kind, 192, ground_y - 16);
        // This one lies right on top of the block at y 240, far from the player, so only the bump
        // below can take it. The other lies where he stands.
        s.place(kind, 96, 224);
        if (switched) s.manager().switchstart();
        s.place_player(200, standing_y);
        s.place(kind_of<bumpable>{kind::block_vombel}, 96, 240).bump();
        s.step(80);
        EXPECT_EQ(s.shared().coins, taken);
        EXPECT_EQ(s.shared().score, 100 * taken);
        EXPECT_EQ(s.count(kind), 2 - taken);
    }
}

TEST(multiveggiecoin, is_out_of_reach_while_it_rises_and_fades_if_left) {
    scene s = on_flat_ground();
    s.place_player(200, standing_y);
    s.place(kind::multiveggiecoin, 192, ground_y - 16);
    // The sideways speed carries this one out of his reach. The first stays on him and is taken
    // once it may be.
    s.place(kind::multiveggiecoin, 192, ground_y - 16, {{"hspeed", 1.5}});
    s.step(20);
    EXPECT_EQ(s.shared().coins, 0);
    // 179 steps in all: one coin is taken and the other has come to rest. Step 180 removes the one
    // that was left.
    s.step(159);
    EXPECT_EQ(s.shared().coins, 1);
    EXPECT_EQ(s.the(kind::multiveggiecoin).speed(), 0);
    s.step();
    EXPECT_EQ(s.count(kind::multiveggiecoin), 0);
}

TEST(acecoin, the_fifth_gives_a_life_and_those_taken_stay_away_after_a_death) {
    std::vector<placement> coins;
    // Six coins lie on the player and the seventh out of reach at x 300. They are given to the
    // room itself, so that a restart would bring them back. Six taken make 600 points but one
    // life, and after the restart only the seventh returns.
    for (int i = 0; i < 7; ++i) coins.push_back({.kind = kind::acecoin, .x = i < 6 ? 192.0 : 300.0, .y = 290});
    scene s = on_flat_ground(coins);
    const int lives = s.shared().lives;
    s.place_player(200, standing_y);
    s.step(10);
    EXPECT_EQ(s.shared().lives, lives + 1);
    EXPECT_EQ(s.shared().score, 600);

    s.here().restart_room();
    s.step();
    EXPECT_EQ(s.count(kind::acecoin), 1);
}

TEST(bubbles, drift_to_the_player_and_leave_their_content) {
    const std::tuple<kind_id, std::vector<setting>, kind_id> cases[] = {
        {kind::bubble_coin, {}, kind::coin},
        {kind::bubble_item, {{"item", 2.0}}, kind::fireflower},
        {kind::bubble_item, {{"item", 4.0}}, kind::leaf},
    };
    for (const auto& [kind, settings, content] : cases) {
        scene s = on_flat_ground();
        s.place_player(200, standing_y);
        const handle bubble = s.place(kind, 100, 200, settings);
        ASSERT_TRUE(s.step_until([&] { return !bubble; }));
        // The bubble started at x 100, so content between 168 and 192 shows that it drifted to the
        // player at 200 before it burst.
        EXPECT_NEAR(s.the(content).x, 180, 12) << content.name();
    }
}

TEST(bubbles, wait_outside_the_view_and_an_empty_one_just_pops) {
    scene s = on_flat_ground();
    const handle far = s.place(kind::bubble_coin, 700, 200);
    const handle empty = s.place(kind::bubble_item, 100, ground_y - 16);
    s.step(30);
    EXPECT_EQ(far->position(), (point{700, 200}));
    EXPECT_FALSE(empty);
}

TEST(ice_cubes, a_fireball_melts_one_and_a_pyre_ball_all_in_its_way) {
    for (auto [shot, melted] : {std::pair{kind::teamfireball, 1}, {kind::pyreball, 2}, {kind::iceball, 0}}) {
        scene s = on_flat_ground();
        for (int x : {160, 208}) s.place(kind::icecoin, x, ground_y - 16);
        // At 3 pixels a step the shot could cover 90 pixels in 30 steps and pass both cubes. A
        // fireball that melts one has therefore been used up, not run out of time.
        s.place(shot, 140, ground_y - 12, {{"hspeed", 3.0}});
        s.step(30);
        EXPECT_EQ(s.count(kind::coin), melted) << shot.name();
        // The cubes also count as slippery, so each one melted lowers this number.
        EXPECT_EQ(s.count(kind::slippery), 2 - melted);
    }
}

TEST(ice_cubes, a_frozen_plant_thaws_alive) {
    scene s = on_flat_ground();
    s.place(kind::icegubbick, 160, ground_y - 16);
    s.place(kind::fireball, 140, ground_y - 12, {{"hspeed", 3.0}});
    s.step(10);
    EXPECT_EQ(s.the(kind::gubbick).x, 160);
}

TEST(coinchain, follows_the_arrows_lays_each_cell_once_and_ends_before_a_wall) {
    scene s = on_flat_ground();
    s.place(kind::solid, 144, 208);
    s.place(kind_of<bumpable>{kind::block_coinchain}, 192, 240).bump();
    s.step(8 + 20);
    s.press(keys::right, 16);  // turns in the second cell above the block
    s.press(keys::left);       // and back again one cell later
    ASSERT_TRUE(s.step_until([&] { return s.count(kind::coinchain) == 0; }, 80));

    std::vector<point> trail;
    for (instance& coin : s.manager().all(kind::coin)) trail.push_back(coin.position());
    // The chain rises from the block to (192, 208), turns right to 208 and then left. It crosses
    // 192 again without a second coin, goes on to 176 and 160, and ends before the wall at 144.
    EXPECT_EQ(trail, (std::vector<point>{{192, 224}, {192, 208}, {208, 208}, {176, 208}, {160, 208}}));
}

TEST(coinchain, lays_bricks_during_the_switch_time_for_at_most_32_cells) {
    scene s = on_flat_ground();
    s.manager().switchstart();
    s.place(kind::coinchain, 32, 240);
    // Far more steps than 32 cells need, so the chain ends by its limit and not for lack of time.
    s.press(keys::right, 600);
    EXPECT_EQ(s.count(kind::brick), 32);
}

}  // namespace
}  // namespace game
