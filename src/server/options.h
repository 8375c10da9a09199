#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "server/hashing_line.h"
#include "wire/messages.h"
#include "wire/network.h"

namespace server {

using std::chrono::milliseconds;
using wire::clock;

struct options {
    std::filesystem::path data_folder;  ///< accounts, bans, and the certificate it makes for itself
    wire::identity identity;            ///< the operator's own, if any

    std::string address = "127.0.0.1";
    std::string public_host;                          ///< how players reach it, if not by `address`
    std::uint16_t port = wire::default_port;          ///< 0: any free one
    std::uint16_t web_port = wire::default_port + 1;  ///< likewise
    int threads = 1;

    milliseconds countdown = std::chrono::seconds{5};
    milliseconds match_length = std::chrono::seconds{120};
    /// By which those two pass, and the minutes of the log of refusals. Any thread may ask it.
    std::function<clock::time_point()> match_clock = clock::now;

    int max_players = 4000;
    int max_per_address = 16;  ///< connections
    wire::link_rules links;
    /// On the registration page: the longest pause of a visitor, and the longest visit, handshake and all.
    milliseconds page_silence = std::chrono::seconds{2}, page_visit = std::chrono::seconds{10};
    /// Its visits at once, and the whole requests that may wait for one of its answering threads.
    int page_visits = 1024, page_line = 1024;
    /// Behind the hashes of the addresses whose passwords failed, a registration's turn may be long in coming; after
    /// this the visitor hears that the server is busy.
    milliseconds registration_wait = std::chrono::seconds{5};
    wire::rate copies{60, 1200};            ///< per connection
    wire::rate questions{20, 200};          ///< account questions, logins and searches, per connection
    wire::rate password_attempts{0.1, 10};  ///< wrong ones, per address
    hashing_line::rules hashing;
    wire::rate registrations{0.01, 10};  ///< per address

    /// Takes one line at a time, from any thread.
    std::function<void(std::string_view)> log = [](std::string_view) {};
};

}  // namespace server
