/*
 * Two complete games play against a server in the same process, or one game against a server that
 * a fixture plays by hand. Rooms are entered directly, the games are stepped, and the tests then
 * look at the instances, the room and the `online_` calls. A game moves on only when it is
 * stepped, so which of the two is stepped while waiting is part of a test. Where something must
 * not happen, a harmless message is often sent last: once it has arrived, everything sent before
 * it has been dealt with.
 */
#include <atomic>

#include "platform/net/small_game.h"

namespace engine::small {
namespace {

using namespace std::chrono_literals;
using test::test_server;

// The tests unpack this with a structured binding, so the members must stay public and in this
// order. The server also has to come first because both games are built from it and must be
// destroyed before it.
struct two_games {
    test_server server;
    game ada{server}, bob{server};

    explicit two_games(server::options options = test_server::quick()) : server(std::move(options)) {
        // A failed login is reported with EXPECT, since ASSERT returns from the function and
        // cannot be used in a constructor.
        EXPECT_EQ(ada.log_in("Ada"), 0);
        EXPECT_EQ(bob.log_in("Bob"), 0);
    }

    template <class Condition>
    [[nodiscard]] bool run_until(Condition holds) {
        // Bob takes his step inside Ada's condition, so he moves on once per check, just before
        // `holds` is asked. Waiting with `ada.runs_until` or `bob.runs_until` directly leaves the
        // other one standing still.
        return ada.runs_until([&] {
            bob.here.step();
            return holds();
        });
    }

