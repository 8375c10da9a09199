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
/// clean ones starves nobody. Any thread may use it.
class hashing_line {
public:
    struct rules {
        int threads = 2;
        std::size_t most_waiting = 4096;   ///< in all
        std::size_t most_per_network = 4;  ///< waiting and being hashed
        /// After a network's first failure, doubling with each further one.
        std::chrono::milliseconds first_wait{250}, longest_wait{30'000};
        std::chrono::minutes failures_forgotten_after{10};
    };
    enum class turn { taken, too_many_here, full };
    /// Answers whether the password it tried was wrong. It must not throw.
    using job = std::function<bool()>;

    explicit hashing_line(const rules&);
    ~hashing_line() { stop(); }

    /// When the line is full, a job of a network without failures pushes out the last one of the network with the
    /// most: that one's `pushed_out` is called instead, from within this call. It must not throw either.
    turn offer(const std::string& address, job, std::function<void()> pushed_out);

    /// Waits for the running jobs; those still in line never run.
    void stop() { threads_.clear(); }

private:
    using clock = wire::clock;

    struct waiting_job {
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
    };

    /// Beyond these, the oldest failures are forgotten first.
    static constexpr std::size_t most_networks_with_failures = 20'000;

    void work(std::stop_token);
    choice next_turn(clock::time_point now);
    std::function<void()> make_room(clock::time_point now);
    const failures* failures_of(const std::string& network, clock::time_point now) const;
    clock::time_point ready_at(const failures&) const;
    void note_failure(const std::string& network, clock::time_point now);

    const rules rules_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::uint64_t changes_ = 0, turns_ = 0;
    std::size_t waiting_ = 0;
    std::unordered_map<std::string, network_line> lines_;  ///< of the networks with jobs
    std::unordered_map<std::string, failures> failures_;
    std::vector<std::jthread> threads_;
};

}  // namespace server
