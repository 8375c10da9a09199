// The real server and two whole games.

#include "core/mounts/dinosaur.h"
#include "core/protocols/message_window.h"
#include "online/online_game.h"
#include "server_support/peer.h"

#include "names/music.h"
#include "names/sprites/core/hero.h"
#include "names/sprites/core/mount_items.h"
#include "names/sprites/core/runner.h"

namespace game {
namespace {

using namespace std::chrono_literals;

// Used both as the server's options and as the amounts handed to let_pass, so the time skipped
// always fits the time set.
constexpr auto countdown = 1s, match_length = 10s;

server::options short_matches() {
    server::options chosen = test::test_server::quick();
    chosen.countdown = countdown;
    chosen.match_length = match_length;
    return chosen;
}

/// Red is the first to wait, and so in team 1.
struct duel {
    static constexpr int terrace_y = 192 - figure::height;
    static constexpr int grace_steps = 120;

    // The server is declared before the games because members are constructed in this order and
    // destroyed in reverse: it exists when they are built around it and outlives them.
    test::test_server server;
    online_game red{server}, blue{server};

    explicit duel(server::options chosen = short_matches()) : server(std::move(chosen)) {}

    // Both games advance in turn, red first, so neither runs ahead of the other by more than a
    // step.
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
        // Every poll moves both games by one step before the condition is tested. Waiting on one
        // game alone would leave the other standing, and its messages unsent and unread.
        return test::eventually([&] {
            step();
            return holds();
        });
    }
    [[nodiscard]] bool both_reach(room_id room) {
        return until([&] { return red.in_room(room) && blue.in_room(room); });
    }
    [[nodiscard]] bool both_count(int by_red, int by_blue) {
        // danoa holds red's hits and danoe holds blue's on both machines alike, so the same pair
        // is expected of each.
        const auto agrees = [&](scene& game) {
            return game.shared().danoa == by_red && game.shared().danoe == by_blue;
        };
        return until([&] { return agrees(red) && agrees(blue); });
    }

    void log_in() {
        red.fill_in(kind::name, "Red");
        red.tap(keys::enter);
        // Blue may enter his name only when red is known to be waiting; that order fixes the
        // teams. A failed ASSERT leaves just this function, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(until([&] { return red.shows("Players online: 1 / 2 Time Left: We're waiting"); }));
        blue.fill_in(kind::name, "Blue");
        blue.click_on(kind::login);
        start_match();
    }

    void start_match() {
        // Seeing the countdown proves that the server has begun it. Only then does skipping its
        // length start the match.
        ASSERT_TRUE(until([&] { return red.shows("Players online: 2 / 2 Time Left: 1s"); }));
        server.let_pass(countdown);
        ASSERT_TRUE(both_reach(spr_clou));
    }

    /// Puts them a few paces apart on red's terrace, with the thrower on the left, and throws.
    void throw_at(online_game& target, online_game& thrower) {
        // Puts at least 120 steps between this throw and the start of the match or the hit before.
        step(grace_steps);
        // They stand 40 pixels apart, at rest, and both views are moved to the left edge so that
        // thrower and target are in the picture on either machine.
        for (const auto& [game, x] : {std::pair{&thrower, 96}, {&target, 136}}) {
            game->player().move_to(x, terrace_y);
            game->player().halt();
            game->here().view().x = 0;
        }
        // Set for every throw, as the thrower may have lost this form to an earlier hit.
        thrower.shared().powerup = form::fire;
        step(10);
        thrower.press(keys::action);
    }

