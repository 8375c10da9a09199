/*
 * Runs `hashing_line` on a single thread with jobs that do no hashing, and checks in which order,
 * after what waits and with which refusals it takes them. `line_under_test` supplies jobs that
 * note their network and start time on the line's thread, and the test reads these notes back
 * under a mutex. Tests about order first call `hold`, fill the line while its thread is stuck,
 * then count `go` down and wait with `eventually` until the expected number of runs has been
 * noted.
 */
#include <atomic>
#include <future>
#include <latch>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "server/hashing_line.h"
#include "server_support/test_server.h"

namespace test {
namespace {

using server::hashing_line;
using turn = hashing_line::turn;
using testing::ElementsAre;

/// Which networks' jobs ran on a line, when and in what order.
struct line_under_test {
    struct run {
        std::string network;
        // Taken as the job begins, so the gap between two runs includes the earlier job's own time
        // and can only be tested against a lower bound.
        wire::clock::time_point start;
    };

    // Guards `runs`, which the line's thread appends to while the test's thread polls it.
    std::mutex mutex;
    std::vector<run> runs;
    // A latch opens once and stays open, so `hold` can block the thread only once per object.
    std::latch go{1};
    hashing_line line;  // last, so that its thread stops first

    explicit line_under_test(const hashing_line::rules& rules) : line(rules) {}

    turn offer(
        const std::string& network, bool fails = false, std::function<void()> pushed_out = [] {}) {
        return offer_for("ada", network, fails, std::move(pushed_out));
    }

    turn offer_for(
        const std::string& account, const std::string& network, bool fails = false,
        std::function<void()> pushed_out = [] {}) {
        // The job runs after this call has returned, so it captures `network` and `fails` by
        // value. Its result tells the line whether the attempt failed, and a true one makes the
        // network's later jobs wait.
        return line.offer(
            network, account,
            [this, network, fails] {
                note(network);
                return fails;
            },
            std::move(pushed_out));
    }

    /// Keeps the line's thread busy until `go`.
    void hold() {
        // Returns only once the job is running. Offers made from then on find the thread busy and
        // stay in line, and the held job takes no waiting place: with `most_waiting = 3`, three
        // more still fit. Its run is noted too, hence the extra 1 in the expected counts.
        std::promise<void> started;
        line.offer(
            "192.0.2.99", "held",
            [&] {
                note("192.0.2.99");
                started.set_value();
                go.wait();
                return false;
            },
            [] {});
        started.get_future().wait();
    }

    std::size_t count() {
        const std::lock_guard lock{mutex};
        return runs.size();
    }

