#include "server/page_door.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/address_allowances.h"

namespace server {
namespace {

using refusal = refusal_log::refusal;

constexpr std::uint64_t listener_id = 0, wake_id = 1, first_visit_id = 2;
/// How often deadlines are looked at, and how long the door stops taking visitors when the system has no descriptors.
constexpr milliseconds sweep_interval{50}, accept_pause{100};
/// Connections taken before the door turns to its visitors again, so that a flood of them keeps nobody waiting.
constexpr int most_taken_at_once = 64;
/// What a visitor may still send after its answer, which is read and dropped so that its side does not lose the answer
/// to a reset.
constexpr std::size_t most_dropped = 64 * 1024;
constexpr std::string_view go_ahead = "HTTP/1.1 100 Continue\r\n\r\n";
/// The answer to a request that finds the line to the answering threads full.
constexpr int busy = 503;

/// How the door answers what it refuses itself, and whether it is noted as too large.
struct refused_request {
    arrival is;
    int status;
    bool too_large;
};
constexpr std::array refused_requests{
    refused_request{arrival::malformed, 400, false},      refused_request{arrival::body_too_large, 413, true},
    refused_request{arrival::line_too_long, 414, true},   refused_request{arrival::head_too_large, 431, true},
    refused_request{arrival::unknown_coding, 501, false},
};

const refused_request& refused(arrival is) { return *std::ranges::find(refused_requests, is, &refused_request::is); }

void wake(int event) {
    const std::uint64_t one = 1;
    while (::write(event, &one, sizeof one) < 0 && errno == EINTR) {
    }
}

bool same_letters(std::string_view a, std::string_view b) {
    const auto lower = [](char letter) { return std::tolower(static_cast<unsigned char>(letter)); };
    return std::ranges::equal(a, b, {}, lower, lower);
}

std::string_view without_blanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

struct header_field {
    std::size_t start, size;  ///< of its line in the head, with the line break
    std::string_view name, value;
};

/// Calls `each` with the header lines of a head that ends with a line break, after its request line. A line without a
/// colon has no name.
template <class Each>
void for_each_field(std::string_view head, Each each) {
    for (std::size_t line_break = head.find("\r\n"); line_break != head.npos && line_break + 2 < head.size();) {
        const std::size_t start = line_break + 2;
        line_break = head.find("\r\n", start);
        if (line_break == head.npos) break;
        const std::string_view line = head.substr(start, line_break - start);
        const std::size_t colon = line.find(':');
        each(header_field{start, line_break + 2 - start, colon == line.npos ? "" : line.substr(0, colon),
                          colon == line.npos ? "" : without_blanks(line.substr(colon + 1))});
    }
}

/// What the door reads in the header lines, all in one pass: a head may have thousands, and is read again with each
/// piece of the body.
struct head_fields {
    std::size_t longest_line = 0;  ///< with its line break
    std::optional<header_field> expect;
    std::optional<std::string_view> length;
    bool coded = false;  ///< with a transfer coding
    int chunks = 0;
    bool other_coding = false;