    // Ada must be waiting in the lobby before Bob enters it: the first test counts on her being
    // team 1 and Bob team 2. The time is -1 while somebody waits there alone.
    [[nodiscard]] bool start_match() {
        ada.enter(lobby_room);
        if (!ada.runs_until([&] { return ada.online->online_versus_time() == -1; })) return false;
        bob.enter(lobby_room);
        if (!run_until([&] { return ada.is_in(loading_room) && bob.is_in(loading_room); })) return false;
        ada.enter(match_room);
        bob.enter(match_room);
        return true;
    }
};

TEST(versus, partners_get_the_two_teams_and_see_each_other_in_the_same_room_only) {
    two_games both;
    auto& [server, ada, bob] = both;
    EXPECT_EQ(std::pair(ada.online->online_team_current(), ada.online->online_other_count()), std::pair(0, 0));
    ASSERT_TRUE(both.start_match());
    EXPECT_EQ(std::pair(ada.online->online_team_current(), bob.online->online_team_current()), std::pair(1, 2));

    instance& real = *ada.first(hero);
    real.set_sprite(bare::centred);
    real.xscale = -1;
    real.tint = {1, 2, 3};
    real.hspeed = 2;
    // This step passes her state on. From here to her next room she is not stepped at all, so Bob
    // has to manage with what he has already received.
    ada.here.step();  // and then she pauses, in full run
    auto& seen = dynamic_cast<other_kind&>(*bob.first(other));
    ASSERT_TRUE(bob.runs_until([&] { return seen.visible; }));
    // The copy has an `hspeed` of 2, which over ten steps would carry it 20 to the right if it
    // moved by itself. It must still be at 40, 50 afterwards.
    for (int i = 0; i < 10; ++i) bob.here.step();
    EXPECT_EQ(seen.position(), (point{40, 50}));
    EXPECT_TRUE(seen.sprite() == bare::centred && seen.xscale == -1 && seen.tint == real.tint && seen.hspeed == 2);
    EXPECT_EQ(seen.name, "Ada");
    EXPECT_EQ(bob.online->online_other_find(0), seen.player_id);
    EXPECT_EQ(bob.online->online_other_find(1), 0);

    ada.enter(loading_room);
    ada.here.spawn(hero, {7, 8});
    ASSERT_TRUE(both.run_until([&] { return !seen.visible; }));
    EXPECT_EQ(seen.position(), (point{-1000, -1000}));
    // `seen` is a reference to the instance from Bob's previous room, so that instance has to
    // survive the change. One step of his, with Ada standing still, must be enough to place it at
    // 7, 8.
    bob.enter(loading_room);
    bob.here.step();
    EXPECT_EQ(seen.position(), (point{7, 8}));
    EXPECT_EQ(bob.here.instances().count(other), 1);
}

TEST(versus, copies_outlast_a_pause_longer_than_the_servers_patience_and_never_echo) {
    auto options = test_server::quick();
    // Shorter than the sleep of 1.5 seconds below, during which neither game is stepped.
    options.links.silence = 1s;
    two_games both{options};
    auto& [server, ada, bob] = both;
    ASSERT_TRUE(both.start_match());

    for (int i = 0; i < 200; ++i) ada.here.spawn(shot, {100, 20});
    std::this_thread::sleep_for(1500ms);
    ASSERT_TRUE(bob.runs_until([&] { return bob.shots_made == 200; }));
    const instance& copy = *bob.first(shot);
    EXPECT_EQ(std::tuple(copy.xstart, copy.ystart, copy.hspeed, copy.vspeed), std::tuple(100, 20, -3, 0));

    bob.here.spawn(shot, {555, 0});  // any echo would come before it
    // Ada made 200 shots herself, and Bob's is number 201. Her own have no speed while copies fly,
    // so a moving shot that did not start at 555 would be one of hers come back.
    ASSERT_TRUE(ada.runs_until([&] { return ada.shots_made > 200; }));
    for (const instance& each : ada.here.instances().of_kind(shot)) EXPECT_TRUE(each.xstart == 555 || each.hspeed == 0);
    EXPECT_EQ(ada.shots_made, 201);
}

TEST(versus, the_end_comes_even_in_a_step_that_restarts_the_room_and_a_second_match_follows) {
    two_games both;
    auto& [server, ada, bob] = both;

    for (int match = 0; match < 2; ++match) {
        ASSERT_TRUE(both.start_match());
        server.let_pass(120s);
        // Just the two online calls run here, not a whole step, so the end of the match is noticed
        // while the room change is still pending. The match room is then entered over it, and one
        // step later she must be in the end room all the same.
        ASSERT_TRUE(test::eventually([&] {
            ada.online->online_receive();
            ada.online->online_step();
            return ada.here.changing_room();
        }));
        ada.enter(match_room);
        ada.here.step();
        EXPECT_TRUE(ada.is_in(end_room));
        ASSERT_TRUE(bob.reaches(end_room));

        ada.enter(map_room);
        // Both partners have to be gone before the second round, which starts from the lobby
        // again. Bob sees no note, because the match was over before Ada went to the map.
        ASSERT_TRUE(both.run_until([&] { return !ada.first(other) && !bob.first(other); }));
        EXPECT_FALSE(bob.shows("has left"));
    }
}

TEST(versus, a_partner_who_goes_to_the_map_leaves_a_note_and_the_end_screen) {
    two_games both;
    auto& [server, ada, bob] = both;
    ASSERT_TRUE(both.start_match());
    bob.enter(map_room);
    ASSERT_TRUE(both.run_until([&] { return ada.shows("Bob has left the match."); }));
    ASSERT_TRUE(both.run_until([&] { return ada.is_in(end_room) && !bob.first(other); }));
    EXPECT_TRUE(bob.is_in(map_room));
    EXPECT_EQ(ada.online->online_other_count(), 0);
}

TEST(versus, only_those_in_the_lobby_are_paired) {
    auto options = test_server::quick();
    // Long enough for the countdown to be still running when Bob walks out. By then Ada already
    // counts him as her partner, although no match has begun.
    options.countdown = 60s;
    two_games both{options};
    auto& [server, ada, bob] = both;
    ada.enter(lobby_room);
    bob.enter(lobby_room);
    ASSERT_TRUE(both.run_until([&] { return ada.online->online_versus_time() > 0; }));
    EXPECT_EQ(ada.online->online_other_count(), 1);

    bob.enter(map_room);
    ASSERT_TRUE(both.run_until([&] { return ada.online->online_versus_time() == -1; }));
    EXPECT_TRUE(ada.is_in(lobby_room));
}

TEST(versus, a_lost_connection_leads_by_the_end_screen_back_to_the_login) {
    two_games both;
    auto& [server, ada, bob] = both;
    ASSERT_TRUE(both.start_match());
    server.restart();

    ASSERT_TRUE(ada.reaches(end_room));
    EXPECT_TRUE(ada.shows("connection to the server was lost"));
    ada.enter(lobby_room);
    ASSERT_TRUE(ada.reaches(login_room));
    EXPECT_EQ(ada.log_in("Ada"), 0);

    // Bob lingers on the end screen until he is connected again, and must not leave a match that is unknown there.
    ASSERT_TRUE(bob.reaches(end_room));
    server.add_account("Bob", "his password");
    ASSERT_TRUE(bob.runs_until([&] { return bob.online->online_has_account("Bob"); }));
    bob.enter(map_room);
    bob.here.step();
    EXPECT_EQ(bob.log_in("Bob", "his password"), 0);
}

TEST(versus, goes_online_only_with_every_kind_that_a_match_copies) {
    // A new world for each rule, with a catalogue made for that rule's kind, so that a kind whose
    // absence goes unnoticed is named in the failure.
    for (const wire::copy_rule& each : wire::copy_rules) {
        const assets content = game::make_content();
        const catalogue kinds = game::make_catalogue(kind_id{each.name});
        own_machine machine;
        service_holder shared;
        world here{content, kinds, machine, shared, 1};
        EXPECT_THROW(here.start(*content.rooms.find(login_room)), std::logic_error) << each.name;
    }
}

/// Starts a match for whoever calls, and then says what it likes.
struct hostile_server : testing::Test {
    test_server lender;  // of its certificate
    wire::network network;
    std::shared_ptr<wire::link> caller;
    // Set after `caller`, so whoever reads true here also finds the link in place. It also turns
    // away a second caller, who gets an empty optional.
    std::atomic<bool> called = false;
    game ada;

