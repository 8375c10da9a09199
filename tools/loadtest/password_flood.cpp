#include "password_flood.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <httplib.h>

#include "wire/messages.h"

namespace loadtest {
namespace {

using namespace std::chrono_literals;
using wire::clock;
using wire::login_result;

constexpr int guesses_each = 10, players = 9, rounds_at_once = 10;
constexpr int most_players_by_itself = 4000;  // as a server takes by itself
// More handshakes at once overflow the server's queue of connections that it has yet to take, so that callers wait for
// their second try, and many run out of time.
constexpr std::size_t most_connecting = 1000;
constexpr std::chrono::milliseconds between_rounds = 500ms, between_guesses = 1s;
constexpr auto players_limit = 2s;  // from a login to its answer
constexpr auto patience = 60s;      // for an answer to a guess
/// In a flood that goes on, the line is always full of guesses, and takes about a minute to hash them all.
constexpr auto patience_in_a_long_flood = 120s;
constexpr double memory_limit = 300;  // MiB

const std::string guessed_account = "Victim", players_password = "correct horse battery";

// Each side from addresses of its own, and each guessing network from one of 127.16.0.0/16.
std::string guesser_address(int n) { return fmt::format("127.16.{}.{}", n / 250, 1 + n % 250); }
std::string player_address(int n) { return fmt::format("127.0.3.{}", n + 1); }
std::string player_name(int n) { return fmt::format("Player {}", n + 1); }

double seconds(clock::duration time) { return std::chrono::duration<double>(time).count(); }

std::string said(login_result result) {
    switch (result) {
        case login_result::wrong_password: return "wrong password";
        case login_result::too_many_attempts: return "too many attempts";
        case login_result::server_full: return "server full";
        default: return fmt::format("code {}", static_cast<int>(result));
    }
}

std::string ended(wire::link_end why) {
    switch (why) {
        case wire::link_end::closed: return "closed";
        case wire::link_end::unreachable: return "unreachable";
        case wire::link_end::untrusted: return "untrusted";
        case wire::link_end::timed_out: return "timed out";
        case wire::link_end::overrun: return "overrun";
    }
    return "?";
}

/// As a new player would, on the page at https://HOST:PORT/PATH.
void register_account(const std::string& page, const std::string& name, const std::string& from) {
    const std::size_t host = page.find("://") + 3, path = page.find('/', host), port = page.rfind(':', path);
    httplib::SSLClient browser{page.substr(host, port - host), std::stoi(page.substr(port + 1, path - port - 1))};
    browser.enable_server_certificate_verification(false);  // the server's own, on this machine
    browser.set_socket_options([from](int socket) {
        sockaddr_in source{.sin_family = AF_INET};
        ::inet_pton(AF_INET, from.c_str(), &source.sin_addr);
        ::bind(socket, reinterpret_cast<sockaddr*>(&source), sizeof source);
    });
    const auto answer =
        browser.Post(page.substr(path),
                     httplib::Params{{"name", name}, {"password", players_password}, {"again", players_password}});
    if (!answer || answer->status != 200) throw std::runtime_error("the registration page refused " + name);
}

/// One connection and one login on it, with the time that its answer took.
class visit {
public:
    struct answer {
        login_result result;
        clock::duration took;
    };

    visit(wire::network& network, const wire::destination& server, const std::string& from) {
        link_ = network.dial(server, {},
                             {[this](std::string_view bytes) { hear(bytes); },
                              [this](wire::link_end) {
                                  const std::lock_guard lock{mutex_};
                                  ended_ = true;
                                  changed_.notify_all();
                              }},
                             from);
        link_->send(wire::encode_for_server(wire::hello{}));
    }
    visit(const visit&) = delete;

    /// Waits for the end, so that the name comes free for the next visit.
    ~visit() {
        link_->close();
        std::unique_lock lock{mutex_};
        changed_.wait_for(lock, 10s, [this] { return ended_; });
    }

    bool greeted() {
        std::unique_lock lock{mutex_};
        return changed_.wait_for(lock, 10s, [this] { return welcomed_ || ended_; }) && welcomed_;
    }

    std::optional<answer> log_in(const std::string& name, const std::string& password) {
        std::unique_lock lock{mutex_};
        sent_ = clock::now();
        link_->send(wire::encode_for_server(wire::login{name, password}));
        changed_.wait_for(lock, patience, [this] { return answer_ || ended_; });
        return answer_;
    }

private:
    void hear(std::string_view bytes) {
        const auto message = wire::decode_from_server(bytes);
        const std::lock_guard lock{mutex_};
        if (message && std::holds_alternative<wire::welcome>(*message)) welcomed_ = true;
        if (const auto* login = message ? std::get_if<wire::login_answer>(&*message) : nullptr) {
            answer_ = answer{login->result, clock::now() - sent_};
        }
        changed_.notify_all();
    }

