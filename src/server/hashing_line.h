#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "wire/allowance.h"

namespace server {

/// The password hashes, which are slow on purpose, shared out between the networks that ask for them (as
/// `network_of` counts them): each network has one hashed at a time, in turns with the others. One whose passwords
/// failed waits behind those whose did not, and longer after each failure, so that a flood of guesses from many
/// addresses keeps no honest player waiting; but never more than its longest wait beyond its own, so that a flood of
/// clean ones starves nobody. Once it has waited that long, it takes every other turn while clean ones wait, so that
/// a flood of guesses larger than the line can hash still leaves them half.
///
/// Networks without failures also take turns by the account that they ask for: the one whose last hash is least
/// recent goes first. Guesses for one account from thousands of fresh networks then take one turn in each round, and
/// a player of another account waits for at most one hash per account that waits. Any thread may use it.
class hashing_line {
public:
    struct rules {
        int threads = 2;
        std::size_t most_waiting = 4096;   ///< in all
        std::size_t most_per_network = 4;  ///< waiting and being hashed
        /// After a network's first failure, doubling with each further one.
        std::chrono::milliseconds first_wait{250}, longest_wait{30'000};
        std::chrono::minutes failures_forgotten_after{10};
        /// A network with failures keeps in line, beyond its first, only as many as its waits, each longer than the
        /// last, let come to be hashed within this; the rest are refused at once rather than held for minutes.
        std::chrono::milliseconds longest_stay{45'000};
    };
    enum class turn { taken, too_many_here, full };
    /// Answers whether the password it tried was wrong. It must not throw.
    using job = std::function<bool()>;

    explicit hashing_line(const rules&);
    ~hashing_line() { stop(); }

    /// For `account`, the folded name whose password it hashes. When the line is full, a job of a network without
    /// failures pushes out the last one of the network with the most, or, where none has any, the last one of the
    /// account with the most jobs, if that is another: that one's `pushed_out` is called instead, from within this
    /// call. It must not throw either.
    turn offer(const std::string& address, const std::string& account, job, std::function<void()> pushed_out);

    /// Waits for the running jobs; those still in line never run.
    void stop() { threads_.clear(); }

private:
    using clock = wire::clock;

    struct account_turns {
        std::size_t jobs = 0;         ///< waiting and being hashed
        std::uint64_t last_turn = 0;  ///< the least recent goes first
    };
    /// Stays where it is while it has jobs, whatever else comes and goes.
    using account = std::unordered_map<std::string, account_turns>::value_type;
    struct waiting_job {
        account* of;
        job run;
        std::function<void()> pushed_out;
    };
    struct network_line {
        std::deque<waiting_job> jobs;
        bool hashing = false;
        std::uint64_t last_turn = 0;  ///< the least recent goes first
    };
    struct failures {
        int count = 0;
        clock::time_point last{};
    };
    struct choice {
        network_line* line = nullptr;
        const std::string* network = nullptr;
        clock::time_point ready{};  ///< of a network with failures; without a line, when the first one will be
        bool starved = false;       ///< one with failures that has waited its longest wait beyond its own
    };

    /// Beyond these, the oldest failures are forgotten first.
    static constexpr std::size_t most_networks_with_failures = 20'000;

    void work(std::stop_token);
    choice next_turn(clock::time_point now);
    static bool goes_before(const network_line&, const network_line&);
    std::function<void()> make_room(clock::time_point now, const std::string& newcomer);
    void done_with(account&);
    const failures* failures_of(const std::string& network, clock::time_point now) const;
    std::chrono::milliseconds wait_after(int failures) const;
    clock::time_point ready_at(const failures&) const;
    /// Whether a job behind that many of its network's would come to be hashed within the longest stay.
    bool comes_soon(const failures&, std::size_t ahead) const;
    void note_failure(const std::string& network, clock::time_point now);

    const rules rules_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::uint64_t changes_ = 0, turns_ = 0;
    std::size_t waiting_ = 0;
    bool starved_went_last_ = false;
    std::unordered_map<std::string, network_line> lines_;      ///< of the networks with jobs
    std::unordered_map<std::string, account_turns> accounts_;  ///< of the accounts with jobs
    std::unordered_map<std::string, failures> failures_;
    std::vector<std::jthread> threads_;
};

}  // namespace server