    void SetUp() override {
        const auto admit = [this](std::shared_ptr<wire::link> link, const std::string&) {
            if (called) return std::optional<wire::link_events>{};
            caller = std::move(link);
            called = true;
            return std::optional{wire::link_events{[this](std::string_view bytes) { answer(bytes); }, [](auto) {}}};
        };
        // Port 0 lets the system choose a free one. The settings file needs the number that comes
        // back, so it is written after this call and before the login that depends on it.
        const auto port =
            network.listen("127.0.0.1", 0, {lender.folder() / "certificate.pem", lender.folder() / "key.pem"},
                           test_server::quick().links, admit);
        ASSERT_TRUE(ada.machine.files.write(
            "services.toml", "[online]\nhost = '127.0.0.1'\nport = " + std::to_string(port) + "\nfingerprint = '" +
                                 lender->destination().fingerprint + "'"));
        ASSERT_EQ(ada.log_in("Ada"), 0);
        ASSERT_TRUE(called);
        ada.enter(lobby_room);
        ASSERT_TRUE(ada.reaches(loading_room));
    }
    // The callbacks use `this`, and `caller` would be destroyed before `network`, as members go in
    // reverse order. Stopping here ends the traffic while they all still exist.
    ~hostile_server() override { network.stop(); }

    void say(const wire::to_client& message) { caller->send(wire::encode_for_client(message)); }

