#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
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

/// What has come of a request so far. Beyond the first two, the door refuses the request itself.
enum class arrival {
    partial,
    whole,           ///< or enough of it to see that a body of a given length is too large, which the page says
    malformed,       ///< a line break that stands alone in the head, or chunks that break their own framing
    body_too_large,  ///< chunks beyond the body's limit, by what they hold
    line_too_long,   ///< the request line
    head_too_large,  ///< a header line, or all of them
    unknown_coding,  ///< a transfer coding other than chunks
};

/// Whether the request has all come, by its head. Takes an `Expect` header out of it, since the door answers that
/// itself, and says so in `go_ahead_asked`. A chunked body that has all come is put back together in its place, with
/// its length and without its trailer, so that the page only ever reads a body of a given length.
/// What is known of a request once its head has all come, so that each later piece of its body does not have the whole
/// head read again.
struct read_head {
    std::size_t body_start = 0;  ///< 0 while the head is still coming
    bool chunked = false;
    std::optional<std::size_t> length;  ///< of a body not in chunks, where the head says it readably
};
arrival arrival_of(std::string& request, std::size_t largest_body, bool& go_ahead_asked, read_head& known);
/// For a request that has all come at once.
inline arrival arrival_of(std::string& request, std::size_t largest_body, bool& go_ahead_asked) {
    read_head fresh;
    return arrival_of(request, largest_body, go_ahead_asked, fresh);
}

/// The front of the registration page. On one thread of its own it takes every visitor, shakes hands and reads each
/// request until it has come whole, and only then gives it to a thread that answers. A visitor who sends its handshake
/// a byte now and then costs nothing but its socket, and one who so sends its request only its TLS state, where a
/// thread of its own would be held for all of its time: with the load test's slow visitors, half of them at their
/// handshake and half at their request, 448 took the server from 32 to 41 MiB at most, and with a thread for each, as
/// the web library has it, from 40 to 74 MiB, the 512 idle threads costing 8 MiB by themselves.
///
/// When all of its places are held, a newcomer takes the place of a visit whose request has not all come, the one that
/// has waited longest among the networks with the most such visits: a crowd that holds the page a few visits to each of
/// many networks pushes out its own, and a visit that has come whole is never lost.
class page_door {
public:
    /// Visits at once from one address, and the threads that answer those whose requests have come; the visits in all
    /// are a setting.
    static constexpr int visits_per_address = 4, answering_threads = 8;
    /// Plain bytes: the request line and each header line with its line break, as the web library reads them, and all
    /// of them before the blank line; and bytes on the wire, handshake and all.
    static constexpr std::size_t longest_line = 8 * 1024, largest_head = 16 * 1024, largest_visit = 32 * 1024;

    /// Takes a whole request and the visitor's address, and answers the bytes of the response. Any of the answering
    /// threads may call it.
    using answerer = std::function<std::string(const std::string& request, const std::string& address)>;
    /// The bytes of a response with that status and the page that says why. The door's own thread calls it.
    using refuser = std::function<std::string(int status)>;

    /// Throws when it cannot listen.
    page_door(const options&, refusal_log&, std::size_t largest_body, answerer, refuser);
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
    bool refuse(visit&, int status);
    bool write_out(visit&);
    bool drop_the_rest(visit&);
    bool cut_off(visit&, refusal_log::refusal);
    bool finish(visit&, bool reset);
    bool make_room();
    void stop_arriving(visit&);

    // What each network holds, and the index of whose place a newcomer takes.
    struct network_places {
        int held = 0;                      ///< visits, and gone visitors whose answers are still being made
        std::set<std::uint64_t> arriving;  ///< by number, which is the order in which they came
    };
    void join(const std::string& network, std::uint64_t visit);
    void arrived(const std::string& network, std::uint64_t visit);
    void leave(const std::string& network);
    void unlist(const network_places&);
    void list(const network_places&);

    const milliseconds silence_, longest_visit_;
    const int most_visits_;
    const std::size_t largest_body_;
    refusal_log& refusals_;
    const answerer answer_;
    const refuser refusal_page_;
    const wire::tls_settings tls_;
    int listener_ = -1, poller_ = -1, wake_ = -1;
    std::uint16_t port_ = 0;

    // Only the door's thread touches these.
    std::unordered_map<std::uint64_t, std::unique_ptr<visit>> visits_;
    std::unordered_map<std::string, network_places> per_network_;
    /// Each network with visits still arriving, as minus their count and the first of them to have come: so ordered,
    /// the first holds the visit to push out.
    std::set<std::pair<int, std::uint64_t>> to_push_out_;
    std::unordered_map<std::uint64_t, std::string> unread_answers_;  ///< of visitors who have gone, by network
    std::uint64_t next_id_;
    clock::time_point accepting_again_{}, next_sweep_{};

    std::mutex answers_mutex_;
    std::vector<std::pair<std::uint64_t, std::string>> answers_;
    work_queue answering_;
    std::jthread thread_;  // last, so that it starts once all is there
};

}  // namespace server
