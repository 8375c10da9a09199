#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "server/options.h"
#include "server/refusal_log.h"
#include "server/work_queue.h"
#include "wire/tls_session.h"

namespace server {

/// What has come of a request so far.
enum class arrival {
    partial,
    whole,      ///< or enough of it to see that its body is too large, which the rest would not change
    oversized,  ///< a head beyond its limit
};

/// Whether the request has all come, by its head. Takes an `Expect` header out of it, since the door answers that
/// itself, and says so in `go_ahead_asked`.
arrival arrival_of(std::string& request, std::size_t largest_body, bool& go_ahead_asked);

/// The front of the registration page. On one thread of its own it takes every visitor, shakes hands and reads each
/// request until it has come whole, and only then gives it to a thread that answers. A visitor who sends its handshake
/// a byte now and then costs nothing but its socket, and one who so sends its request only its TLS state, where a
/// thread of its own would be held for all of its time: with the load test's slow visitors, half of them at their
/// handshake and half at their request, 448 took the server from 32 to 41 MiB at most, and with a thread for each, as
/// the web library has it, from 40 to 74 MiB, the 512 idle threads costing 8 MiB by themselves.
class page_door {
public:
    /// Visits at once, in all and from one address, and the threads that answer those whose requests have come.
    static constexpr int visits = 1024, visits_per_address = 4, answering_threads = 8;
    /// Plain bytes, before the blank line after the headers; and bytes on the wire, handshake and all.
    static constexpr std::size_t largest_head = 16 * 1024, largest_visit = 32 * 1024;

    /// Takes a whole request and the visitor's address, and answers the bytes of the response. Any of the answering
    /// threads may call it.
    using answerer = std::function<std::string(const std::string& request, const std::string& address)>;

    /// Throws when it cannot listen.
    page_door(const options&, refusal_log&, std::size_t largest_body, answerer);
    ~page_door();

    std::uint16_t port() const { return port_; }

private:
    struct visit;

    void run(std::stop_token);
    void admit();
    void advance(std::uint64_t visit, std::uint32_t events);
    void take_answers();
    void sweep(clock::time_point now);
    void watch(visit&);
    // These answer whether the visit goes on; when it does not, it is gone.
    bool read_request(visit&);
    bool hand_over(visit&);
    bool write_out(visit&);
    bool drop_the_rest(visit&);
    bool cut_off(visit&, refusal_log::refusal);
    bool finish(visit&, bool reset);
    void leave(const std::string& network);

    const milliseconds silence_, longest_visit_;
    const std::size_t largest_body_;
    refusal_log& refusals_;
    const answerer answer_;
    const wire::tls_settings tls_;
    int listener_ = -1, poller_ = -1, wake_ = -1;
    std::uint16_t port_ = 0;

    // Only the door's thread touches these.
    std::unordered_map<std::uint64_t, std::unique_ptr<visit>> visits_;
    std::unordered_map<std::string, int> per_network_;
    std::unordered_map<std::uint64_t, std::string> unread_answers_;  ///< of visitors who have gone, by network
    std::uint64_t next_id_;
    clock::time_point accepting_again_{}, next_sweep_{};

    std::mutex answers_mutex_;
    std::vector<std::pair<std::uint64_t, std::string>> answers_;
    work_queue answering_;
    std::jthread thread_;  // last, so that it starts once all is there
};

}  // namespace server