    /// Whether the codings of all the lines that name them are chunks alone, the only one that the page reads, and
    /// chunks once.
    arrival coding() const {
        if (other_coding) return arrival::unknown_coding;
        return chunks == 1 ? arrival::whole : arrival::malformed;
    }
};

head_fields fields_of(std::string_view head) {
    head_fields found;
    for_each_field(head, [&](const header_field& field) {
        found.longest_line = std::max(found.longest_line, field.size);
        if (same_letters(field.name, "Expect")) {
            if (!found.expect) found.expect = field;
        } else if (same_letters(field.name, "Content-Length")) {
            if (!found.length) found.length = field.value;
        } else if (same_letters(field.name, "Transfer-Encoding")) {
            found.coded = true;
            for (std::string_view rest = field.value; !rest.empty();) {
                const std::size_t comma = std::min(rest.find(','), rest.size());
                const std::string_view coding = without_blanks(rest.substr(0, comma));
                rest.remove_prefix(std::min(comma + 1, rest.size()));
                if (coding.empty()) continue;  // a list may have empty places
                if (same_letters(coding, "chunked")) {
                    ++found.chunks;
                } else {
                    found.other_coding = true;
                }
            }
        }
    });
    return found;
}

/// Whether a line of a head that is still coming, the request line or another, is longer than the web library reads
/// it; the last counts with the line break that it will have.
std::optional<arrival> overlong_line(std::string_view head) {
    for (std::size_t start = 0; start < head.size();) {
        const std::size_t line_break = head.find("\r\n", start);
        std::size_t length = (line_break == head.npos ? head.size() : line_break) - start + 2;
        if (line_break == head.npos && head.ends_with('\r')) --length;
        if (length > page_door::longest_line) return start == 0 ? arrival::line_too_long : arrival::head_too_large;
        if (line_break == head.npos) break;
        start = line_break + 2;
    }
    return std::nullopt;
}

/// Whether a CR or an LF stands alone in the head. The web library takes a header line that follows a lone LF as one
/// of its own, where the door reads it as part of the line before: a coding or a length so hidden would have the two
/// read the body differently.
bool has_a_lone_line_break(std::string_view head) {
    for (std::size_t at = head.find_first_of("\r\n"); at != head.npos; at = head.find_first_of("\r\n", at + 2)) {
        if (head[at] == '\n' || at + 1 == head.size() || head[at + 1] != '\n') return true;
    }
    return false;
}

struct line_end {
    arrival is;      ///< partial until its line break has come
    std::size_t at;  ///< where its line break begins, or what has come of the line ends
};

/// Where the line that begins at `start` ends: at a CR and LF, where a lone CR or LF is malformed.
line_end end_of_line(std::string_view text, std::size_t start) {
    const std::size_t at = text.find_first_of("\r\n", start);
    if (at == text.npos) return {arrival::partial, text.size()};
    if (text[at] == '\n') return {arrival::malformed, at};
    if (at + 1 == text.size()) return {arrival::partial, at};
    return {text[at + 1] == '\n' ? arrival::whole : arrival::malformed, at};
}

int hex_digit(char letter) {
    if (letter >= '0' && letter <= '9') return letter - '0';
    if (letter >= 'a' && letter <= 'f') return letter - 'a' + 10;
    if (letter >= 'A' && letter <= 'F') return letter - 'A' + 10;
    return -1;
}

/// Reads chunks into `body` as far as they have come: each a size in hex, extensions that are ignored, a line break,
/// the data and a line break, until one of size 0, then trailer fields, which are dropped, and a blank line. The limit
/// is on what they hold, however they are cut.
arrival read_chunks(std::string_view framed, std::size_t largest_body, std::string& body) {
    std::size_t at = 0;
    while (true) {
        std::size_t size = 0;
        const std::size_t digits_start = at;
        for (int digit = 0; at < framed.size() && (digit = hex_digit(framed[at])) >= 0; ++at) {
            size = size * 16 + static_cast<std::size_t>(digit);
            if (size > largest_body - body.size()) return arrival::body_too_large;  // and so it never overflows
        }
        if (at == framed.size()) return arrival::partial;
        if (at == digits_start) return arrival::malformed;
        const line_end size_line = end_of_line(framed, at);
        const std::string_view extensions = without_blanks(framed.substr(at, size_line.at - at));
        if (size_line.is == arrival::malformed || (!extensions.empty() && extensions.front() != ';')) {
            return arrival::malformed;
        }
        if (size_line.is == arrival::partial) return arrival::partial;
        at = size_line.at + 2;
        if (size == 0) break;
        const std::string_view data = framed.substr(at, size), data_end = framed.substr(at + data.size(), 2);
        if (data_end != std::string_view{"\r\n"}.substr(0, data_end.size())) return arrival::malformed;
        if (data_end.size() < 2) return arrival::partial;
        body += data;
        at += size + 2;
    }
    while (true) {
        const line_end trailer = end_of_line(framed, at);
        if (trailer.is != arrival::whole) return trailer.is;
        if (trailer.at == at) return arrival::whole;
        const std::string_view field = framed.substr(at, trailer.at - at);
        if (field.find(':') == 0 || field.find(':') == field.npos || field.front() == ' ' || field.front() == '\t') {
            return arrival::malformed;
        }
        at = trailer.at + 2;
    }
}

/// The request with its chunks put together, as the web library reads it: without the headers that said how the body
/// was sent, and with its length.
std::string put_together(std::string_view head, const std::string& body) {
    std::string request{head.substr(0, head.find("\r\n") + 2)};
    for_each_field(head, [&](const header_field& field) {
        if (!same_letters(field.name, "Transfer-Encoding") && !same_letters(field.name, "Content-Length")) {
            request += head.substr(field.start, field.size);
        }
    });
    request += fmt::format("Content-Length: {}\r\n\r\n", body.size());
    return request += body;
}

std::string text_of(const sockaddr_storage& peer) {
    char text[INET6_ADDRSTRLEN] = {};
    const void* number = peer.ss_family == AF_INET6
                             ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr)
                             : &reinterpret_cast<const sockaddr_in&>(peer).sin_addr;
    const bool known = peer.ss_family == AF_INET6 || peer.ss_family == AF_INET;
    return known && ::inet_ntop(peer.ss_family, number, text, sizeof text) ? text : "";
}

/// The visitor's next read finds the connection at its end, and it is reset, not closed politely.
void reset(int socket) {
    constexpr linger reset_on_close{1, 0};
    ::setsockopt(socket, SOL_SOCKET, SO_LINGER, &reset_on_close, sizeof reset_on_close);
    ::close(socket);
}

struct hello {
    std::size_t come;
    bool whole;
};

/// How much has come of the visitor's first TLS record, which holds its hello, without taking it from the socket; what
/// is no handshake record counts as whole, for TLS to refuse at once. Empty when the connection is at its end.
std::optional<hello> hello_so_far(int socket) {
    constexpr unsigned char handshake_record = 22;
    std::array<unsigned char, 5> header{};  // a record's kind, version and size
    const auto got = ::recv(socket, header.data(), header.size(), MSG_PEEK);
    if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) return std::nullopt;
    int come = 0;
    if (::ioctl(socket, FIONREAD, &come) != 0) return std::nullopt;
    const auto size = static_cast<std::size_t>(come);
    const bool no_handshake = got > 0 && header[0] != handshake_record;
    return hello{size,
                 no_handshake || (got == std::ssize(header) && size >= header.size() + (header[3] << 8 | header[4]))};
}

