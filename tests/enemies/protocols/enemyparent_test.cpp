/*
 * Tests the behaviour that ordinary enemies share: how they answer landings and weapons, and how
 * they walk, fall and get knocked out. One plain walker stands in for them, and the tests
 * overwrite its stomp or hardness to get the case they want. The two table tests build a new scene
 * for every case, because an enemy that is beaten is gone from its scene. Handles are used where
 * the enemy may vanish, as an empty handle is how its end is noticed.
 */
#include "enemies/protocols/enemyparent.h"

#include "level/blocks/blockparent.h"
#include "support/scene.h"

#include "names/sounds.h"

namespace game {
namespace {

// The typed kind makes place() hand back an enemy, so that stomp, hardness and direct can be
// reached without a cast.
constexpr kind_of<enemy> walker{kind::trundel};

TEST(enemy, answers_a_landing_by_its_stomp) {
    enum outcome { stomped, crushed, bounces, hurts, nothing };
    struct example {
        landing stomp;
        bool spins;
        outcome result;
        int points;
    };
    // A spin changes the result in two ways: it crushes an ordinary enemy without points or a
    // bounce, and it turns the hurt from a spiky or unstompable one into a bounce that leaves the
    // enemy alive.
    for (const auto& [stomp, spins, result, points] : {
             example{landing::no_contact, false, nothing, 0},
             {landing::stomps, false, stomped, 100},
             {landing::stomps, true, crushed, 0},
             {landing::spiky, false, hurts, 0},
             {landing::spiky, true, bounces, 0},
             {landing::unstompable, false, hurts, 0},
             {landing::unstompable, true, bounces, 0},
             {landing::stomps_silently, true, stomped, 100},
             {landing::stands_on, true, crushed, 0},
             {landing::scores_itself, true, stomped, 0},
         }) {
        SCOPED_TRACE(std::to_string(static_cast<int>(stomp)) + (spins ? " with a spin" : ""));
        scene s = on_flat_ground();
        const handle foe = s.place(walker, 92, ground_y - 16);
        foe->stomp = stomp;
        // He falls from above, a little left of the enemy's centre. The state and the spin are set
        // by hand, so no jump has to be played, and 16 steps are enough for the fall and the
        // answer.
        tovan& hero = s.place_player(foe->bounds().centre_x() - 3, ground_y - 60);
        hero.state = stance::airborne;
        hero.stompstyle = spins;
        s.step(16);

        EXPECT_EQ(!foe, result == stomped || result == crushed);
        EXPECT_EQ(s.count(kind::stomped), result == stomped);
        EXPECT_EQ(hero.vspeed < 0, result == stomped || result == bounces);
        EXPECT_EQ(s.shared().powerup, result == hurts ? form::small : form::big);
        EXPECT_EQ(s.shared().score, points);
        // Only a plain stomp plays the kick. The silent and the self-scoring enemies are stomped
        // as well, but without this sound.
        EXPECT_EQ(s.heard(snd_kick), stomp == landing::stomps && !spins);
    }
}

TEST(enemy, answers_each_weapon_by_its_hardness) {
    struct example {
        kind_id weapon;
        armour beats_up_to;
    };
    for (const auto& [weapon, beats_up_to] : {
             example{kind::fireball, armour::none},
             {kind::superball, armour::none},
             {kind::shuriken, armour::none},
             {kind::hammer, armour::none},
             {kind::boomerang_b, armour::none},
             {kind::iceball, armour::shotproof},
             {kind::pyreball, armour::heavy},
             {kind::explosion, armour::heavy},
             {kind::blockbumper, armour::heavy},
         }) {
        for (const armour hardness :
             {armour::none, armour::shotproof, armour::heavy, armour::immune, armour::intangible}) {
            SCOPED_TRACE(weapon.name() + std::to_string(static_cast<int>(hardness)));
            scene s = on_flat_ground();
            const handle foe = s.place(walker, 200, ground_y - 16);
            foe->hardness = hardness;
            s.place(weapon, foe->bounds().centre_x() - 2, ground_y - 12).hspeed = 1;
            s.step();
            // The comparison relies on the order of the armour values. An iceball, for example,
            // beats none and shotproof, and leaves heavy, immune and intangible standing.
            EXPECT_EQ(!foe, hardness <= beats_up_to);
        }
    }
}

TEST(enemy, walks_toward_the_player_and_turns_at_walls_and_at_other_enemies) {
    scene s = on_flat_ground();
    s.place_player(300, standing_y);
    s.place_area(kind::solid, 240, ground_y - 16, 16, 16);
    const enemy& older = s.place(walker, 200, ground_y - 16);
    // Both start on the same spot, so they meet at once and must part in opposite directions. The
    // younger keeps heading for the player at 300 and reaches the wall at 240 first: 80 steps at
    // 0.5 are 40 pixels, enough to get there and turn.
    const enemy& younger = s.place(walker, 200, ground_y - 16);
    s.step(4);
    EXPECT_EQ(older.hspeed, -0.5);
    EXPECT_EQ(younger.hspeed, 0.5);
    s.step(80);
    EXPECT_EQ(younger.direct, -1);
    EXPECT_LT(younger.right(), 240);
}

TEST(enemy, follows_slopes_lands_from_any_height_and_is_gone_below_the_room) {
    scene s = on_flat_ground();
    s.place(kind::slope_gentle_down, 160, ground_y - 16);
    s.place(kind::slope_up, 144, ground_y - 16);
    const handle foe = s.place(walker, 210, ground_y - 16);
    s.step(2);
    // A vspeed of 1 or more would mean that the enemy left the slope and fell, instead of
    // following it down and up.
    for (int steps = 0; steps < 200; ++steps, s.step()) ASSERT_LT(foe->vspeed, 1) << foe->x;
    EXPECT_LT(foe->right(), 144);

    // The uneven stride of 0.35 gives many fractional heights, so the falls end at different
    // distances above the ground. Each must still finish on the last pixel row above it, since
    // bottom() counts that row as part of the enemy.
    for (double height = 30; height < 40; height += 0.35) {
        foe->move_to(300, ground_y - height);
        s.step(25);
        EXPECT_EQ(foe->bottom(), ground_y - 1) << height;
    }

    s.place_player(200, standing_y - 40);
    s.the(kind::solid).destroy();
    EXPECT_TRUE(s.step_until([&] { return !foe.exists(); }, 60));
}

TEST(enemy, is_knocked_out_by_a_block_that_is_bumped_under_it) {
    scene s = on_flat_ground();
    s.place(kind::block, 96, ground_y - 64);
    // The walker stands on the block, whose top is at ground_y - 64, and the player jumps up from
    // below. He touches only the block, so the knock has to pass through it.
    const handle foe = s.place(walker, 100, ground_y - 80);
    s.place_player(104, standing_y);
    s.press(keys::jump, 12);
    EXPECT_FALSE(foe);
    EXPECT_EQ(s.count(kind::enemy_dead), 1);
}

}  // namespace
}  // namespace game
