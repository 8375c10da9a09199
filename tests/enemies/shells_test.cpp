/*
 * Tests what is left of enemies: shells that are kicked, carried or sliding, the shower of
 * corpses, and frozen enemies. A shell stays the same object when kicked, but turns into another
 * kind while held, and a frozen enemy does so when it is pulled up. Tests that cross such a change
 * therefore look the object up by kind, while the others keep a handle. Ice blocks are made
 * through freeze(), which dresses the block as its victim first.
 */
#include "names/sprites/enemies/shells.h"

#include "enemies/protocols/enemyparent.h"
#include "enemies/remains/enemy_multidead.h"
#include "support/scene.h"

#include "names/sounds.h"
#include "names/sprites/enemies/frozen.h"
#include "names/sprites/enemies/mekkars.h"
#include "names/sprites/enemies/pull_ups.h"

namespace game {
namespace {

constexpr kind_of<enemy> shell{kind::shell};
constexpr int lying_y = ground_y - 16;

TEST(shell, is_kicked_away_then_hurts_on_its_way_back) {
    scene s = on_flat_ground();
    s.place_area(kind::solid, 260, ground_y - 32, 16, 32);
    const handle kicked = s.place(shell, 150, lying_y);
    s.place_player(120, standing_y);
    s.hold(keys::right);
    ASSERT_TRUE(s.step_until([&] { return kicked->hspeed != 0; }));
    // Letting go here keeps the player in the shell's path, so it can hit him when it returns from
    // the wall.
    s.release(keys::right);
    EXPECT_EQ(kicked->hspeed, 3);

    ASSERT_TRUE(s.step_until([&] { return kicked->hspeed < 0; }));
    // The shell bumps the wall with the same blockbumper that knocks out enemies up to heavy
    // armour. Its own hardness is none, so it would be a victim if it were not spared.
    EXPECT_EQ(s.count(kind::blockbumper), 1);
    EXPECT_EQ(s.player().invincible, protection::none);
    EXPECT_TRUE(s.step_until([&] { return s.player().invincible == protection::grace; }, 60));
    ASSERT_TRUE(kicked) << "its own knock against the wall must not turn it over";
    EXPECT_EQ(kicked->hardness, armour::none);
}

TEST(shell, is_picked_up_with_the_action_key_and_slides_off_when_let_go) {
    scene s = on_flat_ground();
    s.place(shell, 150, lying_y).set_sprite(spr_shell_kesmo);
    s.place_player(120, standing_y);
    // The action key is down before he reaches the shell, which makes him pick it up and not kick
    // it.
    s.hold(keys::action);
    s.hold(keys::right);
    ASSERT_TRUE(s.step_until([&] { return s.count(kind::shell_held) == 1; }));
    s.release(keys::right);
    s.step(30);
    EXPECT_EQ(s.player().holding, hands::holding);

    s.release(keys::action);
    s.step(20);
    EXPECT_EQ(s.player().holding, hands::empty);
    EXPECT_EQ(s.player().invincible, protection::none);
    // Looked up anew, since the shell was another object while held. A plain shell slides with no
    // armour, as seen above, so shotproof shows that the kesmo look came through the carrying.
    EXPECT_EQ(s.the(shell).hspeed, 3);
    EXPECT_EQ(s.the(shell).hardness, armour::shotproof);
}

TEST(shell, kills_in_a_chain_and_dies_only_against_another_sliding_one) {
    scene s = on_flat_ground();
    const handle sliding = s.place(shell, 20, lying_y);
    sliding->hspeed = 3;
    s.place(kind::trundel, 100, lying_y);
    s.place(shell, 160, lying_y);
    // 55 steps at 3 pixels take it from 20 to about 185, past the trundel and the resting shell.
    // The second victim of the chain is worth 200, and the slider is the only enemy left.
    s.step(55);
    ASSERT_TRUE(sliding);
    EXPECT_EQ(s.count(kind::enemyparent), 1);
    EXPECT_EQ(s.shared().score, 100 + 200);

    // Now both slide, closing in at 6 pixels a step, and both must go.
    s.place(shell, 300, lying_y).hspeed = -3;
    s.step(30);
    EXPECT_EQ(s.count(shell), 0);
}

TEST(enemy_multidead, sheds_a_corpse_every_eight_steps) {
    scene s = on_flat_ground();
    s.place(kind::enemy_multidead, 100, 200).killsprite = spr_shell;
    // Corpses fall at steps 8, 16, 24 and 32, so there are three after 31 steps. The fourth ends
    // the shower.
    s.step(31);
    EXPECT_EQ(s.count(kind::enemy_dead), 3);
    s.step();
    EXPECT_EQ(s.count(kind::enemy_dead), 4);
    EXPECT_EQ(s.count(kind::enemy_multidead), 0);
    EXPECT_EQ(s.the(kind::enemy_dead).sprite(), spr_shell);
}

instance& freeze(scene& s, sprite_id victim, double x, double y) {
    instance& ice = s.place(kind::enemy_frozen, x, y);
    // The sprite has to be set before encase(), which chooses the block to fit it and replaces it.
    ice.set_sprite(victim);
    ice.as<ice_block>()->encase();
    return ice;
}

TEST(enemy_frozen, fits_its_victim_rests_on_the_ground_and_thaws_without_a_trace) {
    for (const auto& [victim, block] : {std::pair{spr_shell, spr_frozenenemy},
                                        {spr_hammermekkar, spr_frozenenemy_tall},
                                        {spr_flyingmekkar_platform, spr_frozenenemy_wide},
                                        {spr_quobbetbig, spr_frozenenemy_big}}) {
        scene s = on_flat_ground();
        // Counted before freezing, so that the block's own surface has to be gone after the thaw.
        // The thaw comes at step 500 exactly.
        const int surfaces = s.count(kind::solidtop);
        const handle ice = freeze(s, victim, 100, ground_y - 24);
        s.step(499);
        ASSERT_TRUE(ice);
        EXPECT_EQ(ice->sprite(), block);
        EXPECT_EQ(ice->bottom(), ground_y - 1);
        s.step();
        EXPECT_EQ(s.count(kind::shard), 4);
        EXPECT_EQ(s.count(kind::solidtop), surfaces);
    }
}

TEST(enemy_frozen, thaws_unheard_and_unseen_beyond_the_view) {
    scene s = on_flat_ground();
    s.place_player(100, standing_y);
    const handle ice = freeze(s, spr_shell, 700, ground_y - 16);
    s.step(500);
    EXPECT_FALSE(ice);
    EXPECT_EQ(s.count(kind::shard), 0);
    EXPECT_FALSE(s.heard(snd_shatter));
}

TEST(enemy_frozen, is_pulled_up_and_shatters_where_it_is_thrown) {
    scene s = on_flat_ground();
    freeze(s, spr_shell, 100, lying_y);
    s.place_player(108, lying_y - 40);
    s.step(30);
    EXPECT_TRUE(s.player().isslip);
    s.press(keys::action);
    s.step(25);
    ASSERT_EQ(s.count(kind::frozenenemy_pickup), 1);
    // The picture is a list of different draw commands, so get_if skips those that are not sprites
    // before the name is compared.
    const auto drawn = std::ranges::find_if(s.here().picture().commands, [](const draw_command& each) {
        const auto* command = std::get_if<sprite_command>(&each);
        return command && sprite_id{command->sprite->name} == spr_frozenenemy;
    });
    ASSERT_NE(drawn, s.here().picture().commands.end());
    EXPECT_EQ(std::get<sprite_command>(*drawn).how.yscale, -1) << "it hangs upside down over his head";
    s.step(30);

    s.press(keys::action);
    ASSERT_TRUE(s.step_until([&] { return s.count(kind::frozenenemy_pickup) == 0; }, 40));
    EXPECT_TRUE(s.heard(snd_shatter));
}

}  // namespace
}  // namespace game
