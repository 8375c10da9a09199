#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "wire/allowance.h"

namespace wire {

using std::chrono::milliseconds;

/// One TLS connection that carries framed messages. Any thread may use it, and nothing here waits for the peer.
class link {
public:
    virtual ~link() = default;

    /// Delivered in order, or the link ends, and after what was sent before it with `send_latest`. What is sent before
    /// the handshake waits for it.
    virtual void send(std::string_view message) = 0;
    /// Replaces the last message sent this way, if that one is still waiting and no `send` has followed it.
    virtual void send_latest(std::string_view message) = 0;
    /// Hangs up after what is waiting has gone out.
    virtual void close() = 0;
};

enum class link_end {
    closed,       ///< by either side, or by the network
    unreachable,  ///< no connection or no handshake
    untrusted,    ///< not the expected certificate
    timed_out,
    overrun,  ///< an oversized message, a flood, or a peer that does not read
};

/// Called on the link's network thread, one at a time. `ended` is the last call, and comes once.
struct link_events {
    std::function<void(std::string_view message)> received;
    std::function<void(link_end)> ended;
};

/// What a link puts up with. The listening side sends heartbeats and the dialling side answers them.
struct link_rules {
    milliseconds greeting_time{4000};  ///< from the start to the peer's first message
    milliseconds silence{15'000};
    rate incoming{500, 4000};          ///< frames
    std::size_t backlog = 128 * 1024;  ///< bytes waiting to be sent
    milliseconds pace{0};              ///< the least time between two writes
};

struct destination {
    std::string host;
    std::uint16_t port = 0;
    /// In lower-case hexadecimal. Without one the certificate must be for `host` and trusted by the system.
    std::string fingerprint;
};

/// PEM files.
struct identity {
    std::filesystem::path certificate, key;
};

/// Threads that run links and timers. It must outlive its links.
class network {
public:
    /// Decides on a caller before any handshake; no events means no.
    using admission = std::function<std::optional<link_events>(std::shared_ptr<link>, const std::string& address)>;

    explicit network(int threads = 1);
    ~network();

    /// Answers the port, which the system chooses if it was 0. Throws when it cannot listen.
    std::uint16_t listen(const std::string& address, std::uint16_t port, const identity&, link_rules, admission);
    /// From `from`, one of this machine's addresses, when it is given.
    std::shared_ptr<link> dial(destination, link_rules, link_events, std::string from = {});
    void every(milliseconds interval, std::function<void()> action);

    /// No event or timer runs after this.
    void stop();

private:
    struct state;
    std::unique_ptr<state> state_;
};

/// Raises the process's limit on open files as far as it may.
void allow_many_links();

}  // namespace wire
