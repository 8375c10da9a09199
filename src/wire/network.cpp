// The only file that sees Asio.

#include "wire/network.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <list>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <asio.hpp>
#include <sys/resource.h>

#include "wire/framing.h"
#include "wire/tls_session.h"

namespace wire {
namespace {

using asio::error_code;
using asio::ip::tcp;
using executor = asio::io_context::executor_type;
using tcp_socket = asio::basic_stream_socket<tcp, executor>;
using timer = asio::basic_waitable_timer<clock, asio::wait_traits<clock>, executor>;

// Upper bound for a round of `keep_watch`: with 15 s of silence allowed, a quarter would be 3750
// ms, so 2000 ms is taken.
constexpr milliseconds slowest_heartbeat{2000};
constexpr milliseconds closing_time{1000};
constexpr milliseconds accept_retry{100};
/// A thread rests this long after each round of work. Under load that is much cheaper than being woken for every
/// message, and an idle thread still answers at once.
constexpr std::chrono::microseconds gathering_time{500};

// Once the link is started, its callers touch only the queue, under its mutex, and post the rest
// to `thread_`, where the socket, TLS and timers are used. Pending handlers hold a shared pointer,
// so the link lasts until its last operation has finished, even if its owner drops it.
class tls_link final : public link, public std::enable_shared_from_this<tls_link> {
public:
    tls_link(tcp_socket socket, link_rules rules)
        : thread_(socket.get_executor()), socket_(std::move(socket)), rules_(rules), incoming_(rules.incoming) {}

    void answer(tls_settings tls, link_events events) {
        sends_heartbeats_ = true;
        events_ = std::move(events);
        asio::post(thread_, [this, self = shared_from_this(), tls] {
            give_up_in(rules_.greeting_time);
            tls_.emplace(tls);
            begin();
        });
    }

    void dial(destination to, link_events events, std::string from) {
        destination_ = std::move(to);
        events_ = std::move(events);
        from_ = std::move(from);
        asio::post(thread_, [this, self = shared_from_this()] {
            give_up_in(rules_.greeting_time);
            resolve();
        });
    }

    void send(std::string_view message) override {
        enqueue([&] {
            if (waiting_.size() < rules_.backlog) {
                // A waiting latest message is older than this one, so it moves into the queue
                // first; later calls of `send_latest` can no longer replace it.
                if (!latest_.empty()) append_frame(waiting_, std::exchange(latest_, {}));
                append_frame(waiting_, message);
            } else {
                refusing_ = true;
                // Posted and not called, since `end` locks the mutex that `enqueue` holds here,
                // and belongs to the link's thread.
                asio::post(thread_, [this, self = shared_from_this()] { end(link_end::overrun); });
            }
        });
    }

    void send_latest(std::string_view message) override {
        enqueue([&] { latest_ = message; });
    }

    void close() override {
        enqueue([&] {
            refusing_ = true;
            asio::post(thread_, [this, self = shared_from_this()] {
                closing_ = true;
                if (!secured()) return end(link_end::closed);
                give_up_in(closing_time);
                flush();
            });
        });
    }

private:
    /// A completion handler that keeps the link alive, and ends it on an error.
    template <class Next>
    auto then(link_end failure, Next next) {
        // An operation may have succeeded just before `end` closed the socket, so even a good
        // result is checked against `ended_`.
        return [this, self = shared_from_this(), failure, next](error_code error, auto... results) -> void {
            if (error) return end(failure);
            if (!ended_) next(results...);
        };
    }

    /// Setting a timer again silently drops what it was to do.
    template <class Next>
    void after(timer& which, milliseconds delay, Next next) {
        if (ended_) return;
        which.expires_after(delay);
        which.async_wait([this, self = shared_from_this(), next](error_code cancelled) {
            if (!cancelled && !ended_) next();
        });
    }

    void resolve() {
        auto resolver = std::make_shared<tcp::resolver>(thread_);
        resolver->async_resolve(destination_.host, std::to_string(destination_.port), tcp::resolver::numeric_service,
                                then(link_end::unreachable, [this, resolver](const auto& found) { connect(found); }));
    }