/// Only the cheapest key exchanges, which every client has: a handshake is most of what a visitor costs the door's one
/// thread, and one over P-384, which a client may prefer, costs ten times as much as one over X25519.
wire::tls_settings page_tls(const wire::identity& shown) {
    wire::tls_settings made = wire::server_tls_settings(shown);
    if (!SSL_CTX_set1_groups_list(made.get(), "X25519:P-256")) throw std::runtime_error("no X25519 or P-256 for TLS");
    return made;
}

int listen_on(const std::string& address, std::uint16_t port, std::uint16_t& chosen) {
    addrinfo wanted{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (::getaddrinfo(address.c_str(), std::to_string(port).c_str(), &wanted, &found) != 0) return -1;
    int listener = -1;
    for (const addrinfo* each = found; each && listener < 0; each = each->ai_next) {
        listener = ::socket(each->ai_family, each->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, each->ai_protocol);
        const int yes = 1;  // and no SO_REUSEPORT, which would let a second server share the port unnoticed
        ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        if (listener >= 0 &&
            (::bind(listener, each->ai_addr, each->ai_addrlen) != 0 || ::listen(listener, SOMAXCONN) != 0)) {
            ::close(std::exchange(listener, -1));
        }
    }
    ::freeaddrinfo(found);
    sockaddr_storage bound{};
    socklen_t size = sizeof bound;
    if (listener >= 0 && ::getsockname(listener, reinterpret_cast<sockaddr*>(&bound), &size) == 0) {
        chosen = ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(bound).sin6_port
                                                   : reinterpret_cast<sockaddr_in&>(bound).sin_port);
    }
    return listener;
}

}  // namespace

