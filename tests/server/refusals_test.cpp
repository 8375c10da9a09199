/*
 * Checks how refusals are gathered into log lines, first on a `refusal_log` alone with times
 * chosen by the test, then through a running server. `written_log` collects the lines and moves
 * time by passing later points to `tick`, so no test has to wait a real minute.
 */
#include <gmock/gmock.h>

#include "server/refusal_log.h"
#include "server_support/peer.h"

namespace test {
namespace {

using enum server::refusal_log::refusal;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct written_log {
    std::vector<std::string> lines;
    // The callback keeps `this`, so an object must stay where it was built.
    server::refusal_log refusals{[this](std::string_view line) { lines.emplace_back(line); }};
    wire::clock::time_point start = wire::clock::now();

    // `passed` counts from `start`, not from the previous call. The lines are handed over and
    // cleared, so each call returns only what is new.
    std::vector<std::string> after(std::chrono::seconds passed) {
        refusals.tick(start + passed);
        return std::exchange(lines, {});
    }
};

TEST(refusals, are_told_by_address_at_most_once_a_minute) {
    written_log log;
    for (int i = 0; i < 10'000; ++i) log.refusals.note("127.0.0.5", connection);
    for (const char* account : {"Ada", "Bob", "Ada"}) log.refusals.note("127.0.0.5", failed_login, account);
    log.refusals.note("127.0.0.5", lockout);
    log.refusals.note("2001:db8::7", slow_request);
    log.refusals.note("2001:db8::9", oversized_request);

    // IPv6 addresses are counted together by their /64 network, with the last one seen named. The
    // order of the addresses is left open.
    EXPECT_THAT(log.after(0s),
                testing::UnorderedElementsAre(
                    "refused from 127.0.0.5: 10000 connections, 3 failed logins (Ada 2, Bob 1), 1 lockout",
                    "refused from 2001:db8::/64 (last 2001:db8::9): 1 slow request, 1 oversized request"));

    log.refusals.note("127.0.0.5", timeout);
    log.refusals.note("127.0.0.6", misbehaved);
    EXPECT_THAT(log.after(30s), ElementsAre("refused from 127.0.0.6: 1 connection dropped for misbehaving"));
    EXPECT_THAT(log.after(59s), IsEmpty());
    EXPECT_THAT(log.after(60s), ElementsAre("refused from 127.0.0.5: 1 connection that timed out"));
    EXPECT_THAT(log.after(200s), IsEmpty());  // nothing new, and the quiet ones are forgotten
}

TEST(refusals, name_a_few_accounts_and_count_the_rest_together) {
    written_log log;
    // Of twelve names the first eight are listed and the other four summed up, which bounds the
    // length of a line.
    for (int i = 0; i < 12; ++i) log.refusals.note("127.0.0.5", failed_login, "name" + std::to_string(i));
    EXPECT_THAT(log.after(0s), ElementsAre(HasSubstr("12 failed logins (name0 1, name1 1, name2 1, name3 1, "
                                                     "name4 1, name5 1, name6 1, name7 1, 4 for other accounts)")));
}

TEST(refusals, reach_the_servers_log) {
    test_server server;
    server.add_account("Ada", "correct horse");
    {
        peer rude{server->destination()};
        rude.link().send("\xff\xff\xff");
        // Waits until the server has dropped the peer, so this refusal has happened before the
        // guesser begins.
        rude.wait_for_end();
    }
    peer guesser{server->destination()};
    guesser.say(wire::hello{});
    ASSERT_EQ(guesser.log_in("Ada", "wrong horse"), wire::login_result::wrong_password);
    server.let_pass(server::refusal_log::interval);  // in case the two came in two lines
    for (const char* said : {"1 connection dropped for misbehaving", "1 failed login (Ada 1)"}) {
        EXPECT_TRUE(eventually([&] { return server.log().find(said) != std::string::npos; })) << said;
    }
    // Comes last, when the failed login is known to be in the log: the account is named there, the
    // password tried is not.
    EXPECT_EQ(server.log().find("wrong horse"), std::string::npos);
}

}  // namespace
}  // namespace test
