// Starts the tovan-server that lies beside it, plays many matches against it over loopback, and reports how it held up.

#include <atomic>
#include <csignal>
#include <deque>
#include <fstream>
#include <thread>

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "password_flood.h"
#include "slow_visitors.h"
#include "wire/copy_rules.h"
#include "wire/messages.h"
#include "wire/network.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using wire::clock;

constexpr int steps_per_second = 60;
constexpr int steps_per_copy = 30;
constexpr int beats_per_step = 16;  // the players take their steps at different moments, as real ones do
constexpr std::size_t most_joining = 50;

// What the server is held to.
constexpr double latency_limit = 16;  // milliseconds, for 99 %
constexpr double memory_limit = 300;  // MiB

template <class Condition>
bool wait_until(Condition done, clock::duration patience) {
    for (const auto end = clock::now() + patience; !done(); std::this_thread::sleep_for(2ms)) {
        if (clock::now() > end) return false;
    }
    return true;
}

std::string contents(const fs::path& file) {
    std::ifstream in{file};
    return {std::istreambuf_iterator<char>{in}, {}};
}

/// What follows `key` on the first line that begins with it, without the blanks and quotes around it.
std::string value_of(const std::string& text, std::string_view key) {
    std::string_view rest{text};
    while (!rest.empty()) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        rest.remove_prefix(std::min(rest.size(), line.size() + 1));
        if (!line.starts_with(key)) continue;
        const std::string_view value = line.substr(key.size());
        const std::size_t first = value.find_first_not_of(" \t\""), last = value.find_last_not_of(" \t\"");
        return first == value.npos ? "" : std::string{value.substr(first, last - first + 1)};
    }
    return "";
}

/// A server in its own process, so that its memory can be told from ours.
class server_process {
public:
    server_process(int players, int threads) {
        std::string folder = fs::temp_directory_path() / "tovan-loadtest-XXXXXX";
        if (!::mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
        folder_ = folder;

        std::vector<std::string> words{fs::read_symlink("/proc/self/exe").replace_filename("tovan-server"),
                                       "--data=" + folder,
                                       "--port=0",
                                       "--web-port=0",
                                       "--until-idle",
                                       "--countdown=1",
                                       "--match-length=3600",
                                       fmt::format("--threads={}", threads),
                                       fmt::format("--max-players={}", players),
                                       fmt::format("--max-per-address={}", players)};
        std::vector<char*> arguments;
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);

        posix_spawn_file_actions_t output;
        posix_spawn_file_actions_init(&output);
        posix_spawn_file_actions_addopen(&output, STDOUT_FILENO, (folder_ / "log").c_str(), O_WRONLY | O_CREAT, 0600);
        posix_spawn_file_actions_adddup2(&output, STDOUT_FILENO, STDERR_FILENO);
        const int error = posix_spawn(&id_, arguments[0], &output, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&output);
        if (error) {
            fs::remove(folder_);
            throw std::system_error(error, std::generic_category(), "cannot start " + words[0]);
        }
    }
    server_process(const server_process&) = delete;

