// The flood of slow visitors: a crowd from many networks holds as many connections to the registration page as it may,
// each sending its request a byte every second and a half, and starts again wherever it is cut off.

#include "slow_visitors.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <thread>
#include <utility>
#include <vector>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <httplib.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "wire/messages.h"
#include "wire/tls_session.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using wire::clock;

constexpr int visitors_per_network = 4;  // as many as the page lets one address have
constexpr auto byte_interval = 1500ms;
constexpr auto flood_length = 30s, crowd_gathering = 3s, between_real_visits = 1s;
constexpr auto longest_real_visit = 2s;  // the form and the registration together
constexpr double memory_limit = 300;     // MiB

std::uint16_t page_port(const fs::path& folder) {
    std::ifstream settings{folder / "services.toml"};
    for (std::string line; std::getline(settings, line);) {
        if (!line.starts_with("registration")) continue;
        const std::size_t colon = line.rfind(':'), slash = line.find('/', colon);
        return static_cast<std::uint16_t>(std::stoi(line.substr(colon + 1, slash - colon - 1)));
    }
    throw std::runtime_error("the server named no registration page");
}

/// Each address of 127.0.0.0/8 counts as a network of its own.
std::string crowd_address(int number, int networks) {
    const int network = number % networks;
    return fmt::format("127.10.{}.{}", network / 250, 1 + network % 250);
}
std::string real_address(int number) { return fmt::format("127.1.0.{}", 1 + number); }

/// Linux answers for all of 127.0.0.0/8, so each of its addresses is another caller.
void bind_to(int socket, const std::string& from) {
    sockaddr_in source{.sin_family = AF_INET};
    ::inet_pton(AF_INET, from.c_str(), &source.sin_addr);
    ::bind(socket, reinterpret_cast<sockaddr*>(&source), sizeof source);
}

class connection {
public:
    connection(const std::string& from, std::uint16_t port) {
        bind_to(socket_, from);
        sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        connected_ = ::connect(socket_, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0;
        const timeval patience{1, 0};
        ::setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    }
    connection(const connection&) = delete;
    ~connection() { ::close(socket_); }

    bool send(std::string_view bytes) const {
        return connected_ && ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
    }

    /// Waits a second at most.
    std::string receive() const {
        char bytes[4096];
        const auto got = ::recv(socket_, bytes, sizeof bytes, 0);
        return got > 0 ? std::string(bytes, got) : "";
    }

    bool was_hung_up_on() const {
        char ignored[256];
        const auto got = ::recv(socket_, ignored, sizeof ignored, MSG_DONTWAIT);
        return !connected_ || got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
    }

private:
    int socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    bool connected_ = false;
};

struct crowd_tally {
    std::atomic<int> connections = 0, cut_off = 0;
};

/// Half of the crowd sends its handshake a byte at a time, and the other half shakes hands at once and then sends its
/// request so.
void be_slow_visitor(int number, int networks, const wire::destination& page, clock::time_point end,
                     crowd_tally& seen) {
    const std::string from = crowd_address(number, networks);
    const std::string request = fmt::format(
        "POST /en/register/ HTTP/1.1\r\nHost: {}:{}\r\nContent-Type: application/x-www-form-urlencoded\r\n"
        "Content-Length: 60\r\n\r\nname=slow&password=a+slow+password&again=a+slow+password&x=",
        page.host, page.port);
    while (clock::now() < end) {
        const connection visit{from, page.port};
        ++seen.connections;
        wire::tls_session tls{page};
        std::string plain;
        (void)tls.receive({}, plain);
        std::vector<std::string> pieces;
        if (number % 2 == 0) {
            for (const char byte : tls.output) pieces.emplace_back(1, byte);
        } else {
            bool failed = !visit.send(std::exchange(tls.output, {}));
            while (!failed && !tls.secured() && clock::now() < end) {
                const std::string answer = visit.receive();
                failed = (answer.empty() && visit.was_hung_up_on()) || tls.receive(answer, plain).has_value() ||
                         !visit.send(std::exchange(tls.output, {}));
            }
            for (const char byte : request) {
                if (tls.secured() && tls.send(std::string_view{&byte, 1}))
                    pieces.push_back(std::exchange(tls.output, {}));
            }
        }
        bool cut_off = false;
        for (const std::string& piece : pieces) {
            if (clock::now() >= end || (cut_off = !visit.send(piece) || visit.was_hung_up_on())) break;
            std::this_thread::sleep_for(byte_interval);
        }
        if (cut_off || visit.was_hung_up_on()) ++seen.cut_off;
    }
}

struct real_visit {
    double seconds = 0;
    bool registered = false;
};

real_visit visit_for_real(int number, std::uint16_t port, const fs::path& certificate) {
    httplib::SSLClient browser{"127.0.0.1", port};
    browser.set_ca_cert_path(certificate.c_str());
    browser.set_connection_timeout(20s);
    browser.set_read_timeout(20s);
    const std::string from = real_address(number);
    browser.set_socket_options([&from](int socket) { bind_to(socket, from); });

    const auto start = clock::now();
    const std::string name = fmt::format("visitor {}", number), password = "a real password";
    const auto form = browser.Get("/en/register/");
    const auto welcome =
        form ? browser.Post("/en/register/",
                            httplib::Params{{"name", name}, {"password", password}, {"again", password}})
             : httplib::Result{nullptr, httplib::Error::Unknown};
    return {std::chrono::duration<double>(clock::now() - start).count(),
            form && form->status == 200 && welcome && welcome->status == 200 &&
                welcome->body.find("Welcome") != std::string::npos};
}

/// Dials the games' port too, since a server that the load test starts ends once no game is there.
std::shared_ptr<wire::link> keep_a_game_there(wire::network& network, const wire::destination& games) {
    auto link = network.dial(games, {}, {[](std::string_view) {}, [](wire::link_end) {}});
    link->send(wire::encode_for_server(wire::hello{}));
    link->send(wire::encode_for_server(wire::login{"watcher", ""}));
    return link;
}

/// Each slow visitor holds a socket, and the real visitors and the game a few more.
void check_descriptors(int crowd) {
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < static_cast<rlim_t>(crowd + 100)) {
        throw std::runtime_error(
            fmt::format("{} slow visitors need more than the {} descriptors that may be open", crowd, files.rlim_cur));
    }
}

}  // namespace