arrival arrival_of(std::string& request, std::size_t largest_body, bool& go_ahead_asked, read_head& known) {
    go_ahead_asked = false;
    if (known.body_start == 0) {
        const std::size_t blank_line = request.find("\r\n\r\n");
        if (blank_line == request.npos) {
            if (const auto overlong = overlong_line(request)) return *overlong;
            return request.size() > page_door::largest_head ? arrival::head_too_large : arrival::partial;
        }
        const std::string_view head = std::string_view{request}.substr(0, blank_line + 2);
        if (head.find("\r\n") + 2 > page_door::longest_line) return arrival::line_too_long;
        if (has_a_lone_line_break(head)) return arrival::malformed;
        const head_fields fields = fields_of(head);
        if (blank_line > page_door::largest_head || fields.longest_line > page_door::longest_line) {
            return arrival::head_too_large;
        }
        if (fields.expect) {
            request.erase(fields.expect->start, fields.expect->size);
            bool asked_again = false;
            const arrival rest = arrival_of(request, largest_body, asked_again, known);
            go_ahead_asked = true;
            return rest;
        }
        if (fields.coded) {
            if (const arrival coding = fields.coding(); coding != arrival::whole) return coding;
            known.chunked = true;
        } else {
            const std::string_view text = fields.length.value_or("");
            std::size_t length = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
            if (!text.empty() && error == std::errc{} && end == text.data() + text.size()) known.length = length;
        }
        known.body_start = blank_line + 4;
    }
    if (known.chunked) {
        std::string body;
        const arrival chunks = read_chunks(std::string_view{request}.substr(known.body_start), largest_body, body);
        if (chunks == arrival::whole)
            request = put_together(std::string_view{request}.substr(0, known.body_start - 2), body);
        return chunks;
    }
    if (!known.length) return arrival::whole;  // the page refuses what it cannot read
    const std::size_t body = request.size() - known.body_start;
    return body >= *known.length || *known.length > largest_body ? arrival::whole : arrival::partial;
}

struct page_door::visit {
    enum class stage {
        arriving,   ///< shaking hands, or sending its request
        answering,  ///< with one of the answering threads
        sending,    ///< the answer
        closing,    ///< its side, after the answer and the end of TLS
    };

    std::uint64_t id;
    int socket;
    std::string from, address;
    std::unique_ptr<SSL, decltype(&SSL_free)> tls{nullptr, SSL_free};
    clock::time_point began = clock::now(), heard = began;
    stage now = stage::arriving;
    std::string request, unsent;
    read_head head;  ///< of the request, once it has come
    std::size_t dropped = 0;
    std::size_t hello_come = 0;  ///< before it has TLS state
    std::uint32_t watched = EPOLLIN | EPOLLET;
    bool wants_to_write = false;

    std::size_t bytes_read() const { return tls ? BIO_number_read(SSL_get_rbio(tls.get())) : hello_come; }
};

page_door::page_door(const options& chosen, refusal_log& refusals, std::size_t largest_body, answerer answer,
                     refuser refusal_page)
    : silence_(chosen.page_silence),
      longest_visit_(chosen.page_visit),
      most_visits_(chosen.page_visits),
      largest_body_(largest_body),
      refusals_(refusals),
      answer_(std::move(answer)),
      refusal_page_(std::move(refusal_page)),
      tls_(page_tls(chosen.identity)),
      next_id_(first_visit_id),
      answering_(answering_threads, static_cast<std::size_t>(std::max(0, chosen.page_line))) {
    listener_ = listen_on(chosen.address, chosen.web_port, port_);
    poller_ = ::epoll_create1(EPOLL_CLOEXEC);
    wake_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    epoll_event listening{.events = EPOLLIN, .data = {.u64 = listener_id}};
    epoll_event woken{.events = EPOLLIN, .data = {.u64 = wake_id}};
    if (listener_ < 0 || poller_ < 0 || wake_ < 0 || ::epoll_ctl(poller_, EPOLL_CTL_ADD, listener_, &listening) != 0 ||
        ::epoll_ctl(poller_, EPOLL_CTL_ADD, wake_, &woken) != 0) {
        for (const int each : {listener_, poller_, wake_}) ::close(each);
        throw std::runtime_error(fmt::format("cannot listen on {}, port {}", chosen.address, chosen.web_port));
    }
    thread_ = std::jthread{[this](std::stop_token stop) { run(stop); }};
}

page_door::~page_door() {
    thread_.request_stop();
    wake(wake_);
    thread_.join();
    answering_.stop();  // its answers go nowhere now
    for (const int each : {listener_, poller_, wake_}) ::close(each);
}

