/*
 * Plays clients against a real server over the loopback network and checks what reaches the other
 * side, from the lobby through a match to its end, and what the server does with peers that break
 * its rules. `pairing` brings two peers into a running match, and `expect_relay` shows that the
 * match still works. Time in lobby and match is moved on with `let_pass`, while effects on
 * connections and the log are awaited with `eventually`. Before a test claims that a message did
 * not come, it calls `catch_up`, as an empty `take` would otherwise prove little.
 */
#include <future>
#include <latch>
#include <regex>

#include <gtest/gtest.h>

#include "server/certificate.h"
#include "server_support/peer.h"
#include "server_support/raw_socket.h"
#include "wire/copy_rules.h"

namespace test {
namespace {

// Named in every `seek` of a pairing and expected back in the `room_command` that ends its match.
constexpr std::uint32_t end_room = 77;
/// Anybody may have it copied, from anywhere.
constexpr std::uint32_t cloud = wire::name_hash("cloud");

struct pairing {
    peer first, second;

    pairing(test_server& server, const std::string& name)
        : first(server->destination(), name + " 1"), second(server->destination(), name + " 2") {
        start(1);
    }

    // Also starts the next match of a pair that has already played. The ticket comes back in
    // `match_start`, so a new number tells the new match from the last.
    void start(std::uint32_t ticket) {
        first.say(wire::seek{ticket, end_room});
        // Makes sure that the server has dealt with the first seek before the second is sent. The
        // order decides the teams, and tests rely on `first` being in team 1.
        first.catch_up();
        second.say(wire::seek{ticket, end_room});
        const auto one = first.next<wire::match_start>(), two = second.next<wire::match_start>();
        EXPECT_EQ(std::tuple(one.team, two.team, one.ticket), std::tuple(1, 2, ticket));
    }