    // Without `from_` the addresses found are tried in turn until one connects; with it, only the
    // first one of the same IP version as the source.
    void connect(const tcp::resolver::results_type& addresses) {
        const auto connected = [this](auto&&...) {
            tls_.emplace(destination_);
            begin();
        };
        if (from_.empty()) return asio::async_connect(socket_, addresses, then(link_end::unreachable, connected));

        error_code error;
        const auto source = asio::ip::make_address(from_, error);
        const auto to = std::ranges::find_if(
            addresses, [&](const auto& each) { return each.endpoint().address().is_v4() == source.is_v4(); });
        if (error || to == addresses.end()) return end(link_end::unreachable);
        socket_.open(to->endpoint().protocol(), error);
        if (!error) socket_.bind({source, 0}, error);
        if (error) return end(link_end::unreachable);
        socket_.async_connect(to->endpoint(), then(link_end::unreachable, connected));
    }

    bool secured() const { return tls_ && tls_->secured(); }

    void begin() {
        error_code error;
        socket_.set_option(tcp::no_delay{true}, error);
        // `flush` relies on `write_some` returning at once when the system's buffer is full; a
        // blocking socket would stall all links of the thread.
        socket_.non_blocking(true, error);
        if (error) return end(link_end::unreachable);
        // The empty call starts the handshake: the dialling side gets its first output from it,
        // the listening side just begins to read.
        take_bytes({});
    }

    void read() {
        socket_.async_read_some(asio::buffer(read_buffer_), then(loss(), [this](std::size_t size) {
                                    take_bytes({read_buffer_.data(), size});
                                }));
    }

    /// What it means when the connection breaks now.
    link_end loss() const { return secured() ? link_end::closed : link_end::unreachable; }

    void take_bytes(std::string_view bytes) {
        const bool was_secured = secured();
        plain_.clear();
        const auto over = tls_->receive(bytes, plain_);
        const auto now = clock::now();
        if (!plain_.empty()) {
            silent_for_ = {};
        } else if (!incoming_.take(now)) {  // records that say nothing can be a flood too
            return end(link_end::overrun);
        }

        const auto take = [&](std::string_view frame) {
            // Each frame draws on the allowance, heartbeats included. `feed` also fails on a frame
            // above 512 bytes, and both count as an overrun.
            if (!incoming_.take(now)) return false;
            take_frame(frame);
            return true;
        };
        if (!frames_.feed(plain_, take)) return end(link_end::overrun);
        // Comes after `feed`, so messages that arrived together with the end are still delivered.
        if (over) return end(*over);
        if (tls_->output.size() > rules_.backlog) return end(link_end::overrun);
        // Handshake output must leave before the peer can go on, and the call that completes the
        // handshake also releases the messages queued until then.
        if (!was_secured) flush();
        if (!ended_) read();
    }

    void take_frame(std::string_view message) {
        if (closing_) return;
        if (message.empty()) {
            // Only the dialling side replies; if both did, one heartbeat would bounce forever.
            if (!sends_heartbeats_) send({});
            return;
        }
        // The first real message swaps the greeting deadline for the silence watch, as both use
        // `watch_`. Heartbeats do not count as a greeting.
        if (!std::exchange(greeted_, true)) keep_watch();
        events_.received(message);
    }

    void give_up_in(milliseconds delay) {
        after(watch_, delay, [this] { end(closing_ ? link_end::closed : link_end::timed_out); });
    }

    /// Silence is counted in rounds and not by the clock, so that a stall on this side is not blamed on the peer.
    void keep_watch() {
        // With the default rules seven silent rounds add up to 14 s, and the eighth makes 16 s,
        // which exceeds 15 s and ends the link.
        const milliseconds round = std::min(rules_.silence / 4, slowest_heartbeat);
        after(watch_, round, [this, round] {
            // Setting `watch_` again would drop the closing deadline.
            if (closing_) return;
            if ((silent_for_ += round) > rules_.silence) return end(link_end::timed_out);
            if (sends_heartbeats_) send({});
            keep_watch();
        });
    }