void page_door::run(std::stop_token stop) {
    std::array<epoll_event, 64> events;
    while (!stop.stop_requested()) {
        const int ready = ::epoll_wait(poller_, events.data(), events.size(), sweep_interval.count());
        for (int i = 0; i < ready; ++i) {
            const std::uint64_t id = events[i].data.u64;
            if (id == listener_id) {
                admit();
            } else if (id == wake_id) {
                take_answers();
            } else {
                advance(id, events[i].events);
            }
        }
        if (const auto now = clock::now(); now >= next_sweep_) sweep(now);
    }
    while (!visits_.empty()) finish(*visits_.begin()->second, true);
}

void page_door::admit() {
    for (int taken = 0; taken < most_taken_at_once && clock::now() >= accepting_again_; ++taken) {
        sockaddr_storage peer{};
        socklen_t size = sizeof peer;
        const int socket =
            ::accept4(listener_, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                // It would be woken again at once for the same visitor.
                accepting_again_ = clock::now() + accept_pause;
                epoll_event resting{.events = 0, .data = {.u64 = listener_id}};
                ::epoll_ctl(poller_, EPOLL_CTL_MOD, listener_, &resting);
            }
            return;
        }
        const std::string address = text_of(peer);
        const std::string from = network_of(address);
        const auto known = per_network_.find(from);
        if (from.empty() || (known != per_network_.end() && known->second.held >= visits_per_address) ||
            (std::ssize(visits_) >= most_visits_ && !make_room())) {
            if (!address.empty()) refusals_.note(address, refusal::connection);
            reset(socket);
            continue;
        }
        auto made =
            std::make_unique<visit>(visit{.id = next_id_++, .socket = socket, .from = from, .address = address});
        epoll_event watched{.events = made->watched, .data = {.u64 = made->id}};
        const int yes = 1;
        ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);  // the answer goes in one piece anyway
        if (::epoll_ctl(poller_, EPOLL_CTL_ADD, socket, &watched) != 0) {
            reset(socket);
            continue;
        }
        join(from, made->id);
        visits_.emplace(made->id, std::move(made));
    }
}

void page_door::advance(std::uint64_t id, std::uint32_t events) {
    using enum visit::stage;
    const auto found = visits_.find(id);
    if (found == visits_.end()) return;  // gone earlier in this round
    visit& seen = *found->second;
    const std::size_t read_before = seen.bytes_read();
    bool goes_on = true;
    switch (seen.now) {
        case arriving: goes_on = read_request(seen); break;
        case answering:
            // Watched only for writing what the door said itself; what it sends now waits until the answer has gone.
            if (events & (EPOLLERR | EPOLLHUP)) {
                goes_on = finish(seen, false);
            } else if (events & EPOLLOUT) {
                goes_on = write_out(seen);
            }
            break;
        case sending: goes_on = write_out(seen); break;
        case closing: goes_on = drop_the_rest(seen); break;
    }
    if (goes_on && seen.bytes_read() != read_before) seen.heard = clock::now();
}

/// Until its hello has all come, a visitor has no TLS state, and it is woken by each new piece of it: one who sends its
/// handshake a byte at a time costs nothing but its socket.
bool page_door::read_request(visit& seen) {
    if (!seen.tls) {
        const auto come = hello_so_far(seen.socket);
        if (!come) return finish(seen, false);
        seen.hello_come = come->come;
        if (seen.hello_come > largest_visit) return cut_off(seen, refusal::oversized_request);
        if (!come->whole) return true;
        seen.tls.reset(SSL_new(tls_.get()));
        if (!seen.tls || !SSL_set_fd(seen.tls.get(), seen.socket)) return finish(seen, true);
        SSL_set_mode(seen.tls.get(),
                     SSL_MODE_RELEASE_BUFFERS | SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
        SSL_set_accept_state(seen.tls.get());
    }
    SSL* tls = seen.tls.get();
    ERR_clear_error();
    int result = SSL_is_init_finished(tls) ? 1 : SSL_do_handshake(tls);
    while (result == 1) {
        if (seen.bytes_read() > largest_visit) return cut_off(seen, refusal::oversized_request);
        std::array<char, 4096> piece;
        std::size_t size = 0;
        ERR_clear_error();
        result = SSL_read_ex(tls, piece.data(), piece.size(), &size);
        if (result != 1) break;
        seen.request.append(piece.data(), size);
        bool go_ahead_asked = false;
        const arrival so_far = arrival_of(seen.request, largest_body_, go_ahead_asked, seen.head);
        if (so_far == arrival::whole) return hand_over(seen);
        if (so_far != arrival::partial) {
            const refused_request& why = refused(so_far);
            if (why.too_large) refusals_.note(seen.address, refusal::oversized_request);
            return refuse(seen, why.status);
        }
        if (go_ahead_asked) seen.unsent += go_ahead;
    }
    if (seen.bytes_read() > largest_visit) return cut_off(seen, refusal::oversized_request);
    const int error = SSL_get_error(tls, result);
    if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE) return finish(seen, false);
    seen.wants_to_write = error == SSL_ERROR_WANT_WRITE;
    if (!seen.unsent.empty()) return write_out(seen);
    watch(seen);
    return true;
}

