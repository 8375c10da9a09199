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

constexpr int guessing_addresses = 100, guesses_each = 10, players = 9, rounds = 10;
constexpr std::size_t guesses = guessing_addresses * guesses_each;
constexpr auto between_rounds = 500ms;
constexpr auto players_limit = 2s;    // from a login to its answer
constexpr auto patience = 60s;        // for the last answer to a guess
constexpr double memory_limit = 300;  // MiB

const std::string guessed_account = "Victim", players_password = "correct horse battery";

// Each side from addresses of its own.
std::string guesser_address(int n) { return fmt::format("127.0.1.{}", n + 1); }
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

/// The guesses go out at once, and it counts what comes back.
class flood {
public:
    flood(wire::network& network, const wire::destination& server) : start_(clock::now()) {
        for (int address = 0; address < guessing_addresses; ++address) {
            for (int i = 0; i < guesses_each; ++i) {
                guess& one = guesses_.emplace_back();
                one.link = network.dial(server, {},
                                        {[this, &one](std::string_view bytes) { hear(one, bytes); },
                                         [this, &one](wire::link_end) { lose(one); }},
                                        guesser_address(address));
                one.link->send(wire::encode_for_server(wire::hello{}));
                one.link->send(wire::encode_for_server(wire::login{guessed_account, fmt::format("guess {}", i)}));
            }
        }
    }
    ~flood() {
        for (guess& each : guesses_) each.link->close();
    }

    bool wait() {
        std::unique_lock lock{mutex_};
        return changed_.wait_for(lock, patience, [this] { return done_ == guesses; }) && dropped_ == 0;
    }

    void print() {
        const std::lock_guard lock{mutex_};
        fmt::print("guesses    {} for one account from {} addresses, all connected after {:.2f} s, {} dropped\n",
                   guesses, guessing_addresses, seconds(connected_), dropped_);
        std::string heard;
        for (const auto& [result, count] : heard_) {
            heard += fmt::format("{}{} \"{}\"", heard.empty() ? "" : ", ", count, said(result));
        }
        fmt::print("they heard {}, the last after {:.2f} s\n", heard, seconds(last_));
    }

private:
    struct guess {
        std::shared_ptr<wire::link> link;
        bool welcomed = false, answered = false, ended = false;
    };

    void hear(guess& one, std::string_view bytes) {
        const auto message = wire::decode_from_server(bytes);
        const std::lock_guard lock{mutex_};
        const auto now = clock::now() - start_;
        if (message && std::holds_alternative<wire::welcome>(*message) && !std::exchange(one.welcomed, true) &&
            ++welcomed_ == guesses) {
            connected_ = now;
        }
        const auto* login = message ? std::get_if<wire::login_answer>(&*message) : nullptr;
        if (!login || std::exchange(one.answered, true)) return;
        ++heard_[login->result];
        last_ = now;
        ++done_;
        changed_.notify_all();
    }

    void lose(guess& one) {
        const std::lock_guard lock{mutex_};
        if (one.answered || std::exchange(one.ended, true)) return;
        ++dropped_;
        ++done_;
        changed_.notify_all();
    }

    const clock::time_point start_;
    std::deque<guess> guesses_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::size_t welcomed_ = 0, done_ = 0, dropped_ = 0;
    std::map<login_result, int> heard_;
    clock::duration connected_{}, last_{};
};

}  // namespace

bool flood_passwords(const wire::destination& games, const std::string& registration_page, int threads,
                     const std::function<double()>& server_mebibytes) {
    register_account(registration_page, guessed_account, "127.0.2.1");
    for (int i = 0; i < players; ++i) register_account(registration_page, player_name(i), player_address(i));

    wire::network network{threads};
    const auto start = clock::now() + 1s;  // once the players of the first round are connected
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
    flood guessing{network, games};
    const bool all_answered = guessing.wait();
    logging_in.clear();
    guessing.print();

    std::ranges::sort(answers, {}, &visit::answer::took);
    const auto right = std::ranges::count(answers, login_result::logged_in, &visit::answer::result);
    const clock::duration slowest = answers.empty() ? clock::duration{} : answers.back().took,
                          half = answers.empty() ? clock::duration{} : answers[answers.size() / 2].took;
    fmt::print(
        "players    {} logins from {} addresses: {} right, {} unanswered, the slowest answer after {:.3f} s "
        "(half within {:.3f} s)\n",
        players * rounds, players, right, unanswered, seconds(slowest), seconds(half));
    const double memory = server_mebibytes();
    fmt::print("server     {:.0f} MiB at most\n", memory);

    network.stop();
    return all_answered && right == players * rounds && slowest <= players_limit && memory < memory_limit;
}

}  // namespace loadtest