    template <class Change>
    void enqueue(Change change) {
        const std::lock_guard lock{queue_mutex_};
        if (refusing_) return;
        change();
        // `flush_due_` says that a flush is posted or will follow anyway, so ten messages sent in
        // a row cost one post.
        if (!std::exchange(flush_due_, true)) flush_soon();
    }

    void flush_soon() {
        asio::post(thread_, [this, self = shared_from_this()] { flush(); });
    }

    /// Everything that waits goes out in one write, which the system nearly always takes at once.
    void flush() {
        // Returning early leaves the queue as it is: `begin` leads to a flush once TLS exists, and
        // `go_on` repeats it after a hold-up.
        if (!tls_ || held_up_ || ended_) return;
        // Encrypts the next batch only when the last is fully written, so that a waiting latest
        // message stays replaceable as long as possible.
        if (secured() && tls_->output.empty() && !encrypt_waiting()) return end(link_end::closed);
        std::string& unsent = tls_->output;
        if (unsent.empty()) {
            if (closing_) end(link_end::closed);
            return;
        }

        error_code error;
        unsent.erase(0, socket_.write_some(asio::buffer(unsent), error));
        if (error && error != asio::error::would_block) return end(loss());

        const auto go_on = [this] {
            held_up_ = false;
            flush();
        };
        held_up_ = true;
        if (!unsent.empty()) return socket_.async_wait(tcp_socket::wait_write, then(loss(), go_on));
        // New messages gather during the pause, since `flush` returns while `held_up_` is set, and
        // go out as one batch through `go_on`.
        if (rules_.pace > milliseconds::zero()) return after(pause_, rules_.pace, go_on);
        held_up_ = false;
        // What came meanwhile gets a turn of its own, so that a busy link cannot keep the thread from the others.
        const std::lock_guard lock{queue_mutex_};
        // `closing_` needs one more turn, in which the flush finds nothing left and ends the link.
        flush_due_ = closing_ || !waiting_.empty() || !latest_.empty();
        if (flush_due_) flush_soon();
    }

    bool encrypt_waiting() {
        outgoing_.clear();
        {
            const std::lock_guard lock{queue_mutex_};
            outgoing_.swap(waiting_);
            // Goes last because `send` has already moved any older latest message into the queue.
            if (!latest_.empty()) append_frame(outgoing_, latest_);
            latest_.clear();
            flush_due_ = !outgoing_.empty();
        }
        return outgoing_.empty() || tls_->send(outgoing_);
    }

    // Acts once, for whichever reason comes first. Closing the socket and cancelling the timers
    // makes pending handlers finish and let go of the link. `events_` is emptied before the call,
    // so that whatever the callbacks hold is released right after it.
    void end(link_end reason) {
        if (std::exchange(ended_, true)) return;
        {
            const std::lock_guard lock{queue_mutex_};
            refusing_ = true;
        }
        error_code ignored;
        socket_.close(ignored);
        watch_.cancel();
        pause_.cancel();
        std::exchange(events_, {}).ended(reason);
    }

    // Declared first, as the constructor must read it before the socket is moved, and the timers
    // are built from it.
    const executor thread_;

    // Only the link's own thread touches these.
    tcp_socket socket_;
    std::optional<tls_session> tls_;
    timer watch_{thread_}, pause_{thread_};
    const link_rules rules_;
    destination destination_;
    std::string from_;
    link_events events_;
    allowance incoming_;
    frame_reader frames_;
    std::array<char, 2048> read_buffer_;
    std::string plain_, outgoing_;
    milliseconds silent_for_{0};
    bool sends_heartbeats_ = false;
    bool greeted_ = false, held_up_ = false, closing_ = false, ended_ = false;

    // Guards the four members below, which callers on any thread change.
    std::mutex queue_mutex_;
    std::string waiting_, latest_;
    bool flush_due_ = false, refusing_ = false;
};

/// An IPv4 caller looks the same whether the server listens on IPv4 or IPv6.
std::string plain_address(const asio::ip::address& address) {
    if (!address.is_v6() || !address.to_v6().is_v4_mapped()) return address.to_string();
    return asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6()).to_string();
}

}  // namespace