    std::vector<std::string> order() {
        const std::lock_guard lock{mutex};
        std::vector<std::string> networks;
        for (const run& each : runs) networks.push_back(each.network);
        return networks;
    }

private:
    void note(const std::string& network) {
        const std::lock_guard lock{mutex};
        runs.push_back({network, wire::clock::now()});
    }
};

// Four jobs of one network fit in the line and a fifth is `too_many_here`. The first one fails, so
// the two clean networks overtake the remaining three. Those start after 100 ms, then 200 ms, then
// 250 ms, where doubling again would give 400 ms but `longest_wait` caps it.
TEST(hashing, a_network_with_failures_waits_behind_the_others_and_longer_each_time) {
    line_under_test test{{.threads = 1, .first_wait = 100ms, .longest_wait = 250ms}};
    test.hold();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(test.offer("192.0.2.1", true), turn::taken);
    EXPECT_EQ(test.offer("192.0.2.1", true), turn::too_many_here);
    EXPECT_EQ(test.offer("192.0.2.2"), turn::taken);
    EXPECT_EQ(test.offer("192.0.2.3"), turn::taken);
    test.go.count_down();

    ASSERT_TRUE(eventually([&] { return test.count() == 7; }));
    EXPECT_THAT(test.order(), ElementsAre("192.0.2.99", "192.0.2.1", "192.0.2.2", "192.0.2.3", "192.0.2.1", "192.0.2.1",
                                          "192.0.2.1"));
    // Read without the mutex: the seventh run was the last job in line, so nothing appends any
    // more.
    const auto& runs = test.runs;
    EXPECT_GE(runs[4].start - runs[1].start, 100ms);
    EXPECT_GE(runs[5].start - runs[4].start, 200ms);
    EXPECT_GE(runs[6].start - runs[5].start, 250ms);
}

TEST(hashing, keeps_a_network_with_failures_waiting_no_longer_than_its_longest_wait_beyond_its_own) {
    line_under_test test{{.threads = 1, .first_wait = 50ms, .longest_wait = 100ms}};
    ASSERT_EQ(test.offer("192.0.2.1", true), turn::taken);
    ASSERT_TRUE(eventually([&] { return test.count() == 1; }));

    // Clean networks, one after the other, without end.
    std::atomic<bool> crowd = true;
    // The crowd offers its jobs straight to the line and never calls `note`, so `count` sees only
    // the two jobs of 192.0.2.1.
    std::atomic<int> newcomers = 0, gone = 0;
    std::function<void()> come = [&] {
        test.line.offer(
            fmt::format("198.51.100.{}", ++newcomers % 200), "ada",
            [&] {
                std::this_thread::sleep_for(2ms);
                // The successor is offered, and counted in `newcomers`, before this job counts
                // itself in `gone`. The two numbers can therefore agree only when no job of the
                // crowd is left.
                if (crowd) come();
                ++gone;
                return false;
            },
            [] {});
    };
    // Two chains, so that while a job of one runs, a job of the other can be waiting and the line
    // need not fall empty.
    come();
    come();
    const auto offered = wire::clock::now();
    EXPECT_EQ(test.offer("192.0.2.1"), turn::taken);
    EXPECT_TRUE(eventually([&] { return test.count() == 2; }, 2s)) << "starved";
    // At about 2 ms a job, well over ten fit into the 50 ms that the failed network has to wait.
    // Fewer would mean that it did not wait behind the crowd.
    EXPECT_GT(newcomers, 10) << "the crowd went first";
    crowd = false;
    EXPECT_TRUE(eventually([&] { return gone == newcomers; }));  // before what they use goes
    ASSERT_EQ(test.count(), 2U);
    EXPECT_LT(test.runs[1].start - offered, 1s);
}

/// Once every guesser has waited its longest wait, and a flood is larger than the line can hash, they always have,
/// and once took every turn while a player waited until the flood stopped.
TEST(hashing, starved_networks_with_failures_take_every_other_turn_while_clean_ones_wait) {
    line_under_test test{{.threads = 1, .first_wait = 10ms, .longest_wait = 10ms}};
    constexpr int guessers = 16, clean = 40;
    const auto guesser = [](int i) { return fmt::format("203.0.113.{}", i + 1); };
    // This first failure gives the guessers a wait to serve; without it their later offers would
    // count as clean.
    for (int i = 0; i < guessers; ++i) ASSERT_EQ(test.offer(guesser(i), true), turn::taken);
    ASSERT_TRUE(eventually([&] { return test.count() == guessers; }));
    test.hold();
    for (int i = 0; i < guessers; ++i) {
        for (int again = 0; again < 3; ++again) ASSERT_EQ(test.offer(guesser(i), true), turn::taken);
    }
    for (int i = 0; i < clean; ++i) ASSERT_EQ(test.offer(fmt::format("198.51.100.{}", i + 1)), turn::taken);
    std::this_thread::sleep_for(30ms);  // so that every guesser has waited its longest wait beyond its own
    test.go.count_down();

    // 16 first guesses, the held job, 48 repeated guesses and 40 clean jobs make 105 runs.
    ASSERT_TRUE(eventually([&] { return test.count() == guessers * 4 + 1 + clean; }));
    const auto order = test.order();
    int guesses = 0, cleans = 0;
    // Skips the 16 first guesses and the held job. The loop needs no check for the end, because
    // the 40 clean runs it stops at are known to be in `order`.
    for (auto each = order.begin() + guessers + 1; cleans < clean; ++each) {
        (each->starts_with("203.") ? guesses : cleans) += 1;
        // Checked after every turn, so guessers may lead by one turn at most: guess, clean, guess
        // passes, while two guesses in a row at the start fail.
        ASSERT_LE(guesses, cleans + 1) << "after " << guesses + cleans << " turns";
    }
    EXPECT_GE(guesses, guessers) << "each starved one had a turn while the clean ones waited";
}

// The accounts take turns, whatever the number of networks behind them. After the held job come
// one for victim, one for ada and one for bob; then only victim has jobs left, and its second and
// third follow directly.
TEST(hashing, guesses_for_one_account_from_many_fresh_networks_keep_another_account_waiting_one_turn_at_most) {
    line_under_test test{{.threads = 1}};
    test.hold();
    for (int i = 0; i < 20; ++i) ASSERT_EQ(test.offer_for("victim", fmt::format("198.51.100.{}", i + 1)), turn::taken);
    ASSERT_EQ(test.offer_for("ada", "192.0.2.1"), turn::taken);
    ASSERT_EQ(test.offer_for("bob", "192.0.2.2"), turn::taken);
    test.go.count_down();

    ASSERT_TRUE(eventually([&] { return test.count() == 23; }));
    const auto order = test.order();
    EXPECT_THAT(std::vector(order.begin() + 1, order.begin() + 6),
                ElementsAre("198.51.100.1", "192.0.2.1", "192.0.2.2", "198.51.100.2", "198.51.100.3"));
}

TEST(hashing, a_network_with_failures_keeps_in_line_only_what_its_waits_let_come_soon) {
    struct stay {
        std::chrono::milliseconds longest;
        int kept;
    };
    // After its first failure its waits are 1, 2, 4 and 4 s.
    for (const auto& [longest, kept] : {stay{11s, 4}, {7s, 3}, {6s, 2}, {3s, 2}, {2s, 1}}) {
        line_under_test test{{.threads = 1, .first_wait = 1s, .longest_wait = 4s, .longest_stay = longest}};
        ASSERT_EQ(test.offer("192.0.2.1", true), turn::taken);
        ASSERT_TRUE(eventually([&] { return test.count() == 1; }));
        int taken = 0;
        for (int i = 0; i < 5; ++i) taken += test.offer("192.0.2.1", true) == turn::taken;
        EXPECT_EQ(taken, kept) << longest.count();
    }
}

/// Nothing marks a network before its first failure, so a crowd of fresh ones once filled the line with guesses for
/// one account and a player of another heard that the server was full.
TEST(hashing, a_line_full_of_first_guesses_for_one_account_makes_room_for_another) {
    line_under_test test{{.threads = 1, .most_waiting = 3}};
    test.hold();
    std::vector<std::string> pushed_out;
    const auto offer = [&](const char* account, const std::string& network) {
        // The list is compared right after an offer returns, so the line has to call this before
        // it answers the newcomer.
        return test.offer_for(account, network, false, [&pushed_out, network] { pushed_out.push_back(network); });
    };
    for (int i = 1; i <= 3; ++i) ASSERT_EQ(offer("victim", fmt::format("198.51.100.{}", i)), turn::taken);
    // The offering account is itself the one with the most jobs waiting, so nothing is pushed out
    // for it.
    EXPECT_EQ(offer("victim", "198.51.100.4"), turn::full);
    // Another account takes the place of victim's newest job; the next one takes that of the
    // second newest. After that victim, ada and bob have one job each, and cid finds no room.
    EXPECT_EQ(offer("ada", "192.0.2.1"), turn::taken);
    EXPECT_THAT(pushed_out, ElementsAre("198.51.100.3"));
    EXPECT_EQ(offer("bob", "192.0.2.2"), turn::taken);
    EXPECT_THAT(pushed_out, ElementsAre("198.51.100.3", "198.51.100.2"));
    EXPECT_EQ(offer("cid", "192.0.2.3"), turn::full) << "no account waits for more than one";
    test.go.count_down();
    ASSERT_TRUE(eventually([&] { return test.count() == 4; }));
}

TEST(hashing, a_full_line_makes_room_for_a_network_without_failures_by_pushing_out_the_worst) {
    line_under_test test{{.threads = 1, .most_waiting = 3, .first_wait = 50ms}};
    // One failure for 192.0.2.1 and two for 192.0.2.2, one after the other.
    for (const char* network : {"192.0.2.1", "192.0.2.2", "192.0.2.2"}) {
        // Waiting for one more run before the next offer keeps these jobs from piling up in the
        // line.
        const std::size_t before = test.count();
        ASSERT_EQ(test.offer(network, true), turn::taken);
        ASSERT_TRUE(eventually([&] { return test.count() == before + 1; }));
    }
    test.hold();

    std::vector<std::string> pushed_out;
    const auto offer = [&](const std::string& network) {
        return test.offer(network, false, [&pushed_out, network] { pushed_out.push_back(network); });
    };
    EXPECT_EQ(offer("192.0.2.1"), turn::taken);  // the line is full with these
    EXPECT_EQ(offer("192.0.2.2"), turn::taken);
    EXPECT_EQ(offer("192.0.2.2"), turn::taken);
    struct newcomer {
        const char* network;
        turn expected;
        std::vector<std::string> pushed_out;
    };
    for (const auto& [network, expected, then_pushed_out] :
         {newcomer{"192.0.2.1", turn::too_many_here, {}},
          {"192.0.2.3", turn::taken, {"192.0.2.2"}},
          {"192.0.2.4", turn::taken, {"192.0.2.2", "192.0.2.2"}},
          {"192.0.2.5", turn::taken, {"192.0.2.2", "192.0.2.2", "192.0.2.1"}},
          {"192.0.2.6", turn::full, {"192.0.2.2", "192.0.2.2", "192.0.2.1"}}}) {
        EXPECT_EQ(offer(network), expected) << network;
        EXPECT_EQ(pushed_out, then_pushed_out) << network;
    }
    test.go.count_down();
    // Three failures, the held job and the three newcomers make 7; the three jobs that were pushed
    // out never run.
    ASSERT_TRUE(eventually([&] { return test.count() == 7; }));
    EXPECT_THAT(test.order(), ElementsAre("192.0.2.1", "192.0.2.2", "192.0.2.2", "192.0.2.99", "192.0.2.3", "192.0.2.4",
                                          "192.0.2.5"));
}

}  // namespace
}  // namespace test