bool flood_with_slow_visitors(const server_under_flood& server, int networks) {
    const int crowd = visitors_per_network * networks;
    check_descriptors(crowd);
    wire::network network;
    const auto game = keep_a_game_there(network, server.games);
    const wire::destination page{server.games.host, page_port(server.folder), server.games.fingerprint};

    const auto start = clock::now(), end = start + flood_length;
    crowd_tally seen;
    std::vector<std::jthread> slow;
    for (int number = 0; number < crowd; ++number) {
        slow.emplace_back([&, number] { be_slow_visitor(number, networks, page, end, seen); });
    }

    std::vector<real_visit> visits;
    std::this_thread::sleep_until(start + crowd_gathering);
    for (auto next = clock::now(); clock::now() + longest_real_visit < end; next += between_real_visits) {
        std::this_thread::sleep_until(next);
        visits.push_back(visit_for_real(static_cast<int>(visits.size()), page.port, server.folder / "certificate.pem"));
    }
    slow.clear();
    network.stop();

    std::vector<double> times;
    for (const real_visit& each : visits) times.push_back(each.seconds);
    std::ranges::sort(times);
    if (times.empty()) throw std::runtime_error("no real visit came about");
    const auto registered = std::ranges::count_if(visits, [](const real_visit& each) { return each.registered; });
    const double memory = server.peak_mebibytes();
    fmt::print(
        "slow visitors  {} at a time, {} from each of {} networks, half at the handshake and half at the request,\n",
        crowd, visitors_per_network, networks);
    fmt::print("               a byte every {:.1f} s: {} connections, {} cut off\n",
               std::chrono::duration<double>(byte_interval).count(), seen.connections.load(), seen.cut_off.load());
    fmt::print("real visits    {} from as many other addresses, {} registered; the form and the registration took\n",
               visits.size(), registered);
    fmt::print("               {:.2f} s for half, {:.2f} s at most\n", times[times.size() / 2], times.back());
    fmt::print("server         {:.0f} MiB at most\n", memory);
    return registered == std::ssize(visits) &&
           times.back() <= std::chrono::duration<double>(longest_real_visit).count() && memory < memory_limit;
}