    // Plays just enough of a server to get Ada into a match: a login is accepted, and a search is
    // answered with a partner and a start that carries her own ticket and puts her in team 2.
    // Other messages get no answer.
    void answer(std::string_view bytes) {
        const wire::to_server message = wire::decode_from_client(bytes).value();
        if (std::holds_alternative<wire::login>(message)) say(wire::login_answer{});
        if (const auto* seek = std::get_if<wire::seek>(&message)) {
            say(wire::partner_joined{9, "Eve"});
            say(wire::match_start{seek->ticket, 2});
        }
    }
};

TEST_F(hostile_server, gets_no_other_kind_sprite_or_room) {
    say(wire::pose{.room = loading_room.hash(), .sprite = 1234});
    for (const kind_id kind : {boss, driver, other, kind_id{"unknown"}, kind_id{}}) say(wire::copy{kind.hash()});
    say(wire::room_command{wire::room_move::go_to, 1234});
    say(wire::login_answer{});
    // The one copy that is allowed comes last. When it has been made, the refused messages before
    // it have been handled too, and the exact list below shows that they left nothing behind.
    say(wire::copy{shot.hash()});

    ASSERT_TRUE(ada.runs_until([&] { return ada.shots_made == 1; }));
    std::vector<std::string> present;
    for (const instance& each : ada.here.instances().everyone()) present.push_back(each.info().name);
    EXPECT_EQ(present, (std::vector<std::string>{"driver", "other", shot.name()}));
    EXPECT_FALSE(ada.first(other)->visible);
    EXPECT_TRUE(ada.is_in(loading_room));

    caller->send("\xff\xff");
    EXPECT_TRUE(ada.reaches(end_room));
    EXPECT_FALSE(ada.online->online_logged_in());
}

TEST_F(hostile_server, is_not_believed_about_the_partners_shots_and_hits) {
    // Ada is in team 2, and so her partner in team 1: he throws `fireball`s, and when hit says `dane`.
    const auto copy = [&](kind_id kind, double x = 100, double y = 116, double speed = 0) {
        say(wire::copy{kind.hash(), x, y, 0, speed});
    };
    const auto count = [&](kind_id kind) { return ada.here.instances().count(kind); };
    say(wire::pose{.room = loading_room.hash(), .sprite = bare::square.hash(), .x = 100, .y = 100});
    copy(first_team_shot, 100, 116 + wire::farthest_throw + 1);
    copy(other_team_shot);
    copy(other_team_hit);
    copy(first_team_hit);  // a hit that she never threw for
    for (const double too_fast : {wire::fastest_throw + 1, -wire::fastest_throw - 1, -200.0})
        copy(first_team_shot, 100, 116, too_fast);
    copy(first_team_shot, 100, 116, -wire::fastest_throw);  // as fast as a throw, the other way
    copy(first_team_shot, 300, 316);                        // from where he says only afterwards that he stands
    say(wire::pose{.room = loading_room.hash(), .sprite = bare::square.hash(), .x = 300, .y = 300});
    // Six copies of this kind were sent and one may appear. The further step gives a late second
    // one the chance to show itself.
    ASSERT_TRUE(ada.runs_until([&] { return count(first_team_shot) == 1; }));
    ada.here.step();
    EXPECT_EQ(count(first_team_shot), 1);
    for (const kind_id kind : {other_team_shot, other_team_hit, first_team_hit})
        EXPECT_EQ(count(kind), 0) << kind.name();

    // One shot of her own that went out entitles the partner to one hit. Two are claimed, and the
    // twenty steps below leave time for the second to turn up.
    ada.online->online_sync_once(ada.here.spawn(other_team_shot, {0, 0}));
    copy(first_team_hit);
    copy(first_team_hit);
    ASSERT_TRUE(ada.runs_until([&] { return count(first_team_hit) == 1; }));
    for (int i = 0; i < 20; ++i) ada.here.step();
    EXPECT_EQ(count(first_team_hit), 1) << "one shot, one hit";
}

TEST_F(hostile_server, may_pass_on_more_than_any_partner_is_allowed_to_send) {
    const auto allowed = static_cast<int>(server::options{}.links.incoming.burst);
    // Twice the burst that a server accepts from a client by default, sent the other way. The game
    // must take it all without hanging up, and 42 differs from the 1s so that the last message can
    // be told apart.
    for (int i = 0; i < 2 * allowed; ++i) say(wire::countdown{1});
    say(wire::countdown{42});
    EXPECT_TRUE(ada.runs_until([&] { return ada.online->online_versus_time() == 42; }));
    EXPECT_TRUE(ada.online->online_logged_in());
}

TEST_F(hostile_server, moves_the_game_about_only_during_a_match) {
    say(wire::room_command{wire::room_move::next});
    ASSERT_TRUE(ada.reaches(match_room));
    // A restart leaves her in the same room, so the hero is removed first: his return is what
    // shows that the room began again.
    ada.first(hero)->destroy();
    say(wire::room_command{wire::room_move::restart});
    ASSERT_TRUE(ada.runs_until([&] { return ada.first(hero); }));
    say(wire::room_command{wire::room_move::previous});
    ASSERT_TRUE(ada.reaches(loading_room));

    ada.enter(map_room);
    say(wire::copy{shot.hash()});
    say(wire::room_command{wire::room_move::go_to, end_room.hash()});
    // Arrives after the copy and the room command, so seeing 42 proves that both were read and
    // ignored on the map.
    say(wire::countdown{42});
    ASSERT_TRUE(ada.runs_until([&] { return ada.online->online_versus_time() == 42; }));
    EXPECT_TRUE(ada.is_in(map_room));
    EXPECT_EQ(ada.shots_made, 0);
}

}  // namespace
}  // namespace engine::small
