/*
 * Checks how the player is hurt and protected, what he throws, and how teams and chained hits
 * count. Most tests put him on flat ground, where he starts as form::big with 5 lives, so an
 * unchanged form shows that nothing hit him. The team tests hand the scene a service that reports
 * a chosen team and records the kinds the game sends. That service is created through the options
 * when the scene is built, and sent_by reads its record back through the scene's manager.
 */
#include "core/items/item_table.h"
#include "core/player/powers.h"
#include "level/kinds.h"
#include "support/scene.h"

#include "names/sounds.h"

namespace game {
namespace {

/// A service that has the player in a team, and notes what the game sends.
struct team_service final : online_service {
    explicit team_service(int number) : team(number) {}
    int online_team_current() const override { return team; }
    // Notes the kind instead of keeping the instance, which may be gone by the time a test looks.
    void online_sync_once(const instance& copied) override { sent.push_back(copied.own_kind()); }

    int team;
    std::vector<kind_id> sent;
};

harness_options in_team(int team) {
    // The lambda runs after this function has returned, so it holds its own copy of the number.
    return {.connect = [team](host&) { return std::make_unique<team_service>(team); }};
}

// The cast is valid only for a scene built with in_team, since any other service is not a
// team_service.
const std::vector<kind_id>& sent_by(scene& s) { return static_cast<team_service&>(s.manager().online()).sent; }

TEST(player, loses_a_form_per_hit_with_two_seconds_of_grace_between) {
    scene s = on_flat_ground();
    s.shared().powerup = form::hammer;
    s.shared().reserveitem = item::of(form::ice);
    s.place_player(100, standing_y).takehit();
    EXPECT_EQ(s.shared().powerup, form::big);
    // The reserve item stays put on the way from hammer to big. It drops with the next hit, which
    // makes him small.
    EXPECT_EQ(s.count(kind::reserveitem), 0);

    int faint_steps = 0;
    for (int steps = 0; steps < 119; ++steps) {
        s.step();
        // A hit in each of the 119 steps must neither cost a form nor start the grace again, or
        // the hit after step 120 would fail.
        s.player().takehit();
        faint_steps += s.player().alpha < 1;
    }
    EXPECT_EQ(s.shared().powerup, form::big);
    EXPECT_EQ(faint_steps, 60);

    s.step();
    s.player().takehit();
    EXPECT_EQ(s.shared().powerup, form::small);
    EXPECT_EQ(s.count(kind::reserveitem), 1);

    s.step(125);
    EXPECT_EQ(s.player().alpha, 1);
    s.player().takehit();
    EXPECT_EQ(s.shared().lives, 4);
}

TEST(player, keeps_a_stars_protection_when_an_earlier_grace_runs_out) {
    scene s = on_flat_ground();
    s.place_player(100, standing_y).startgrace();
    s.step(60);
    s.place(kind::block_spiked, 92, ground_y);  // it stings before the star has had its step
    s.place(kind::invincibility, 100, standing_y);
    // The grace ends at step 120, 60 steps after the star came. The other 20 steps on the spikes
    // are survived by the star's protection alone.
    s.step(80);
    EXPECT_EQ(s.shared().powerup, form::big);
}

TEST(player, throws_his_forms_shot_up_to_its_limit) {
    struct example {
        form shape;
        kind_id shot;
        int limit;
    };
    for (const auto& [shape, shot, limit] : {
             example{form::fire, kind::teamfireball, 2},
             {form::hammer, kind::hammer, 2},
             {form::bomb, kind::minibomb, 1},
             {form::ice, kind::iceball, 1},
             {form::penguin, kind::iceball, 1},
             {form::superball, kind::superball, 2},
             {form::ninja, kind::shuriken, 2},
             {form::boomerang, kind::boomerang_b, 2},
             {form::pyre, kind::pyreball, 2},
             {form::leaf, kind::spinner, 1},
             {form::rock, kind::rockroller, 1},
             {form::karate, kind::karateattack, 1},
         }) {
        SCOPED_TRACE(shot.name());
        scene s = on_flat_ground();
        s.shared().powerup = shape;
        s.place_player(100, standing_y);
        // Three presses exceed the highest limit in the table, so the last one must be refused for
        // all these forms.
        for (int presses = 0; presses < 3; ++presses) {
            s.press(keys::action);
            s.step();
        }
        EXPECT_EQ(s.count(shot), limit);
    }
}

TEST(player, throws_once_each_way_in_a_spin_jump) {
    scene s = on_flat_ground({}, in_team(1));
    s.shared().powerup = form::fire;
    s.place_player(200, standing_y);
    s.hold(keys::up);
    s.press(keys::jump, 11);
    EXPECT_EQ(s.the(kind::fireball).hspeed, 3);
    // With the first ball gone, the next lookup can only find the one thrown the other way.
    s.the(kind::fireball).destroy();
    s.step(10);
    EXPECT_EQ(s.the(kind::fireball).hspeed, -3);
    EXPECT_EQ(sent_by(s), (std::vector{kind::fireball, kind::fireball}));
}

TEST(player, is_hit_only_by_the_other_teams_fire_and_tells_the_partner_once) {
    struct example {
        int team;
        kind_id ball, marker;
    };
    for (const auto& [team, ball, marker] : {
             example{1, kind::teamfireball, kind::dane},
             {1, kind::fireball, {}},
             {2, kind::fireball, kind::dano},
             {2, kind::teamfireball, {}},
             {0, kind::fireball, kind::dano},
         }) {
        SCOPED_TRACE(std::to_string(team) + ball.name());
        scene s = on_flat_ground({}, in_team(team));
        s.place_player(100, standing_y);
        s.place(ball, 100, standing_y + 16);
        s.step(5);
        EXPECT_EQ(s.shared().powerup, marker ? form::small : form::big);
        // The ball overlaps him for up to five steps, yet the record must hold exactly one marker.
        EXPECT_EQ(sent_by(s), marker ? std::vector{marker} : std::vector<kind_id>{});
    }
}

TEST(player, goes_to_his_teams_start_and_keeps_the_count_only_in_the_match_level) {
    struct example {
        bool match;
        int team;
        point start;
    };
    for (const auto& [match, team, start] :
         {example{true, 1, {96, 100}}, {true, 2, {1270, -100}}, {true, 0, {1270, -100}}, {false, 1, {40, 50}}}) {
        scene s{in_team(team)};
        // The shared values come before the stage, because entering it decides whether danoa stays
        // at 3 or returns to 0.
        s.shared().dunmo = mount::none;
        s.shared().danoa = 3;
        s.enter_stage({.size = {2000, 400},
                       .match = match,
                       .placements = {{.kind = kind::levelmanager}, {.kind = kind::tovan, .x = 40, .y = 50}}});
        EXPECT_EQ(s.player().position(), start);
        EXPECT_EQ(s.shared().danoa, match ? 3 : 0);
    }
}

TEST(score_chain, climbs_to_extra_lives) {
    scene s = on_flat_ground();
    const tovan& victim = s.place_player(100, standing_y);
    score_chain chain;
    // Seven hits score 100 to 4000, together 8500, and the last two give a life each, from 5 to 7.
    // The second hit passes false, which silences its sound but still scores 200.
    for (int hits = 0; hits < 9; ++hits) chain.musicalscale(victim, hits != 1);
    EXPECT_EQ(s.shared().score, 100 + 200 + 400 + 800 + 1000 + 2000 + 4000);
    EXPECT_EQ(s.shared().lives, 7);
    EXPECT_FALSE(s.heard(snd_kick2));
    EXPECT_TRUE(s.heard(snd_kick3));
    s.step(61);
    EXPECT_EQ(s.count(kind::score), 0);
}

}  // namespace
}  // namespace game
