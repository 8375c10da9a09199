#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "server/service.h"

namespace test {

using namespace std::chrono_literals;

/// Tries until it holds. The patience is only ever used up by a test that fails.
template <class Condition>
[[nodiscard]] bool eventually(Condition holds, std::chrono::milliseconds patience = 60s) {
    for (const auto end = wire::clock::now() + patience; !holds(); std::this_thread::sleep_for(1ms)) {
        if (wire::clock::now() > end) return false;
    }
    return true;
}

/// The real server on free loopback ports, with a folder of its own that goes with it. Its countdowns and matches
/// stand still until the test lets time pass, so that it does not matter how fast the games step.
class test_server {
public:
    /// Without a countdown, patient with a busy machine, and with room for many players from one address.
    static server::options quick();

    explicit test_server(server::options = quick());
    ~test_server();

    server::service* operator->() { return &*service_; }
    void stop() { service_.reset(); }
    /// On the same port and files.
    void restart();
    void let_pass(std::chrono::milliseconds time) { match_time_ = match_time_.load() + time; }

    const std::filesystem::path& folder() const { return options_.data_folder; }
    std::string log() const;

    void add_account(const std::string& name, const std::string& password) const;
    /// Writes the services.toml that makes a game with that user folder play here.
    void introduce_to(const std::filesystem::path& user_folder) const;

private:
    std::atomic<wire::clock::time_point> match_time_{};
    server::options options_;
    mutable std::mutex log_mutex_;
    std::string log_;
    std::optional<server::service> service_;
};

}  // namespace test
