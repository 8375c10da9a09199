/*
 * Plays out fights with the bosses, from the door that shuts behind the player to the prize and
 * the way back to the map. A boss is placed, woken with start_fight() and then hit by calling
 * killed(), which takes one of its three hitpoints, or by a real explosion. Between hits it reels
 * and cannot be hit, so the tests wait or step on before the next one. Rhythms are measured with
 * steps_until and compared with exact numbers.
 */
#include "enemies/bosses/bossparent.h"
#include "enemies/bosses/magic.h"
#include "support/scene.h"

#include "names/rooms.h"
#include "names/sounds.h"

namespace game {
namespace {

/// Puts a boss of that height on the ground and wakes it; the fight starts with the next step.
bossparent& awake(scene& s, kind_id kind, double x, int height) {
    // The cast is not checked, so the kind must be one whose instances derive from bossparent.
    auto& boss = static_cast<bossparent&>(s.place(kind, x, ground_y - height));
    boss.start_fight();
    return boss;
}

template <class Condition>
int steps_until(scene& s, Condition done) {
    const auto start = s.here().step_number();
    // After 1000 steps without success the result is -1, which no expected count can equal, so a
    // wait that never ends fails the comparison and does not hang.
    return s.step_until(done, 1000) ? static_cast<int>(s.here().step_number() - start) : -1;
}

// The grace is set after placing, so that contact and magic do not harm him while the test looks
// at the boss alone.
void place_safe_player(scene& s, double x) { s.place_player(x, standing_y).invincible = protection::grace; }

TEST(boss_door, shuts_behind_the_player_frames_the_arena_and_wakes_a_boss_out_of_view) {
    scene s = on_flat_ground();
    auto& door = s.place(kind::bossdoor, 400, ground_y - 64);
    auto& boss = static_cast<bossparent&>(s.place(kind::kattuk, 1000, ground_y - 40));
    // At 426 he is still in the doorway and the door stays open; one pixel further, at 427, it
    // shuts.
    s.place_player(426, standing_y);
    s.step(10);
    EXPECT_FALSE(door.visible);

    s.player().x = 427;
    s.step();
    EXPECT_TRUE(door.visible);
    // The boss at 1000 is far out of view, so it is the door that wakes it; it can be hit 61 steps
    // later.
    EXPECT_EQ(steps_until(s, [&] { return boss.vulnerable(); }), 61);
    EXPECT_EQ(s.manager().levelmusic, 7);

    s.press(keys::left, 60);
    // The view is held 8 pixels to the left of the door, and 60 steps of walking left do not take
    // him back through it.
    EXPECT_EQ(s.here().view().x, 392);
    EXPECT_GT(s.player().left(), door.right());
}

TEST(boss, takes_a_hit_only_while_it_fights_and_brings_the_prize_after_the_third) {
    scene s = on_flat_ground();
    auto& prize = s.place(kind::endboss, 20, ground_y - 16);
    const handle boss{awake(s, kind::dorvik, 300, 32)};
    // The time left and a checkpoint are set here so that the end of the room can be seen to use
    // up both: 7 units of time at 100 points make the 700 checked last.
    s.shared().timer = 7;
    s.shared().checkpoint = 101;
    s.step(2);

    for (const int left : {2, 1}) {
        s.place(kind::explosion, boss->x - 8, boss->y + 8);
        EXPECT_EQ(steps_until(s, [&] { return boss->hurt(); }), 1);
        // The 160 steps of reeling must be over before the next explosion, or it would have no
        // effect.
        EXPECT_EQ(steps_until(s, [&] { return !boss->hurt(); }), 160);
        EXPECT_EQ(boss->hitpoints, left);
    }
    // Magic that is still in the air must go together with the boss.
    s.place(kind::magiccircle, 100, 200);
    boss->killed();
    EXPECT_FALSE(boss);
    EXPECT_EQ(s.count(kind::magiccircle), 0);
    EXPECT_EQ(steps_until(s, [&] { return prize.visible; }), 60);

    s.place_player(28, standing_y);
    s.step();
    EXPECT_TRUE(s.player().disablecontrols);
    EXPECT_EQ(s.shared().clear, room_result::cleared);
    EXPECT_EQ(s.shared().checkpoint, no_instance);
    const int score = s.shared().score;
    // The wait includes the time that is counted off into the score before the map opens.
    EXPECT_EQ(steps_until(s, [&] { return s.in_room(rm_worldmap); }), 350 + 3 * 4);
    EXPECT_EQ(s.shared().score - score, 700);
}

TEST(boss, hurts_a_player_who_lands_on_it_while_it_reels) {
    scene s = on_flat_ground();
    auto& boss = awake(s, kind::kattuk, 200, 40);
    s.step();
    // The hit puts it into its reeling state and leaves 2 hitpoints. The player who then falls on
    // it loses his form, and the hitpoints stay at 2, so landing is no attack.
    boss.killed();
    s.place_player(boss.x, boss.y - 40);
    s.step(30);
    EXPECT_EQ(boss.hitpoints, 2);
    EXPECT_EQ(s.shared().powerup, form::small);
}

TEST(siblings, each_casts_its_own_magic_in_its_own_rhythm) {
    struct caster {
        kind_id kind, magic;
        int first, every, volley;
    };
    // A spell is heard this many steps after its wind-up begins. Dorvik begins at 100 and is heard
    // at about 120, praskel begins at 5 and is heard at about 25.
    constexpr int casting_steps = 20;
    for (const auto& [kind, magic, first, every, volley] : {
             caster{kind::dorvik, kind::magiccircle, 100, 200, 3},
             {kind::ysolka, kind::magicring, 5, 200, 1},
             {kind::sorvin, kind::magicball, 5, 200, 1},
             {kind::praskel, kind::magiccircle, 5, 80, 3},
         }) {
        SCOPED_TRACE(first + every);
        scene s = on_flat_ground();
        place_safe_player(s, 100);
        awake(s, kind, 300, 32);
        EXPECT_NEAR(steps_until(s, [&] { return s.heard(snd_magic); }), first + casting_steps, 1);
        s.step(10);
        EXPECT_EQ(s.count(magic), volley);
        // Ten steps of the period have already passed while the volley was counted: for praskel
        // that leaves 80 - 10 = 70.
        EXPECT_EQ(steps_until(s, [&] { return s.heard(snd_magic); }), every - 10);
    }
}

TEST(siblings, a_hit_during_the_wind_up_spoils_the_spell) {
    scene s = on_flat_ground();
    auto& boss = awake(s, kind::fubrin, 300, 32);
    // After 15 steps he has begun to cast but is not done, and the hit must cancel the spell for
    // good, not put it off within the 150 steps that follow.
    s.step(15);
    boss.killed();
    s.step(150);
    EXPECT_FALSE(s.heard(snd_magic));
}

TEST(siblings, sorvin_stays_on_his_ball_through_turns_and_hits_and_takes_it_along) {
    scene s = on_flat_ground();
    s.place_area(kind::solid, 0, 0, 16, ground_y);
    // The two walls close the arena, so that he has to turn again and again.
    s.place_area(kind::solid, 368, 0, 16, ground_y);
    place_safe_player(s, 30);
    auto& boss = awake(s, kind::sorvin, 300, 32);
    for (int hits = 0; hits < 3; ++hits) {
        // His bottom stays more than 16 pixels above the ground in each of the 400 steps, which is
        // possible only on top of the ball. The steps also let him recover before the next hit.
        for (int steps = 0; steps < 400; ++steps, s.step()) ASSERT_LT(boss.bottom(), ground_y - 16);
        boss.killed();
    }
    EXPECT_EQ(s.count(kind::sorvinball) + s.count(kind::magicball), 0);
}

TEST(pacing_bosses, carry_a_player_who_lands_on_them_and_neither_is_harmed) {
    for (const kind_id kind : {kind::nemmik, kind::tazzop}) {
        scene s = on_flat_ground();
        auto& boss = awake(s, kind, 200, 40);
        s.place_player(196, boss.y - 36);
        s.step(55);
        // The boss has walked more than 12 pixels to the left, so a player still within 8 pixels
        // of it was carried and did not just stay where he landed.
        EXPECT_LT(boss.x, 188);
        EXPECT_NEAR(s.player().x, boss.x, 8);
        // The 1 is added because the bottom is the last pixel inside the box; standing on the boss
        // puts it right above the top.
        EXPECT_NEAR(s.player().bottom() + 1, boss.top(), 1);
        EXPECT_EQ(boss.hitpoints, 3);
        EXPECT_EQ(s.shared().powerup, form::big);
    }
}

TEST(tazzop, a_fuse_runs_on_in_the_players_hands) {
    scene s = on_flat_ground();
    s.place(kind::tazzop_bomb, 192, ground_y - 16);
    s.place_player(200, standing_y - 16);
    s.step(149);
    s.press(keys::action);
    s.step(30);
    // Once picked up the bomb is a grassbomb, a different kind, so the time left has to be handed
    // from one to the other. After 149 steps on the ground and 30 in his hands only 20 remain.
    EXPECT_EQ(s.count(kind::grassbomb), 1);
    EXPECT_EQ(steps_until(s, [&] { return s.count(kind::explosion) > 0; }), 20);
}

TEST(tazzop, a_bomb_drops_straight_down_a_wall) {
    scene s = on_flat_ground();
    s.place_area(kind::solid, 240, 0, 16, ground_y);
    s.place(kind::tazzop_thrownbomb, 200, 200).hspeed = 4;
    ASSERT_TRUE(s.step_until([&] { return s.count(kind::tazzop_bomb) == 1; }));
    // The wall begins at 240, so a bomb whose right side is at 239 has fallen along it without
    // bouncing back or sinking in.
    EXPECT_NEAR(s.the(kind::tazzop_bomb).right(), 239, 1);
    EXPECT_EQ(s.the(kind::tazzop_bomb).bottom(), ground_y - 1);
}

TEST(hulgat, its_riders_stay_on_their_platforms_and_on_the_rim) {
    scene s = on_flat_ground();
    auto& wheel = s.place(kind::hulgat, 200, 220);
    // So many steps turn the wheel often enough for small errors in the riders' positions to add
    // up and show.
    s.step(4000);
    EXPECT_EQ(s.count(kind::hulgat_enemy), 4);
    for (instance& rider : s.manager().all(kind::hulgat_enemy)) {
        // The point 32 below a rider's origin must lie on a circle of radius 48 round the hub, and
        // 2 pixels further down there must be a platform.
        EXPECT_NEAR(distance({rider.x, rider.y + 32}, wheel.position()), 48, 1);
        EXPECT_TRUE(s.manager().meets(spot(rider.x, rider.y + 34), kind::hulgat_platform));
    }
}

TEST(vorrak, breaks_two_bricks_where_the_player_stood_and_only_an_attack_ends_in_lava) {
    scene s = on_flat_ground();
    s.place(kind::endboss, 20, ground_y - 16);
    const handle boss{awake(s, kind::vorrak, 304, 48)};
    for (int x = 96; x < 192; x += 16) s.place(kind::vorrakbrick, x, ground_y - 80);
    s.place(kind::lava, 288, ground_y - 16);
    place_safe_player(s, 149);
    ASSERT_TRUE(s.step_until([&] { return s.count(kind::vorrakfire) > 0; }));
    // He stands over lava here and has already breathed fire, yet he does not fall: before his
    // attack the lava must not end him. It is then removed, so that he can land later.
    EXPECT_FALSE(s.heard(snd_vorrakfall));
    s.manager().destroy_all(kind::lava);

    ASSERT_TRUE(s.step_until([&] { return s.heard(snd_thunder); }));
    // The player stood at 149, in the column from 144 to 159, and the boss comes down at its left
    // side. Two of the six bricks are gone.
    EXPECT_EQ(boss->x, 144);
    EXPECT_EQ(s.count(kind::vorrakbrick), 4);

    // He falls on to ground that holds, and attacks again.
    ASSERT_TRUE(s.step_until([&] { return boss->y == ground_y - 48 && boss->vspeed == 0; }));
    ASSERT_TRUE(s.step_until([&] { return boss->y == 16; }));
    // Put below him at the top of his second leap, so that this time he comes down into lava
    // during an attack.
    s.place(kind::lava, 136, 100);
    EXPECT_TRUE(s.step_until([&] { return s.heard(snd_vorrakfall); }));
    EXPECT_EQ(steps_until(s, [&] { return s.the(kind::endboss).visible; }), 60);
}

TEST(classic_vorrak, sends_fire_from_afar_only_at_a_player_between_xmin_and_himself) {
    for (const auto& [player_x, fires] : {std::pair{128, 0}, {129, 1}, {1000, 0}}) {
        // The limit itself is excluded: 128 equals xmin and draws no fire, 129 does, and at 1000
        // the player is behind him.
        SCOPED_TRACE(player_x);
        scene s = on_flat_ground();
        s.place_player(player_x, standing_y);
        s.place(kind::classicvorrak, 520, ground_y - 40, {{"xmin", 128.0}});
        s.step(20);
        EXPECT_EQ(s.count(kind::vorrakstatue_fire), fires);
    }
}

TEST(axe, cuts_the_bridge_leftwards_from_the_nearest_piece) {
    scene s = on_flat_ground();
    for (int x = 100; x < 196; x += 16) s.place(kind::bridge, x, 200);
    s.place(kind::axe, 148, ground_y - 16);
    s.place_player(156, standing_y);
    // One step for the touch and then 7 for each piece: after 22 steps three of the six are gone.
    s.step(1 + 3 * 7);
    EXPECT_EQ(s.count(kind::bridge), 3);
    s.step(100);
    EXPECT_EQ(s.count(kind::bridge), 2);
    // The pieces lie at 100, 116, 132, 148, 164 and 180. The cut starts at 148, under the axe, and
    // runs left to 100, so the leftmost piece that remains is at 164.
    EXPECT_EQ(s.manager().first_in(row(208, 0, 400), kind::bridge)->x, 164);
}

}  // namespace
}  // namespace game