    // Tests one direction only, from `first` to `second`. It leaves no copy behind, so it can be
    // called repeatedly.
    void expect_relay() {
        first.say(wire::copy{.kind = cloud, .x = 5});
        EXPECT_EQ(second.next<wire::copy>().x, 5);
    }
};

// A countdown of -1 says that nobody has been found yet. Bob is paired with Ada while Cy stays
// alone; when Bob leaves, Ada goes back from 59 to -1 and is not sent to any room.
TEST(lobby, counts_down_for_two_and_starts_over_when_one_leaves) {
    auto options = test_server::quick();
    options.countdown = 60s;
    test_server server{options};
    peer ada{server->destination(), "Ada"}, bob{server->destination(), "Bob"}, newer{server->destination(), "Cy", 2};

    for (peer* each : {&ada, &newer}) {
        each->say(wire::seek{});
        EXPECT_EQ(each->next<wire::countdown>().seconds, -1);
    }
    bob.say(wire::seek{});
    EXPECT_EQ(ada.next<wire::partner_joined>().name, "Bob");
    EXPECT_EQ(bob.next<wire::partner_joined>().name, "Ada");
    EXPECT_EQ(ada.next<wire::countdown>().seconds, 60);
    server.let_pass(1s);
    EXPECT_EQ(ada.next<wire::countdown>().seconds, 59);

    bob.say(wire::leave{});
    ada.next<wire::partner_left>();
    EXPECT_EQ(ada.next<wire::countdown>().seconds, -1);
    ada.catch_up();
    EXPECT_FALSE(ada.take<wire::room_command>());
}

TEST(match, relays_within_the_pair_only_and_copies_in_order) {
    test_server server;
    pairing one{server, "one"}, two{server, "two"};

    for (int i = 0; i < 300; ++i) {
        one.first.say(wire::pose{.x = static_cast<float>(i)});
        one.first.say(wire::copy{.kind = cloud, .x = static_cast<double>(i)});
    }
    // Each copy must arrive, in the order sent. Poses may be skipped, since only the newest
    // matters, so the next check just waits for the last one, 299.
    for (int i = 0; i < 300; ++i) ASSERT_EQ(one.second.next<wire::copy>().x, i);
    EXPECT_TRUE(eventually([&] { return one.second.next<wire::pose>().x == 299; }));
    for (peer* other : {&one.first, &two.first, &two.second}) {
        other->catch_up();
        EXPECT_FALSE(other->take<wire::copy>() || other->take<wire::pose>());
    }
}

/// Across all lines.
int forged_copies_logged(const std::string& log) {
    int count = 0;
    // Stops at "cop" to match both "1 forged copy" and "3 forged copies".
    const std::regex told{R"((\d+) forged cop)"};
    for (auto each = std::sregex_iterator(log.begin(), log.end(), told); each != std::sregex_iterator{}; ++each) {
        // The refusals may be spread over several log lines: 9 in one and 2 in another make 11.
        count += std::stoi((*each)[1]);
    }
    return count;
}

TEST(match, passes_on_only_what_its_sender_can_have_made) {
    test_server server;
    pairing players{server, "player"};  // the first is in team 1
    peer &one = players.first, &two = players.second;
    const auto copy = [](const char* kind, double x = 0, double y = 16) {
        return wire::copy{.kind = wire::name_hash(kind), .x = x, .y = y};
    };
    // Sends the copy followed by a cloud, which is always passed on. If the cloud arrives first,
    // the copy was held back, so a refusal is seen without waiting for a timeout. `sent` must not
    // be a cloud itself, or the two could not be told apart.
    const auto passed_on = [](peer& from, peer& to, const wire::copy& sent) {
        from.say(sent);
        from.say(wire::copy{.kind = cloud, .x = -1});
        const wire::copy first = to.next<wire::copy>();
        if (first.kind != cloud) {
            EXPECT_EQ(to.next<wire::copy>().kind, cloud);
        }
        return first.kind == sent.kind;
    };

    one.say(wire::pose{.sprite = 1});
    EXPECT_FALSE(passed_on(one, two, copy("teamfireball"))) << "the other side's";
    EXPECT_FALSE(passed_on(one, two, copy("dano")));
    EXPECT_FALSE(passed_on(one, two, copy("levelmanager")));
    EXPECT_FALSE(passed_on(one, two, copy("fireball", 0, 16 + wire::farthest_throw + 1))) << "from afar";
    EXPECT_FALSE(passed_on(one, two, copy("dane"))) << "a hit that two has not thrown for";
    // Exactly `farthest_throw` is still allowed. This is also the shot that lets `two` report one
    // "dano" below.
    EXPECT_TRUE(passed_on(one, two, copy("fireball", wire::farthest_throw, 0)));

    // A throw depends on the sender's last pose: sprite 0 cannot throw, and after the move to x =
    // 500 the throw comes from there.
    two.say(wire::pose{.sprite = 0});
    EXPECT_FALSE(passed_on(two, one, copy("teamfireball"))) << "while nobody is there to throw";
    two.say(wire::pose{.sprite = 1, .x = 500});
    EXPECT_TRUE(passed_on(two, one, copy("teamfireball", 500)));
    // A hit is reported by the player who was hit and uses up one shot of the other side. `one`
    // has had a single fireball passed on, so the first "dano" goes through and the second does
    // not.
    EXPECT_TRUE(passed_on(two, one, copy("dano")));
    EXPECT_FALSE(passed_on(two, one, copy("dano"))) << "more hits than shots";
    EXPECT_TRUE(passed_on(one, two, copy("dane")));
    // This shot and the one at speed -3 are never used up by a hit. If shots were carried over,
    // the "dano" in the next match would pass.
    EXPECT_TRUE(passed_on(one, two, copy("fireball"))) << "a shot that earns nothing in this match";
    for (const double speed : {4.0, -4.0, -200.0}) {
        EXPECT_FALSE(passed_on(one, two, wire::copy{.kind = wire::name_hash("fireball"), .y = 16, .speed = speed}))
            << "faster than any throw, either way: " << speed;
    }
    EXPECT_TRUE(passed_on(one, two, wire::copy{.kind = wire::name_hash("fireball"), .y = 16, .speed = -3}));

    players.start(2);  // a new match counts afresh
    EXPECT_FALSE(passed_on(two, one, copy("dano")));
    server.let_pass(server::refusal_log::interval);
    // Five refusals before `two` appears, two of its own, three for speed and one in the second
    // match make 11. The log reports an address at most once per interval, so the interval has to
    // pass before the rest is told.
    EXPECT_TRUE(eventually([&] { return forged_copies_logged(server.log()) == 11; })) << server.log();
}

TEST(match, ends_on_time_still_passes_a_last_hit_on_and_can_be_played_again) {
    test_server server;
    pairing players{server, "player"};

    for (const std::uint32_t next_ticket : {2, 3}) {
        // A match lasts 120 s: after 119 s nobody has been sent away, and one more second ends it.
        // The second round does the same with the match that the first round started.
        server.let_pass(119s);
        players.first.catch_up();
        EXPECT_FALSE(players.first.take<wire::room_command>());
        server.let_pass(1s);
        EXPECT_EQ(players.first.next<wire::room_command>().room, end_room);
        EXPECT_EQ(players.second.next<wire::room_command>().room, end_room);
        // The match is over here, yet a copy still gets across, so a hit in the last moment is not
        // lost.
        players.expect_relay();
        players.start(next_ticket);
    }
}

TEST(match, whoever_is_left_alone_is_sent_to_the_end_screen) {
    test_server server;
    for (const bool by_hanging_up : {false, true}) {
        pairing players{server, by_hanging_up ? "gone" : "left"};
        by_hanging_up ? players.second.link().close() : players.second.say(wire::leave{});
        players.first.next<wire::partner_left>();
        EXPECT_EQ(players.first.next<wire::room_command>().room, end_room);

        // The server may get this after the partner has gone. `catch_up` needs a live connection,
        // so it shows that the sender was not dropped for it.
        players.first.say(wire::copy{});  // crossed the news on its way, which is no offence
        players.first.catch_up();
    }
}

TEST(bad_peers, lose_their_connection_and_nobody_else_notices) {
    test_server server;
    pairing bystanders{server, "bystander"};

    const auto flood = [](peer& bad, const std::string& bytes) {
        for (int i = 0; i < 30'000; ++i) bad.link().send(bytes);
    };
    // How far the peer gets before it offends. The loop below says hello for the last two and logs
    // in only for `logged_in`, because many messages are offences only at a certain stage.
    enum class state { connected, greeted, logged_in };
    struct offence {
        const char* what;
        state reached;
        std::function<void(peer&)> commit;
    };
    const offence offences[] = {
        {"garbage", state::connected, [](peer& bad) { bad.link().send("\xff\xff\xff"); }},
        {"oversized", state::logged_in, [](peer& bad) { bad.link().send(std::string(5000, 'x')); }},
        {"another protocol", state::connected, [](peer& bad) { bad.say(wire::hello{.protocol = 99}); }},
        {"login before hello", state::connected, [](peer& bad) { bad.say(wire::login{"Eve"}); }},
        {"second hello", state::logged_in, [](peer& bad) { bad.say(wire::hello{}); }},
        {"pose before login", state::greeted, [](peer& bad) { bad.say(wire::pose{}); }},
        {"copy before login", state::greeted, [](peer& bad) { bad.say(wire::copy{}); }},
        {"seek before login", state::greeted, [](peer& bad) { bad.say(wire::seek{}); }},
        {"far away", state::logged_in, [](peer& bad) { bad.say(wire::copy{.x = 1e30}); }},
        {"heartbeat flood", state::greeted, [&](peer& bad) { flood(bad, ""); }},
        {"copy flood", state::logged_in,
         [](peer& bad) {
             for (int i = 0; i < 3000; ++i) bad.say(wire::copy{});
         }},
        {"question flood", state::greeted,
         [](peer& bad) {
             for (int i = 0; i < 1000; ++i) bad.say(wire::account_question{"Ada"});
         }},
    };
    for (const offence& each : offences) {
        SCOPED_TRACE(each.what);
        peer bad{server->destination()};
        if (each.reached != state::connected) bad.say(wire::hello{});
        if (each.reached == state::logged_in) bad.log_in(each.what);
        each.commit(bad);
        EXPECT_EQ(bad.wait_for_end(), wire::link_end::closed);
        // Run after every offence, so that a failure points at the offender that disturbed the
        // match.
        bystanders.expect_relay();
    }
    // Only the two bystanders are left.
    EXPECT_TRUE(eventually([&] { return server->connections() == 2; }));
}

TEST(bad_peers, one_who_never_reads_is_dropped_and_a_slow_reader_loses_nothing) {
    const test_server lender;  // of its certificate
    const wire::identity shown{lender.folder() / "certificate.pem", lender.folder() / "key.pem"};
    // The backlog of 64 MiB holds the whole flood: 40,000 messages of 501 to 505 bytes are about
    // 20 MB.
    const wire::link_rules roomy{.greeting_time = 60s, .silence = 60s, .incoming = {0, 1e9}, .backlog = 64 << 20};
    constexpr int beyond_any_buffer = 40'000;
    const auto numbered = [](int number) { return std::to_string(number) + std::string(500, '.'); };

    for (const bool has_room : {true, false}) {
        // New for each pass, since a promise can be set and a latch opened only once.
        wire::network sending, reading;
        std::promise<std::shared_ptr<wire::link>> caller;
        std::promise<wire::link_end> end;
        std::latch first_heard{1}, all_sent{1};
        std::atomic<int> heard = 0;

        const auto admit = [&](std::shared_ptr<wire::link> link, const std::string&) {
            caller.set_value(link);
            return wire::link_events{[](auto) {}, [&](wire::link_end reason) { end.set_value(reason); }};
        };
        const auto port = sending.listen("127.0.0.1", 0, shown, has_room ? roomy : test_server::quick().links, admit);
        const auto hear = [&](std::string_view message) {
            // The first message releases the sender, then the reader blocks here until everything
            // has been sent. Meanwhile it takes in nothing more, and the sender's backlog has to
            // grow.
            if (heard == 0) first_heard.count_down();
            all_sent.wait();
            // Counts only the message whose number is next, so reaching 40,000 shows that none was
            // lost, doubled or out of order.
            if (message == numbered(heard)) ++heard;
        };
        reading.dial({"127.0.0.1", port, server::read_fingerprint(shown.certificate)}, roomy, {hear, [](auto) {}});

        const auto link = caller.get_future().get();
        link->send(numbered(0));
        // Without this wait the flood could begin before the reader is stuck.
        first_heard.wait();
        for (int i = 1; i < beyond_any_buffer; ++i) link->send(numbered(i));
        all_sent.count_down();
        if (has_room) {
            EXPECT_TRUE(eventually([&] { return heard == beyond_any_buffer; }));
        } else {
            EXPECT_EQ(end.get_future().get(), wire::link_end::overrun);
        }
        // The callbacks refer to the promises and latches, which are declared after the networks
        // and so destroyed before them. Both networks are therefore stopped while these still
        // exist.
        reading.stop();
        sending.stop();
    }
}

TEST(bad_peers, a_stalled_or_garbled_handshake_ends) {
    auto options = test_server::quick();
    options.links.greeting_time = 300ms;
    test_server server{options};

    // One socket never says a word, the other sends plain HTTP where the handshake is due. The
    // `peer` below does complete its connection but never says hello.
    const raw_socket silent{server->destination().port}, garbled{server->destination().port};
    garbled.send("GET / HTTP/1.1\r\n\r\n");
    peer wordless{server->destination()};
    EXPECT_TRUE(eventually([&] { return silent.was_hung_up_on(); }));
    EXPECT_TRUE(eventually([&] { return garbled.was_hung_up_on(); }));
    EXPECT_NE(wordless.wait_for_end().value(), wire::link_end::timed_out);  // the server's patience ends first
}

TEST(bad_peers, one_address_holds_only_so_many_connections) {
    auto options = test_server::quick();
    options.max_per_address = 1;
    test_server server{options};
    std::optional<peer> first{std::in_place, server->destination(), "Ada"};
    EXPECT_EQ(peer{server->destination()}.wait_for_end(), wire::link_end::unreachable);

    first.reset();
    // The server learns of the hang-up a little later; until then the address still counts as full
    // and Bob could be turned away.
    ASSERT_TRUE(eventually([&] { return server->connections() == 0; }));
    EXPECT_NO_THROW(peer(server->destination(), "Bob"));
}

TEST(heartbeats, keep_a_quiet_game_connected_but_not_a_dead_one) {
    auto options = test_server::quick();
    options.links.silence = 1s;
    test_server server{options};
    peer quiet{server->destination(), "Ada"};

    wire::network dead;
    const auto link =
        dead.dial(server->destination(), {.greeting_time = 60s}, {[](std::string_view) {}, [](wire::link_end) {}});
    link->send(wire::encode_for_server(wire::hello{}));
    link->send(wire::encode_for_server(wire::login{"Bob"}));
    // Until Bob is known to the server, the count of one connection below could be met before he
    // was ever counted. The result is asserted only after `stop`, so that the network is stopped
    // on failure too.
    const bool came = eventually([&] { return server.log().find("Bob logged in") != std::string::npos; });
    dead.stop();
    ASSERT_TRUE(came);

    EXPECT_TRUE(eventually([&] { return server->connections() == 1; }));
    // Ada has sent no message of her own for longer than the allowed silence and must still get an
    // answer.
    quiet.catch_up();
}

TEST(trust, only_the_pinned_certificate_or_one_that_the_system_trusts_for_that_host) {
    test_server server;
    const auto [host, port, fingerprint] = server->destination();
    EXPECT_EQ(peer({host, port, std::string(64, '0')}).wait_for_end(), wire::link_end::untrusted);
    EXPECT_EQ(peer({host, port, ""}).wait_for_end(), wire::link_end::untrusted);

    ::setenv("SSL_CERT_FILE", (server.folder() / "certificate.pem").c_str(), 1);
    // `SSL_CERT_FILE` tells OpenSSL which certificates to trust, so the destination refused just
    // above is now accepted. "localhost" is still refused, because the certificate must also fit
    // the host that was dialled. The variable holds for the whole process and is removed
    // afterwards.
    EXPECT_NO_THROW(peer({host, port, ""}, "Ada"));
    EXPECT_EQ(peer({"localhost", port, ""}).wait_for_end(), wire::link_end::untrusted);
    ::unsetenv("SSL_CERT_FILE");
}

}  // namespace
}  // namespace test