    ~server_process() {
        ::kill(id_, SIGTERM);
        ::waitpid(id_, nullptr, 0);
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    wire::destination destination() const {
        if (!wait_until([&] { return fs::exists(folder_ / "services.toml"); }, 10s)) {
            throw std::runtime_error("the server did not start: " + contents(folder_ / "log"));
        }
        const std::string settings = contents(folder_ / "services.toml");
        return {"127.0.0.1", static_cast<std::uint16_t>(std::stoi(value_of(settings, "port ="))),
                value_of(settings, "fingerprint =")};
    }

    /// Once `destination` has answered.
    std::string registration_page() const { return value_of(contents(folder_ / "services.toml"), "registration ="); }
    const fs::path& folder() const { return folder_; }

    double peak_mebibytes() const {
        return std::stod(value_of(contents(fmt::format("/proc/{}/status", id_)), "VmHWM:")) / 1024;
    }

    double processor_seconds() const {
        clockid_t used{};
        timespec time{};
        if (clock_getcpuclockid(id_, &used) == 0) clock_gettime(used, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
    }

private:
    fs::path folder_;
    pid_t id_ = 0;
};

/// What all players have seen. A pose carries the time it was sent in its field for a room. A copy, which must be of a
/// kind that the server passes on, the air jump's cloud, carries it in its height and direction, as the microsecond
/// and the second of six minutes: within those a pose's and a copy's times agree.
class tally {
public:
    std::atomic<std::size_t> playing = 0, logged_in = 0, dropped = 0, poses = 0, copies = 0, copies_out_of_order = 0;

    static std::uint32_t stamp() { return static_cast<std::uint32_t>(clock::now().time_since_epoch() / 1us); }

    static constexpr std::uint32_t microseconds_per_lap = 360'000'000;
    static wire::copy stamped_copy(double number) {
        const std::uint32_t now = stamp() % microseconds_per_lap;
        return {
            .kind = wire::name_hash("cloud"), .x = number, .y = now % 1'000'000 / 10.0, .direction = now / 1'000'000.0};
    }
    static std::uint32_t stamp_of(const wire::copy& copy) {
        const auto second = static_cast<std::uint32_t>(copy.direction);
        return second * 1'000'000 + static_cast<std::uint32_t>(std::lround(copy.y * 10));
    }
    void arrived(const wire::copy& copy) {
        const std::uint32_t now = stamp() % microseconds_per_lap, sent = stamp_of(copy);
        count_delay((now + microseconds_per_lap - sent) % microseconds_per_lap);
    }

    void arrived(std::uint32_t sent) { count_delay(stamp() - sent); }

    /// Within which that many messages arrived; infinite when fewer did.
    double milliseconds_for(double messages) const {
        for (std::size_t bucket = 0; bucket < delays_.size(); ++bucket) {
            if ((messages -= static_cast<double>(delays_[bucket])) <= 0)
                return (bucket + 1) * bucket_microseconds / 1e3;
        }
        return std::numeric_limits<double>::infinity();
    }

private:
    void count_delay(std::uint32_t microseconds) {
        ++delays_[std::min<std::size_t>(microseconds / bucket_microseconds, delays_.size() - 1)];
    }

    static constexpr std::uint32_t bucket_microseconds = 100;
    std::vector<std::atomic<std::size_t>> delays_ = std::vector<std::atomic<std::size_t>>(100'000);
};

class bot {
public:
    /// One who marks sends a hit marker in every step that carries no copy, as many as the copy allowance lets him, and
    /// all of them forged: he has thrown nothing.
    bot(wire::network& network, const wire::destination& server, std::size_t number, tally& seen, bool marks)
        : seen_(seen), marks_(marks) {
        link_ = network.dial(server, {},
                             {[this](std::string_view bytes) { hear(wire::decode_from_server(bytes).value()); },
                              [this](wire::link_end) { ++seen_.dropped; }});
        say(wire::hello{});
        say(wire::login{fmt::format("bot {}", number), ""});
    }

    void seek() { say(wire::seek{}); }

    std::size_t markers_sent = 0;

    /// Whether a copy went with it.
    bool step(std::size_t number) {
        link_->send_latest(wire::encode_for_server(wire::pose{
            .room = tally::stamp(), .sprite = 1, .x = 96, .y = 100, .direction = 180, .speed = 2, .frame = 1}));
        if (number % steps_per_copy != 0) {
            if (marks_) {
                say(wire::copy{.kind = wire::name_hash(team_ == 1 ? "dane" : "dano")});
                ++markers_sent;
            }
            return false;
        }
        say(tally::stamped_copy(copies_sent_++));
        return true;
    }

private:
    void say(const wire::to_server& message) { link_->send(wire::encode_for_server(message)); }

    void hear(const wire::to_client& message) {
        if (const auto* pose = std::get_if<wire::pose>(&message)) {
            seen_.arrived(pose->room);
            ++seen_.poses;
        } else if (const auto* copy = std::get_if<wire::copy>(&message)) {
            seen_.arrived(*copy);
            if (copy->x != copies_heard_++) ++seen_.copies_out_of_order;
            ++seen_.copies;
        } else if (const auto* answer = std::get_if<wire::login_answer>(&message)) {
            if (answer->result == wire::login_result::logged_in) ++seen_.logged_in;
        } else if (const auto* start = std::get_if<wire::match_start>(&message)) {
            team_ = start->team;
            ++seen_.playing;
        }
    }

    tally& seen_;
    const bool marks_;
    std::atomic<std::uint32_t> team_ = 0;
    std::shared_ptr<wire::link> link_;
    double copies_sent_ = 0, copies_heard_ = 0;
};

/// The server takes as many threads as it takes by itself, half the cores, and the players most of the rest.
struct plan {
    static int cores() { return static_cast<int>(std::max(2U, std::thread::hardware_concurrency())); }

    int matches = 1000, seconds = 60;
    bool markers = false;  ///< whether a tenth of the pairs send forged hit markers too
    int networks = 0;      ///< of a flood; 0 for its own number
    int server_threads = std::clamp(cores() / 2, 1, 8);
    int threads = std::clamp(cores() - server_threads - 1, 1, 8);
};

struct traffic {
    std::size_t poses = 0, copies = 0, markers = 0;
    double seconds = 0;
};

class crowd {
public:
    tally seen;

    crowd(int threads, bool markers) : network_(threads), markers_(markers) {}
    ~crowd() { network_.stop(); }

    void gather(const wire::destination& server, std::size_t players) {
        const auto expect = [&](auto condition) {
            if (!wait_until(condition, 30s)) throw std::runtime_error("not all players got into a match");
        };
        while (bots_.size() < players) {
            // The players are paired in the order in which they seek, so these are whole pairs.
            const bool marks = markers_ && bots_.size() % pairs_of_which_one_marks < 2;
            bots_.emplace_back(network_, server, bots_.size(), seen, marks);
            expect([&] { return bots_.size() - seen.logged_in < most_joining; });
        }
        expect([&] { return seen.logged_in == players; });
        for (bot& each : bots_) each.seek();
        expect([&] { return seen.playing == players; });
    }

    traffic play(int seconds) {
        constexpr int beats_per_second = steps_per_second * beats_per_step;
        traffic sent;
        const auto start = clock::now();
        for (int beat = 0; beat < seconds * beats_per_second; ++beat) {
            std::this_thread::sleep_until(start + beat * 1'000'000us / beats_per_second);
            for (std::size_t i = beat % beats_per_step; i < bots_.size(); i += beats_per_step) {
                sent.copies += bots_[i].step(beat / beats_per_step + i / beats_per_step);
                ++sent.poses;
            }
        }
        sent.seconds = std::chrono::duration<double>(clock::now() - start).count();
        for (const bot& each : bots_) sent.markers += each.markers_sent;
        wait_until([&] { return seen.copies == sent.copies && seen.poses == sent.poses; }, 2s);
        return sent;
    }

private:
    static constexpr std::size_t pairs_of_which_one_marks = 2 * 10;  // in players

    wire::network network_;
    const bool markers_;
    std::deque<bot> bots_;
};

bool run(const plan& asked) {
    const int players = 2 * asked.matches;
    const server_process server{players, asked.server_threads};
    crowd bots{asked.threads, asked.markers};
    bots.gather(server.destination(), players);

    const double used_before = server.processor_seconds();
    const traffic sent = bots.play(asked.seconds);
    const tally& seen = bots.seen;

    // A position that a newer one replaced on the way counts as late.
    const auto messages = static_cast<double>(sent.poses + sent.copies);
    const double slow = seen.milliseconds_for(messages * 0.99), memory = server.peak_mebibytes();
    fmt::print("matches    {} for {:.1f} s, {} players dropped\n", asked.matches, sent.seconds, seen.dropped.load());
    fmt::print("positions  {} sent, {} replaced by newer ones\n", sent.poses, sent.poses - seen.poses);
    fmt::print("copies     {} sent, {} lost, {} out of order\n", sent.copies, sent.copies - seen.copies,
               seen.copies_out_of_order.load());
    if (sent.markers) fmt::print("markers    {} sent, forged\n", sent.markers);
    fmt::print("relayed    50 % within {:.1f} ms, 99 % within {:.1f} ms\n", seen.milliseconds_for(messages / 2), slow);
    fmt::print("server     {:.0f} MiB at most, {:.2f} cores\n", memory,
               (server.processor_seconds() - used_before) / sent.seconds);

    const bool kept_the_pace = sent.seconds < asked.seconds * 1.02;
    return kept_the_pace && seen.dropped == 0 && seen.copies == sent.copies && seen.copies_out_of_order == 0 &&
           slow <= latency_limit && memory < memory_limit;
}

bool flood_passwords(const plan& asked, const loadtest::guessers& guessing) {
    // As many players as a server takes by itself, or as many as the guessers need.
    const server_process server{std::max(4000, guessing.connections()), asked.server_threads};
    const wire::destination games = server.destination();
    return loadtest::flood_passwords(games, server.registration_page(), asked.threads, guessing,
                                     [&] { return server.peak_mebibytes(); });
}

bool flood_the_page(const plan& asked) {
    const server_process server{1, asked.server_threads};
    return flood_with_slow_visitors({server.destination(), server.folder(), [&] { return server.peak_mebibytes(); }},
                                    asked.networks > 0 ? asked.networks : 16);
}

}  // namespace

int main(int argc, char** argv) try {
    plan asked;
    CLI::App app{"Plays many matches at once against a server of its own."};
    app.option_defaults()->always_capture_default();
    app.add_option("--matches", asked.matches)->check(CLI::Range(1, 10'000));
    const auto* length =
        app.add_option("--seconds", asked.seconds,
                       "Of the matches; of the password flood's guessing, which without it is one guess each, at once")
            ->check(CLI::Range(1, 3000));
    app.add_option("--server-threads", asked.server_threads)->check(CLI::Range(1, 64));
    app.add_option("--threads", asked.threads, "For the players")->check(CLI::Range(1, 64));
    app.add_flag("--markers", asked.markers,
                 "A tenth of the pairs also send forged hit markers, at the copy allowance");
    std::string flood;
    app.add_option("--flood", flood, "Instead of the matches")->check(CLI::IsMember({"passwords", "slow-visitors"}));
    app.add_option("--networks", asked.networks,
                   "Of a flood: of the slow visitors, four from each (16); of the password flood's guessers (100)")
        ->check(CLI::Range(1, 64'000));
    CLI11_PARSE(app, argc, argv);
    loadtest::guessers guessing;
    if (length->count() > 0) guessing.seconds = asked.seconds;  // without, each guesser guesses once, all at once
    if (asked.networks > 0) guessing.networks = asked.networks;

    wire::allow_many_links();
    std::signal(SIGPIPE, SIG_IGN);  // a visit that the server cuts off is counted, and must not end the test
    const bool passed = flood == "passwords"       ? flood_passwords(asked, guessing)
                        : flood == "slow-visitors" ? flood_the_page(asked)
                                                   : run(asked);
    fmt::print("{}\n", passed ? "passed" : "FAILED");
    return passed ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "loadtest: {}\n", error.what());
    return 2;
}