struct network::state {
    /// A link stays on one thread for life, so its own state needs no lock.
    struct worker {
        asio::io_context events{1};
        // Without it `run_one` would return 0 and end the thread whenever no link has work.
        asio::executor_work_guard<executor> keep_running{events.get_executor()};
        std::thread thread{[this] {
            while (events.run_one()) {
                events.poll();
                std::this_thread::sleep_for(gathering_time);
            }
        }};
    };

    struct listener {
        tcp::acceptor acceptor;
        timer retry;
        tls_settings tls;
        link_rules rules;
        admission admit;
        std::optional<tcp_socket> caller;
        tcp::endpoint caller_address;
    };

    struct ticker {
        timer due;
        milliseconds interval;
        std::function<void()> action;
    };

    std::vector<worker> workers;
    std::atomic<std::size_t> turn = 0;
    // Lists, because handlers keep references to the elements, which must not move. Declared after
    // the workers and so destroyed before them, as their sockets and timers need the contexts.
    std::list<listener> listeners;
    std::list<ticker> tickers;

    explicit state(int threads) : workers(threads) {}

    // Takes turns: with three workers the order is 0, 1, 2, 0. `turn` is atomic because callers
    // and network threads both draw from it.
    executor next_thread() { return workers[turn++ % workers.size()].events.get_executor(); }

    void accept(listener& door) {
        door.acceptor.async_accept(
            door.caller.emplace(next_thread()), door.caller_address, [this, &door](error_code error) {
                if (error) {  // out of descriptors, most likely
                    door.retry.expires_after(accept_retry);
                    door.retry.async_wait([this, &door](error_code) { accept(door); });
                    return;
                }
                const auto caller = std::make_shared<tls_link>(std::move(*door.caller), door.rules);
                // Without events the link is never started, and its socket closes when the last
                // pointer to it goes.
                if (auto events = door.admit(caller, plain_address(door.caller_address.address()))) {
                    caller->answer(door.tls, std::move(*events));
                }
                accept(door);
            });
    }

    void tick(ticker& which) {
        which.due.expires_after(which.interval);
        which.due.async_wait([this, &which](error_code) {
            which.action();
            // The next interval starts after the action has returned: 200 ms of work with an
            // interval of 1000 ms makes runs 1200 ms apart.
            tick(which);
        });
    }
};

network::network(int threads) : state_(std::make_unique<state>(threads)) {}

network::~network() { stop(); }

std::uint16_t network::listen(const std::string& address, std::uint16_t port, const identity& shown, link_rules rules,
                              admission admit) {
    const executor thread = state_->next_thread();
    auto tls = server_tls_settings(shown);
    try {
        auto& door = state_->listeners.emplace_back(
            state::listener{tcp::acceptor{thread, tcp::endpoint{asio::ip::make_address(address), port}}, timer{thread},
                            std::move(tls), rules, std::move(admit)});
        port = door.acceptor.local_endpoint().port();
        state_->accept(door);
        return port;
    } catch (const std::system_error& error) {
        throw std::system_error(error.code(), "cannot listen on " + address + ", port " + std::to_string(port));
    }
}

std::shared_ptr<link> network::dial(destination to, link_rules rules, link_events events, std::string from) {
    auto call = std::make_shared<tls_link>(tcp_socket{state_->next_thread()}, rules);
    call->dial(std::move(to), std::move(events), std::move(from));
    return call;
}

void network::every(milliseconds interval, std::function<void()> action) {
    state_->tick(
        state_->tickers.emplace_back(state::ticker{timer{state_->next_thread()}, interval, std::move(action)}));
}

// Stops all before joining the first, so they wind down together. `joinable` lets the destructor
// repeat the call. Must not run on one of the network's own threads, as a thread cannot join
// itself.
void network::stop() {
    for (auto& worker : state_->workers) worker.events.stop();
    for (auto& worker : state_->workers) {
        if (worker.thread.joinable()) worker.thread.join();
    }
}

void allow_many_links() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return;
    // Raises the soft limit to the hard one; if that fails, the old limit stays.
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

}  // namespace wire