    /// Red lands a hit, and it is counted by blue while red's game stands still for longer than the server lets
    /// anybody be silent.
    template <class Freeze>
    void hit_while_frozen(std::chrono::milliseconds idle_time_out, Freeze freeze) {
        const int before = red.shared().danoa;
        throw_at(blue, red);
        // Red is stepped alone, and only until the fireball exists, so that his game freezes while
        // it is still in flight.
        ASSERT_TRUE(red.step_until([&] { return red.count(kind::fireball) > 0; }));
        freeze();
        ASSERT_TRUE(until([&] { return blue.shared().danoa == before + 1; }));
        // One and a half times the limit: with 1500 ms the wait lasts 2250 ms of real time. Both
        // games keep being stepped, so red's must stay connected although its play stands still.
        const auto frozen_until = wire::clock::now() + idle_time_out * 3 / 2;
        ASSERT_TRUE(until([&] { return wire::clock::now() > frozen_until; }));
        // Red has not taken in the hit yet. The caller has to end the freeze and then check that
        // the count catches up.
        EXPECT_EQ(red.shared().danoa, before);
    }
};

TEST(match, counts_every_hit_once_on_both_machines_and_the_next_one_starts_afresh) {
    server::options impatient = short_matches();
    // The inner assignment sets the server's limit, and the same value is kept for the waits
    // below.
    const auto idle_time_out = impatient.links.silence = 1500ms;
    duel d{impatient};
    auto &red = d.red, &blue = d.blue;
    ASSERT_NO_FATAL_FAILURE(d.log_in());
    EXPECT_EQ(red.player().x, 96);
    EXPECT_EQ(blue.player().x, 1270);
    EXPECT_FALSE(red.playing(snd_music_house));
    // Blue's position has to travel through the server before red's machine can show it.
    ASSERT_TRUE(d.until([&] {
        const instance& rival = red.the(kind::other_player);
        return rival.visible && rival.x == 1270 && rival.y == duel::terrace_y;
    })) << "he is seen";
    // One shoe is his own and the other is his rival's.
    EXPECT_EQ(red.times_drawn(spr_zevrinshoe), 2);

    // Nobody throws from inside the shoe.
    red.hold(keys::up);
    red.tap(keys::jump);
    red.release(keys::up);
    // The empty shoe is removed so that he cannot get back into it. Blue stays in his.
    red.the(kind::getshoe).destroy();

    // The shoe takes the first hit, and the third after that is his death.
    d.throw_at(blue, red);
    // The hit that costs the shoe is not counted, so the loop below begins at 1. Red's picture
    // must lose the shoe as well.
    ASSERT_TRUE(d.until([&] { return blue.shared().dunmo == mount::none; }));
    ASSERT_TRUE(d.until([&] { return red.times_drawn(spr_zevrinshoe) == 0; }));
    for (const int hits : {1, 2, 3}) {
        d.throw_at(blue, red);
        ASSERT_TRUE(d.both_count(hits, 0));
    }
    // The third counted hit costs a life and sends him back to his start.
    EXPECT_EQ(blue.shared().lives, 4);
    EXPECT_EQ(blue.player().x, 1270);

    // The first of three ways to stop red's game: the pause menu, a message box in the room and a
    // dialog. Each adds one hit to the total, giving 4, 5 and 6.
    ASSERT_NO_FATAL_FAILURE(d.hit_while_frozen(idle_time_out, [&] { red.tap(keys::enter); }));
    ASSERT_EQ(red.count(kind::pausemenu), 1);
    ASSERT_EQ(red.count(kind::onlinedriver), 0) << "it sleeps too";
    red.tap(keys::enter);
    ASSERT_TRUE(d.both_count(4, 0));

    ASSERT_NO_FATAL_FAILURE(d.hit_while_frozen(idle_time_out, [&] { red.place(kind::messagebox, 0, 0); }));
    ASSERT_EQ(red.count(kind::onlinedriver), 0);
    // The condition itself presses jump at every poll, until the box has closed.
    ASSERT_TRUE(red.runs_until([&] {
        red.press(keys::jump);
        return red.count(kind::messagebox) == 0;
    }));
    ASSERT_TRUE(d.both_count(5, 0));

    ASSERT_NO_FATAL_FAILURE(d.hit_while_frozen(idle_time_out, [&] { red.here().dialogs().show_message("Wait"); }));
    EXPECT_EQ(red.read_message(), "Wait");
    ASSERT_TRUE(d.both_count(6, 0));

    d.throw_at(red, blue);
    ASSERT_TRUE(d.both_count(6, 1));

    // The step between the two presses releases the key, so the second counts as a new press in
    // the air. The cloud it makes has to reach red's machine.
    blue.press(keys::jump, 15);
    blue.step();
    blue.press(keys::jump);
    ASSERT_TRUE(d.until([&] { return red.count(kind::cloud) == 1; }));

    d.server.let_pass(match_length);
    ASSERT_TRUE(d.both_reach(rm_endscreen));
    d.step();
    // The same two totals, seen from opposite sides: red's six hits are blue's six wounds.
    EXPECT_TRUE(red.shows("shoot = 6 hurt = 1"));
    EXPECT_TRUE(blue.shows("shoot = 1 hurt = 6"));

    for (online_game* game : {&red, &blue}) {
        EXPECT_FALSE(game->playing(snd_music_hills));
        // A click leaves the end screen, and jump in the next room asks for another match.
        game->click(200, 30);
        game->step(2);
        ASSERT_TRUE(game->in_room(rm_aftermatch));
        game->tap(keys::jump);
    }
    ASSERT_NO_FATAL_FAILURE(d.start_match());
    // Either of them may be first in the queue this time, so only the sum of the two starts is
    // certain.
    EXPECT_EQ(red.player().x + blue.player().x, 96 + 1270);
    for (online_game* game : {&red, &blue}) {
        EXPECT_EQ(game->shared().powerup, form::fire);
        EXPECT_EQ(game->count(kind::zevrinshoe), 1);
        EXPECT_EQ(game->shared().danoa + game->shared().danoe, 0);
    }
}

/// The dinosaurs, riders and wings in the last picture, by their place in the room.
std::vector<std::tuple<std::string, int, int, int, double>> riders_drawn(online_game& game) {
    std::vector<std::tuple<std::string, int, int, int, double>> found;
    const viewport& view = game.here().view();
    for (const draw_command& each : game.here().picture().commands) {
        // get_if gives null for a command that is not a sprite. Such a command gets an empty name,
        // which none of the three tests below accepts.
        const auto* drawn = std::get_if<sprite_command>(&each);
        // The arms differ in type, so the result is a temporary string, which the reference keeps
        // alive for this turn of the loop.
        const std::string& name = drawn ? drawn->sprite->name : "";
        if (name.starts_with("spr_dunmo") || name.ends_with("_ride") || name == "spr_wing") {
            // Adding the view turns screen positions into room positions; the two games may be
            // scrolled differently and could not be compared otherwise.
            found.emplace_back(name, drawn->frame, drawn->x + view.x, drawn->y + view.y, drawn->how.xscale);
        }
    }
    return found;
}

TEST(match, shows_the_partner_on_his_dinosaur_as_he_sees_himself) {
    duel d;
    ASSERT_NO_FATAL_FAILURE(d.log_in());
    auto &red = d.red, &blue = d.blue;
    // Vectors are equal only if the order of drawing, the frames, the places and the mirroring all
    // agree. Two empty ones are equal too, so the tests below also ask for a certain sprite.
    const auto seen_alike = [&] { return riders_drawn(blue) == riders_drawn(red); };

    red.hold(keys::up);
    red.tap(keys::jump);
    red.release(keys::up);
    red.the(kind::getshoe).destroy();
    red.shared().ycolor = 3;  // a winged one
    red.place(ridden_dinosaur, 0, 0);
    ASSERT_TRUE(d.until([&] { return red.player().state == stance::standing && seen_alike(); }));
    EXPECT_EQ(red.times_drawn(spr_dunmo_walk_b), 1);

    // Placed 36 pixels ahead of him, whichever way he faces, for the dinosaur to take when the
    // action key is pressed.
    red.place(kind::getshoe, red.player().x + 36 * red.player().direct, duel::terrace_y + 16);
    red.press(keys::action);
    ASSERT_TRUE(d.until([&] { return red.times_drawn(spr_dunmo_hold_b) == 1 && seen_alike(); }));
    EXPECT_EQ(red.times_drawn(spr_wing), 1);

    red.hold(keys::up);
    red.tap(keys::jump);
    red.release(keys::up);
    // Once red has jumped off, nothing of the mount may linger in blue's picture, though the
    // partner himself must still be drawn.
    ASSERT_TRUE(d.until([&] { return red.count(kind::dunmo) == 0 && riders_drawn(blue).empty(); }));
    EXPECT_GT(blue.times_drawn(blue.the(kind::other_player).sprite()), 0) << "on foot";
}

TEST(match, ends_for_the_one_who_is_left_behind) {
    duel d;
    ASSERT_NO_FATAL_FAILURE(d.log_in());
    d.step(5);
    // Enter opens the pause menu, down moves to the entry for leaving and jump chooses it.
    for (const key_code code : {keys::enter, keys::down, keys::jump}) d.blue.tap(code);
    // The message has to be seen before the end screen replaces the room, so the two waits cannot
    // trade places.
    ASSERT_TRUE(d.until([&] { return d.red.shows("Blue has left the match."); }));
    ASSERT_TRUE(d.until([&] { return d.red.in_room(rm_endscreen); }));
    EXPECT_TRUE(d.blue.in_room(rm_worldmap));
}

TEST(match, outlasts_the_worst_that_a_partner_may_send) {
    test::test_server server;
    online_game game{server};
    // The peer speaks the protocol directly and has no game behind it, so it can send values that
    // a game would not.
    test::peer eve{server->destination(), "Eve"};
    eve.say(wire::seek{});
    game.fill_in(kind::name, "Ada");
    game.tap(keys::enter);
    ASSERT_TRUE(game.reaches(spr_clou));

    // Four kinds at four places and three speeds make 48 copies. A copied levelmanager would be a
    // second one in the room, which the count at the end rules out.
    for (const kind_id kind : {kind_id{kind::fireball}, {kind::teamfireball}, {kind::cloud}, {kind::levelmanager}}) {
        for (const double place : {-100'000, 0, 200, 100'000}) {
            for (const double speed : {-256, 0, 256}) eve.say(wire::copy{kind.hash(), place, place, 45, speed});
        }
    }
    // Every pose has an x of its own, 1 to 6, so seeing that x shows that this very pose has
    // arrived and been applied.
    float x = 0;
    for (const std::uint32_t outfit : {0xFFFFFFFFU, 0xFFFF0001U, 0x0401U, 0x001AU, 0xFFFF9F19U, 0xE001U}) {
        eve.say(wire::pose{.room = spr_clou.hash(),
                           .sprite = spr_tovan_big_walk.hash(),
                           .x = ++x,
                           .frame = -10'000,
                           .frame_speed = 10'000,
                           .xscale = 0,
                           .yscale = -8,
                           .outfit = outfit});
        ASSERT_TRUE(game.runs_until([&] { return game.the(kind::other_player).x == x; }));
    }
    // Time for whatever the messages set going to run its course before the room is checked.
    game.step(400);
    EXPECT_EQ(game.count(kind::levelmanager), 1);
    EXPECT_TRUE(game.in_room(spr_clou));
}

TEST(match, believes_no_hit_or_shot_that_the_partner_cannot_have_made) {
    test::test_server server;
    online_game ada{server};
    test::peer eve{server->destination(), "Eve"};
    eve.say(wire::seek{});  // first, and so in team 1: she throws `fireball`s and, when hit, says `dane`
    ada.fill_in(kind::name, "Ada");
    ada.tap(keys::enter);
    ASSERT_TRUE(ada.reaches(spr_clou));
    ada.shared().powerup = form::big;  // who throws nothing as he jumps out
    ada.hold(keys::up);                // of the shoe, which would take a hit and make no marker
    ada.tap(keys::jump);
    ada.release(keys::up);
    ada.the(kind::getshoe).destroy();
    ada.step(duel::grace_steps);
    ada.player().move_to(136, duel::terrace_y);
    ada.player().halt();
    ada.here().view().x = 0;
    ada.shared().powerup = form::fire;

    // Sets where Ada's machine believes Eve to be, which decides the shots it accepts from her.
    const auto stand = [&](float x) {
        eve.say(wire::pose{.room = spr_clou.hash(), .sprite = spr_tovan_big_walk.hash(), .x = x, .y = duel::terrace_y});
    };
    const auto send = [&](kind_id kind, int times, double x = 0, double hspeed = 0) {
        for (int i = 0; i < times; ++i) eve.say(wire::copy{kind.hash(), x, duel::terrace_y + 16, 0, hspeed});
    };
    const auto counts = [&] { return std::pair(ada.shared().danoa, ada.shared().danoe); };  // Eve's, Ada's

    // Ada is at 136, so a fireball that appears beside her cannot have come from a thrower at
    // 1000.
    stand(1000);
    send(kind::dane, 5);  // hits that Ada never threw for
    send(kind::dano, 5);  // hits on Ada that only her own side could have counted
    send(kind::dane, 50);
    send(kind::dano, 100);
    send(kind::fireball, 3, ada.player().x);  // her own kind, but from far away
    send(kind::teamfireball, 3, ada.player().x);
    // The checks below expect nothing to happen, so they mean something only once the messages
    // have got through.
    eve.catch_up();
    ada.step(60);
    EXPECT_FALSE(eve.take<wire::copy>()) << "Ada has thrown nothing yet";
    EXPECT_EQ(counts(), std::pair(0, 0));
    EXPECT_EQ(ada.shared().powerup, form::fire) << "unhurt";
    for (const kind_id kind : {kind::dano, kind::dane, kind::fireball, kind::teamfireball}) {
        EXPECT_EQ(ada.count(kind), 0) << kind.name();
    }

    stand(96);
    // The same kind as before, but now it starts at Eve's own place and flies towards Ada at 3
    // pixels a step, so the hit counts.
    send(kind::fireball, 1, 96, 3);  // from where she stands
    ASSERT_TRUE(ada.runs_until([&] { return counts() == std::pair(1, 0); }));
    EXPECT_EQ(eve.next<wire::copy>().kind, kind::dano.hash()) << "Ada's machine tells Eve's";

    // Ada has just been hit, so the grace time must pass and her form be restored before she can
    // throw.
    ada.step(duel::grace_steps);
    ada.shared().powerup = form::fire;
    // Eve stands to the left, at 96.
    ada.player().direct = -1;
    ada.press(keys::action);
    ada.step(2);
    EXPECT_EQ(eve.next<wire::copy>().kind, kind::teamfireball.hash());
    // Ada's single shot entitles Eve to report one hit. It is used up by this message, so the five
    // that follow change nothing.
    send(kind::dane, 1);  // it hit
    ASSERT_TRUE(ada.runs_until([&] { return counts() == std::pair(1, 1); }));
    send(kind::dane, 5);  // but one shot makes one hit
    eve.catch_up();
    ada.step(30);
    EXPECT_EQ(counts(), std::pair(1, 1));
}

TEST(match, leads_back_to_the_login_when_the_server_is_lost) {
    duel d;
    ASSERT_NO_FATAL_FAILURE(d.log_in());
    d.server.stop();
    // Losing the server ends the match on both machines by way of the usual end screen. Asking for
    // another match from there then leads to the login instead of the queue.
    ASSERT_TRUE(d.both_reach(rm_endscreen));
    d.red.click(200, 30);
    d.red.step(2);
    d.red.tap(keys::jump);
    EXPECT_TRUE(d.red.reaches(rm_login));
}

}  // namespace
}  // namespace game