/// Only a visit that a thread has taken waits for its answer: one that none could take hears that the server is busy,
/// and so gives its place back.
bool page_door::hand_over(visit& seen) {
    const bool taken =
        answering_.offer([this, id = seen.id, request = std::move(seen.request), address = seen.address] {
            std::string answer;
            try {
                answer = answer_(request, address);
            } catch (const std::exception&) {  // the visitor is only hung up on
            }
            {
                const std::lock_guard lock{answers_mutex_};
                answers_.emplace_back(id, std::move(answer));
            }
            wake(wake_);
        });
    if (!taken) return refuse(seen, busy);
    stop_arriving(seen);
    seen.now = visit::stage::answering;
    watch(seen);
    return true;
}

/// Answers a request that the page never sees with the page that says why, and closes as after any answer.
bool page_door::refuse(visit& seen, int status) {
    stop_arriving(seen);
    seen.now = visit::stage::sending;
    seen.request.clear();
    seen.unsent += refusal_page_(status);
    return write_out(seen);
}

void page_door::take_answers() {
    std::uint64_t count = 0;
    while (::read(wake_, &count, sizeof count) < 0 && errno == EINTR) {
    }
    std::vector<std::pair<std::uint64_t, std::string>> taken;
    {
        const std::lock_guard lock{answers_mutex_};
        taken.swap(answers_);
    }
    for (auto& [id, answer] : taken) {
        if (const auto unread = unread_answers_.find(id); unread != unread_answers_.end()) {
            leave(unread->second);
            unread_answers_.erase(unread);
            continue;
        }
        const auto found = visits_.find(id);
        if (found == visits_.end()) continue;
        visit& seen = *found->second;
        seen.now = visit::stage::sending;
        if (answer.empty()) {
            finish(seen, true);
            continue;
        }
        seen.unsent += answer;
        seen.heard = clock::now();
        write_out(seen);
    }
}

bool page_door::write_out(visit& seen) {
    SSL* tls = seen.tls.get();
    while (!seen.unsent.empty()) {
        std::size_t written = 0;
        ERR_clear_error();
        const int result = SSL_write_ex(tls, seen.unsent.data(), seen.unsent.size(), &written);
        if (result != 1) {
            const int error = SSL_get_error(tls, result);
            if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE) return finish(seen, false);
            seen.wants_to_write = error == SSL_ERROR_WANT_WRITE;
            watch(seen);
            return true;
        }
        seen.unsent.erase(0, written);
        seen.heard = clock::now();
    }
    seen.wants_to_write = false;
    if (seen.now == visit::stage::sending) {
        ERR_clear_error();
        SSL_shutdown(tls);
        ::shutdown(seen.socket, SHUT_WR);
        seen.now = visit::stage::closing;
        seen.heard = clock::now();
    }
    watch(seen);
    return true;
}

bool page_door::drop_the_rest(visit& seen) {
    std::array<char, 4096> ignored;
    while (true) {
        const ssize_t got = ::recv(seen.socket, ignored.data(), ignored.size(), 0);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
        if (got <= 0 || (seen.dropped += static_cast<std::size_t>(got)) > most_dropped) return finish(seen, false);
    }
}