    std::shared_ptr<wire::link> link_;
    std::mutex mutex_;
    std::condition_variable changed_;
    clock::time_point sent_;
    bool welcomed_ = false, ended_ = false;
    std::optional<answer> answer_;
};

/// The guessing connections, which count what comes back.
class flood {
public:
    flood(wire::network& network, const wire::destination& server, const guessers& shape)
        : shape_(shape), start_(clock::now()), end_(start_ + std::chrono::seconds{shape.seconds}) {
        std::unique_lock lock{mutex_};
        for (int address = 0; address < shape.networks; ++address) {
            for (int i = 0; i < shape.connections_per_network(); ++i) {
                changed_.wait(lock, [this] { return connecting_ < most_connecting; });
                ++connecting_;
                guess& one = guesses_.emplace_back();
                one.link = network.dial(server, {},
                                        {[this, &one](std::string_view bytes) { hear(one, bytes); },
                                         [this, &one](wire::link_end why) { lose(one, why); }},
                                        guesser_address(address));
                one.link->send(wire::encode_for_server(wire::hello{}));
                send_guess(one, clock::now());
            }
        }
        if (keeps_guessing()) pacer_ = std::jthread{[this](std::stop_token stop) { pace(stop); }};
    }
    ~flood() {
        pacer_ = {};
        for (guess& each : guesses_) each.link->close();
    }

    /// Once the guessing is over, waits for the last answers. Whether each came in time.
    bool finish() {
        std::this_thread::sleep_until(end_);
        std::unique_lock lock{mutex_};
        finished_ = true;
        due_.clear();
        const auto waited = keeps_guessing() ? patience_in_a_long_flood : patience;
        const bool all_answered = changed_.wait_for(lock, waited, [this] { return waiting_ == 0; });
        return all_answered && dropped_ == 0 && longest_ <= waited;
    }

    void print() {
        const std::lock_guard lock{mutex_};
        std::string dropped = std::to_string(dropped_), connected;
        for (const auto& [why, count] : dropped_for_) {
            dropped += fmt::format("{} {} {}", dropped == std::to_string(dropped_) ? ":" : ",", count, ended(why));
        }
        if (welcomed_ == connections()) {
            connected = fmt::format("all connected after {:.2f} s", seconds(connected_));
        } else {
            connected = fmt::format("{} of them connected", welcomed_);
        }
        const int each = shape_.connections_per_network();
        fmt::print("guesses    {} for one account from {} networks, {} connection{} each{}, {}, {} dropped\n", sent_,
                   shape_.networks, each, each == 1 ? "" : "s",
                   keeps_guessing() ? fmt::format(" (at most {} a second)", connections()) : "", connected, dropped);
        std::string heard;
        for (const auto& [result, count] : heard_) {
            heard += fmt::format("{}{} \"{}\"", heard.empty() ? "" : ", ", count, said(result));
        }
        fmt::print("they heard {}{}; the slowest answer after {:.2f} s, the last {:.2f} s after the start\n", heard,
                   waiting_ ? fmt::format(", and {} nothing", waiting_) : "", seconds(longest_), seconds(last_));
    }

private:
    struct guess {
        std::shared_ptr<wire::link> link;
        clock::time_point sent;
        bool welcomed = false, waiting = false, ended = false;
    };

    bool keeps_guessing() const { return shape_.seconds > 0; }
    std::size_t connections() const {
        return static_cast<std::size_t>(shape_.networks) * static_cast<std::size_t>(shape_.connections_per_network());
    }

    /// With the mutex held.
    void send_guess(guess& one, clock::time_point now) {
        one.sent = now;
        one.waiting = true;
        ++waiting_;
        one.link->send(wire::encode_for_server(wire::login{guessed_account, fmt::format("guess {}", ++sent_)}));
    }

    /// Each guesses again once answered, but no sooner than a second after its last.
    void pace(std::stop_token stop) {
        std::unique_lock lock{mutex_};
        while (!stop.stop_requested()) {
            const auto sooner = [this, seen = due_.empty() ? clock::time_point::max() : due_.begin()->first] {
                return !due_.empty() && due_.begin()->first < seen;
            };
            if (due_.empty()) {
                changed_.wait(lock, stop, sooner);
            } else if (const auto next = due_.begin()->first; clock::now() < next) {
                changed_.wait_until(lock, stop, next, sooner);
            } else {
                guess& one = *due_.begin()->second;
                due_.erase(due_.begin());
                if (!one.ended) send_guess(one, clock::now());
            }
        }
    }

