/*
 * Tests the enemies a player can stand on, from riding them to pulling them up and throwing them.
 * Most tests start with mount(), which sets him down on the enemy, and then press the action key
 * once to pull and again to throw. Pulling replaces the enemy by another object, so its handle
 * goes empty and the carried thing is looked up by its new kind. The platform under the player is
 * a solidtop of its own, which is why the number of those is counted.
 */
#include "enemies/protocols/enemyparent.h"
#include "support/scene.h"

namespace game {
namespace {

/// Places the enemy on the ground, and lets the player land on it.
handle<> mount(scene& s, kind_id kind, double x = 200) {
    // Placed at y = 0 first, so that bottom() gives the distance from origin to lowest row. If
    // that is 15, the enemy ends up at ground_y - 16. This way kinds of any height stand on the
    // ground.
    const handle ridden = s.place(kind, x, 0);
    ridden->y = ground_y - 1 - ridden->bottom();
    s.place_player(x - 1, ridden->y - 34);
    s.step(10);
    return ridden;
}

TEST(stand_on_enemies, carry_the_player_unhurt_through_walks_stops_and_hops) {
    for (const kind_id kind : {kind::quobbet, kind::quobbetbig_b, kind::tulvik, kind::tulvik_g, kind::bombguy,
                               kind::zimpet, kind::dobrisk, kind::krimbel, kind::zumbrel_green}) {
        scene s = on_flat_ground();
        const handle ridden = mount(s, kind, 300);
        SCOPED_TRACE(ridden->info().name);
        // Counted after mounting, so the enemy's own surface is included and must be gone as soon
        // as it is killed.
        const int surfaces = s.count(kind::solidtop);
        s.step(kind == kind::krimbel ? 60 : 400);
        EXPECT_EQ(s.shared().powerup, form::big);
        EXPECT_EQ(s.player().bottom(), ridden->top() - 1);
        EXPECT_NEAR(s.player().x, ridden->x, 8);

        ridden->as<enemy>()->killed();
        EXPECT_EQ(s.count(kind::solidtop), surfaces - 1);
    }
}

TEST(stand_on_enemies, are_pulled_up_and_thrown_at_others) {
    for (const auto& [kind, pull_steps] : {std::pair{kind::quobbet, 20}, {kind::quobbetbig, 90}}) {
        scene s = on_flat_ground();
        const handle ridden = mount(s, kind);
        // The sprite is kept now, because the handle is empty once the enemy is pulled up. The big
        // kind takes 90 steps instead of 20, and must still be there one step earlier.
        const sprite_id picture = ridden->sprite();
        s.press(keys::action);
        s.step(pull_steps - 1);
        EXPECT_TRUE(ridden);
        s.step();
        EXPECT_EQ(s.the(kind::vegenemy).sprite(), picture);

        s.step(20);
        const handle target = s.place(kind::quisbo, s.player().x + 26, ground_y - 16);
        s.press(keys::action);
        EXPECT_TRUE(s.step_until([&] { return !target; }, 20));
    }
}

TEST(bombguy, sits_over_the_players_head_and_explodes_where_it_lands) {
    scene s = on_flat_ground();
    mount(s, kind::bombguy);
    s.press(keys::action);
    s.step(60);
    EXPECT_EQ(s.the(kind::bombguyup).x, s.player().x);
    s.press(keys::action);
    ASSERT_TRUE(s.step_until([&] { return s.count(kind::bombguyup) == 0; }, 30));
    EXPECT_EQ(s.count(kind::explosion), 1);
}

TEST(quobbet, only_the_birch_turns_at_a_ledge) {
    for (const auto& [kind, stays] : {std::pair{kind::quobbet, false}, {kind::quobbet_b, true}}) {
        scene s = on_flat_ground();
        s.place_area(kind::solid, 160, 240, 48, 16);
        const handle stump = s.place(kind, 184, 224);
        s.step(200);
        // The floor's top is at 240, so 239 means that the stump still stands on it after 200
        // steps.
        EXPECT_EQ(stump->bottom() == 239, stays);
    }
}

TEST(redclemvar, lifts_the_player_and_turns_before_it_would_crush_him) {
    scene s = on_flat_ground();
    s.place_area(kind::climb, 192, 160, 16, 160);
    s.place_area(kind::solid, 160, 192, 80, 16);
    const handle lift = mount(s, kind::redclemvar);
    ASSERT_TRUE(s.step_until([&] { return lift->vspeed > 0; }, 120));
    // The underside of the solid is at 192 + 16 = 208. The lift must turn when his head gets
    // there, not its own.
    EXPECT_NEAR(s.player().top(), 208, 2);
    EXPECT_EQ(s.shared().powerup, form::big);
}

TEST(zumbrel_green, has_one_top_which_passes_down_when_the_head_is_pulled_off) {
    scene s = on_flat_ground();
    const int surfaces = s.count(kind::solidtop);
    for (int y = ground_y - 16; y >= ground_y - 48; y -= 16) s.place(kind::zumbrel_green, 200, y);
    s.place_player(199, ground_y - 82);
    s.step(10);
    EXPECT_EQ(s.count(kind::solidtop), surfaces + 1);
    s.press(keys::action);
    s.step(40);
    EXPECT_EQ(s.count(kind::zumbrel_green), 2);
    EXPECT_EQ(s.count(kind::solidtop), surfaces + 1);
    // Two segments are left and the upper one starts at ground_y - 32, so his lowest row is one
    // above that.
    EXPECT_EQ(s.player().bottom(), ground_y - 33);
}

TEST(flimmet, coughs_volleys_of_one_ember_or_two) {
    scene s = on_flat_ground();
    const handle thistle = s.place(kind::flimmet_green, 200, ground_y - 16);
    std::map<int, int> volleys;
    for (int volley = 0; volley < 60; ++volley) {
        ASSERT_TRUE(s.step_until([&] { return thistle->frame == 2; }));
        int embers = 0;
        // Frame 2 lasts as long as the volley. Each ember is removed when counted, so that another
        // one found 30 steps later is a new one.
        for (; thistle->frame == 2; s.step(30)) {
            s.the(kind::flimmetfire).destroy();
            ++embers;
        }
        ++volleys[embers];
    }
    EXPECT_EQ(volleys[1] + volleys[2], 60);
    // 15 in 60 is one volley in four with two embers. The choice varies, so 6 to 24 are accepted.
    EXPECT_NEAR(volleys[2], 15, 9);
}

}  // namespace
}  // namespace game