void page_door::watch(visit& seen) {
    using enum visit::stage;
    const std::uint32_t writing = EPOLLOUT, nothing = 0;
    std::uint32_t wanted = seen.wants_to_write ? writing : EPOLLIN;
    if (!seen.tls) wanted = EPOLLIN | EPOLLET;
    if (seen.now == answering) wanted = seen.wants_to_write ? writing : nothing;
    if (seen.now == closing) wanted = EPOLLIN;
    if (wanted == seen.watched) return;
    epoll_event watched{.events = seen.watched = wanted, .data = {.u64 = seen.id}};
    ::epoll_ctl(poller_, EPOLL_CTL_MOD, seen.socket, &watched);
}

/// A visitor that is still sending its request when its time is up is slow, and so is one that falls silent halfway;
/// one that has said nothing at all, or nothing after the handshake, has only timed out, like a connection that a
/// browser makes in advance and never uses.
void page_door::sweep(clock::time_point now) {
    next_sweep_ = now + sweep_interval;
    if (accepting_again_ != clock::time_point{} && now >= accepting_again_) {
        accepting_again_ = {};
        epoll_event listening{.events = EPOLLIN, .data = {.u64 = listener_id}};
        ::epoll_ctl(poller_, EPOLL_CTL_MOD, listener_, &listening);
    }
    std::vector<visit*> overdue;
    for (const auto& [id, seen] : visits_) {
        const bool silent = now - seen->heard > silence_;
        const bool waited_for = seen->now == visit::stage::answering;
        if (!waited_for && (silent || (seen->now == visit::stage::arriving && now - seen->began > longest_visit_))) {
            overdue.push_back(seen.get());
        }
    }
    for (visit* seen : overdue) {
        if (seen->now != visit::stage::arriving) {
            finish(*seen, false);
            continue;
        }
        const bool said_nothing =
            seen->request.empty() && (seen->bytes_read() == 0 || (seen->tls && SSL_is_init_finished(seen->tls.get())));
        cut_off(*seen, said_nothing && now - seen->began <= longest_visit_ ? refusal::timeout : refusal::slow_request);
    }
}

/// A visitor that comes to a full page pushes out the one that has waited longest for its request to come, of the
/// networks with the most such visits; when every place is held by a visit whose request has come, the newcomer is
/// turned away. Only the visits still arriving count, since a visitor's last visit may still be closing when his next
/// comes: counted, it would make him look fuller than a crowd of one to a network, and lose him his next visit.
bool page_door::make_room() {
    if (to_push_out_.empty()) return false;
    cut_off(*visits_.at(to_push_out_.begin()->second), refusal::slow_request);
    return true;
}

void page_door::stop_arriving(visit& seen) {
    if (seen.now == visit::stage::arriving) arrived(seen.from, seen.id);
}

void page_door::unlist(const network_places& places) {
    if (!places.arriving.empty()) to_push_out_.erase({-std::ssize(places.arriving), *places.arriving.begin()});
}

void page_door::list(const network_places& places) {
    if (!places.arriving.empty()) to_push_out_.emplace(-std::ssize(places.arriving), *places.arriving.begin());
}

void page_door::join(const std::string& network, std::uint64_t visit) {
    network_places& places = per_network_[network];
    unlist(places);
    ++places.held;
    places.arriving.insert(visit);
    list(places);
}

void page_door::arrived(const std::string& network, std::uint64_t visit) {
    network_places& places = per_network_.at(network);
    unlist(places);
    places.arriving.erase(visit);
    list(places);
}

void page_door::leave(const std::string& network) {
    const auto found = per_network_.find(network);
    if (--found->second.held == 0) per_network_.erase(found);
}

bool page_door::cut_off(visit& seen, refusal why) {
    refusals_.note(seen.address, why);
    return finish(seen, true);
}

bool page_door::finish(visit& seen, bool reset_it) {
    stop_arriving(seen);
    ::epoll_ctl(poller_, EPOLL_CTL_DEL, seen.socket, nullptr);
    if (reset_it) {
        reset(seen.socket);
    } else {
        ::close(seen.socket);
    }
    // One who goes while his answer is made still holds his place until it has come, or he could have any number made.
    if (seen.now == visit::stage::answering) {
        unread_answers_.emplace(seen.id, seen.from);
    } else {
        leave(seen.from);
    }
    visits_.erase(seen.id);
    return false;
}

}  // namespace server
