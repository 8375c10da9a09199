// The real server and two whole games.

#include "online/online_game.h"

#include "names/music.h"

namespace game {
namespace {

using namespace std::chrono_literals;

constexpr auto idle_time_out = 1500ms;

server::options with_matches_of(std::chrono::seconds length) {
    server::options chosen = test::test_server::quick();
    chosen.countdown = 1s;
    chosen.match_length = length;
    chosen.links.silence = idle_time_out;
    return chosen;
}

/// Red is the first to wait, and so in team 1.
struct duel {
    static constexpr int terrace_y = 192 - figure::height;
    static constexpr int grace_steps = 120;

    test::test_server server;
    online_game red{server}, blue{server};

    explicit duel(std::chrono::seconds match_length) : server(with_matches_of(match_length)) {}

    void step(int steps = 1) {
        for (; steps > 0; --steps) {
            for (online_game* game : {&red, &blue}) {
                // Walkers would hurt the players, and add to one machine's count.
                if (game->count(kind::levelmanager) > 0) game->manager().hiper = 40;
                game->step();
            }
        }
    }
    template <class Condition>
    [[nodiscard]] bool until(Condition holds) {
        return test::eventually([&] {
            step();
            return holds();
        });
    }
    [[nodiscard]] bool both_reach(room_id room) {
        return until([&] { return red.in_room(room) && blue.in_room(room); });
    }
    [[nodiscard]] bool both_count(int by_red, int by_blue) {
        const auto agrees = [&](scene& game) {
            return game.shared().danoa == by_red && game.shared().danoe == by_blue;
        };
        return until([&] { return agrees(red) && agrees(blue); });
    }

    void log_in() {
        red.fill_in(kind::name, "Red");
        red.tap(keys::enter);
        ASSERT_TRUE(until([&] { return red.shows("Players online: 1 / 2 Time Left: We're waiting"); }));
        blue.fill_in(kind::name, "Blue");
        blue.click_on(kind::login);
        ASSERT_TRUE(until([&] { return red.shows("Players online: 2 / 2 Time Left: 1s"); }));
        ASSERT_TRUE(both_reach(spr_clou));
    }

    /// Puts them a few paces apart on red's terrace, with the thrower on the left, and throws.
    void throw_at(online_game& target, online_game& thrower) {
        step(grace_steps);
        for (const auto& [game, x] : {std::pair{&thrower, 96}, {&target, 136}}) {
            game->player().move_to(x, terrace_y);
            game->player().halt();
            game->here().view().x = 0;
        }
        thrower.shared().powerup = form::fire;
        step(10);
        thrower.press(keys::action);
    }
};

TEST(match, counts_every_hit_once_on_both_machines_and_the_next_one_starts_afresh) {
    duel d{10s};
    auto &red = d.red, &blue = d.blue;
    ASSERT_NO_FATAL_FAILURE(d.log_in());
    EXPECT_EQ(red.player().x, 96);
    EXPECT_EQ(blue.player().x, 1270);
    EXPECT_FALSE(red.playing(snd_music_house));
    ASSERT_TRUE(d.until([&] {
        const instance& rival = red.the(kind::other_player);
        return rival.visible && rival.x == 1270 && rival.y == duel::terrace_y;
    })) << "he is seen, shoe or not";

    // Nobody throws from inside the shoe.
    red.hold(keys::up);
    red.tap(keys::jump);
    red.release(keys::up);
    red.the(kind::getshoe).destroy();

    // The shoe takes the first hit, and the third after that is his death.
    d.throw_at(blue, red);
    ASSERT_TRUE(d.until([&] { return blue.shared().dunmo == mount::none; }));
    for (const int hits : {1, 2, 3}) {
        d.throw_at(blue, red);
        ASSERT_TRUE(d.both_count(hits, 0));
    }
    EXPECT_EQ(blue.shared().lives, 4);
    EXPECT_EQ(blue.player().x, 1270);

    // A hit lands while the thrower's game is paused for longer than the server lets anybody be silent.
    d.throw_at(blue, red);
    red.tap(keys::enter);
    const auto pause_ends = wire::clock::now() + idle_time_out + 500ms;
    ASSERT_TRUE(d.until([&] { return blue.shared().danoa == 4 && wire::clock::now() > pause_ends; }));
    EXPECT_EQ(red.shared().danoa, 3);
    red.tap(keys::enter);
    ASSERT_TRUE(d.both_count(4, 0));

    d.throw_at(red, blue);
    ASSERT_TRUE(d.both_count(4, 1));

    blue.press(keys::jump, 15);
    blue.step();
    blue.press(keys::jump);
    ASSERT_TRUE(d.until([&] { return red.count(kind::cloud) == 1; }));

    ASSERT_TRUE(d.both_reach(rm_endscreen));
    d.step();
    EXPECT_TRUE(red.shows("shoot = 4 hurt = 1"));
    EXPECT_TRUE(blue.shows("shoot = 1 hurt = 4"));

    for (online_game* game : {&red, &blue}) {
        EXPECT_FALSE(game->playing(snd_music_hills));
        game->click(200, 30);
        game->step(2);
        ASSERT_TRUE(game->in_room(rm_aftermatch));
        game->tap(keys::jump);
    }
    ASSERT_TRUE(d.both_reach(spr_clou));
    EXPECT_EQ(red.player().x + blue.player().x, 96 + 1270);
    for (online_game* game : {&red, &blue}) {
        EXPECT_EQ(game->shared().powerup, form::fire);
        EXPECT_EQ(game->count(kind::zevrinshoe), 1);
        EXPECT_EQ(game->shared().danoa + game->shared().danoe, 0);
    }
}

TEST(match, ends_for_the_one_who_is_left_behind) {
    duel d{120s};
    ASSERT_NO_FATAL_FAILURE(d.log_in());
    d.step(5);
    for (const key_code code : {keys::enter, keys::down, keys::jump}) d.blue.tap(code);
    ASSERT_TRUE(d.until([&] { return d.red.in_room(rm_endscreen) && d.red.shows("Blue has left the match."); }));
    EXPECT_TRUE(d.blue.in_room(rm_worldmap));
}

TEST(match, leads_back_to_the_login_when_the_server_is_lost) {
    duel d{120s};
    ASSERT_NO_FATAL_FAILURE(d.log_in());
    d.server.stop();
    ASSERT_TRUE(d.both_reach(rm_endscreen));
    d.red.click(200, 30);
    d.red.step(2);
    d.red.tap(keys::jump);
    EXPECT_TRUE(d.red.reaches(rm_login));
}

}  // namespace
}  // namespace game