    void hear(guess& one, std::string_view bytes) {
        const auto message = wire::decode_from_server(bytes);
        const std::lock_guard lock{mutex_};
        const auto now = clock::now();
        changed_.notify_all();
        if (message && std::holds_alternative<wire::welcome>(*message) && !std::exchange(one.welcomed, true)) {
            --connecting_;
            if (++welcomed_ == connections()) connected_ = now - start_;
        }
        const auto* login = message ? std::get_if<wire::login_answer>(&*message) : nullptr;
        if (!login || !std::exchange(one.waiting, false)) return;
        --waiting_;
        ++heard_[login->result];
        longest_ = std::max(longest_, now - one.sent);
        last_ = now - start_;
        if (const auto next = std::max(now, one.sent + between_guesses);
            keeps_guessing() && !finished_ && next < end_) {
            due_.emplace(next, &one);
        }
    }

    void lose(guess& one, wire::link_end why) {
        const std::lock_guard lock{mutex_};
        if (std::exchange(one.ended, true)) return;
        ++dropped_;
        ++dropped_for_[why];
        if (!one.welcomed) --connecting_;
        if (std::exchange(one.waiting, false)) --waiting_;
        changed_.notify_all();
    }

    const guessers shape_;
    const clock::time_point start_, end_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<guess> guesses_;
    std::multimap<clock::time_point, guess*> due_;
    bool finished_ = false;
    std::size_t connecting_ = 0, sent_ = 0, waiting_ = 0, welcomed_ = 0, dropped_ = 0;
    std::map<login_result, int> heard_;
    std::map<wire::link_end, int> dropped_for_;
    clock::duration connected_{}, longest_{}, last_{};
    std::jthread pacer_;  // last, so that it stops first
};

}  // namespace

int guessers::connections_per_network() const {
    return std::clamp((most_players_by_itself - players) / networks, 1, guesses_each);
}

int guessers::connections() const { return networks * connections_per_network() + players; }

bool flood_passwords(const wire::destination& games, const std::string& registration_page, int threads, guessers shape,
                     const std::function<double()>& server_mebibytes) {
    register_account(registration_page, guessed_account, "127.0.2.1");
    for (int i = 0; i < players; ++i) register_account(registration_page, player_name(i), player_address(i));

    wire::network network{threads};
    const auto start = clock::now() + 1s;  // once the players of the first round are connected
    const int rounds = shape.seconds > 0 ? shape.seconds * static_cast<int>(1s / between_rounds) : rounds_at_once;
    std::mutex mutex;
    std::vector<visit::answer> answers;
    int unanswered = 0;
    std::vector<std::jthread> logging_in;
    for (int i = 0; i < players; ++i) {
        logging_in.emplace_back([&, i] {
            for (int round = 0; round < rounds; ++round) {
                visit player{network, games, player_address(i)};
                const bool greeted = player.greeted();
                std::this_thread::sleep_until(start + round * between_rounds);
                const auto answer = greeted ? player.log_in(player_name(i), players_password) : std::nullopt;
                const std::lock_guard lock{mutex};
                if (answer) answers.push_back(*answer);
                if (!answer) ++unanswered;
            }
        });
    }

    std::this_thread::sleep_until(start);
    flood guessing{network, games, shape};
    const bool all_answered = guessing.finish();
    logging_in.clear();
    guessing.print();

    std::ranges::sort(answers, {}, &visit::answer::took);
    const auto right = std::ranges::count(answers, login_result::logged_in, &visit::answer::result);
    const clock::duration slowest = answers.empty() ? clock::duration{} : answers.back().took,
                          half = answers.empty() ? clock::duration{} : answers[answers.size() / 2].took;
    std::map<login_result, int> refused;
    for (const visit::answer& each : answers) {
        if (each.result != login_result::logged_in) ++refused[each.result];
    }
    std::string heard;
    for (const auto& [result, count] : refused) heard += fmt::format(", {} \"{}\"", count, said(result));
    fmt::print(
        "players    {} logins from {} addresses: {} right{}, {} unanswered, the slowest answer after {:.3f} s "
        "(half within {:.3f} s)\n",
        players * rounds, players, right, heard, unanswered, seconds(slowest), seconds(half));
    const double memory = server_mebibytes();
    fmt::print("server     {:.0f} MiB at most\n", memory);

    network.stop();
    return all_answered && right == players * rounds && slowest <= players_limit && memory < memory_limit;
}

}  // namespace loadtest
