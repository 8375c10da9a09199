/*
 * Reads the command line, then either runs the match server on a data folder or edits that
 * folder's bans. Serving takes the folder's lock, blocks the stop signals, starts the service and
 * glances at it every 200 ms until a signal comes or, with `--until-idle`, until no game has
 * needed it for a while. The lock file has two uses: its lock keeps out a second server, and its
 * modification time tells the running one that another start was tried.
 */
#include <csignal>
#include <ctime>
#include <thread>

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <fmt/chrono.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "server/data_folder.h"
#include "server/service.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using server::clock;

/// How long a server that ends by itself waits for a game that is starting, and for one that only lost its connection.
constexpr auto wait_for_first_game = 30s, wait_after_last_game = 5s;

/// One server to a data folder. Whoever finds it taken leaves a knock: a game is on its way.
class folder_lock {
public:
    // Touches the file before trying the lock, so that an attempt that finds it taken has still
    // left its knock.
    explicit folder_lock(const fs::path& folder) : path_(folder / "lock") {
        server::make_data_folder(folder);
        file_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (file_ < 0) throw std::system_error(errno, std::generic_category(), "cannot open " + path_.string());
        ::futimens(file_, nullptr);
        // Does not wait: a lock held elsewhere gives false at once. The system drops the lock when
        // the descriptor closes, even after a crash, so a leftover file blocks nobody.
        held_ = ::flock(file_, LOCK_EX | LOCK_NB) == 0;
    }
    folder_lock(const folder_lock&) = delete;
    ~folder_lock() { ::close(file_); }

    bool held() const { return held_; }

    /// True the first time too.
    bool was_knocked_on() {
        std::error_code ignored;
        const auto knock = fs::last_write_time(path_, ignored);
        return std::exchange(last_knock_, knock) != knock;
    }

private:
    fs::path path_;
    int file_;
    bool held_;
    // Begins at the file clock's epoch, which differs from the time just set on the file, so the
    // first look reports a knock.
    fs::file_time_type last_knock_;
};

/// Must come before any thread starts, since threads inherit the mask.
sigset_t hold_back_stop_signals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Blocked signals stay pending until `serve` collects them, instead of killing the process
    // before its destructors run.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void log_line(std::string_view line) {
    // Each line goes out in a single call, so that lines from several threads do not mix.
    std::fputs(fmt::format("{:%F %T} {}\n", fmt::localtime(std::time(nullptr)), line).c_str(), stderr);
}

// The lock is declared before the service and so outlives it: the folder is released only after
// the service has been destroyed.
void serve(server::options options, bool until_idle) {
    folder_lock lock{options.data_folder};
    // The knock is already left and keeps the running server up for the coming game, so this
    // process can end quietly.
    if (!lock.held() && until_idle) return;
    if (!lock.held()) throw std::runtime_error("a server is already running on " + options.data_folder.string());

    const sigset_t stop_signals = hold_back_stop_signals();
    wire::allow_many_links();
    options.log = log_line;
    const server::service service{options};
    const std::string settings = service.settings_for_players();
    server::write_private_file(options.data_folder / "services.toml", settings);
    fmt::print("# Players put these lines into their services.toml:\n{}", settings);
    std::fflush(stdout);

    clock::time_point idle_end;
    constexpr timespec glance{0, 200'000'000};
    while (sigtimedwait(&stop_signals, nullptr, &glance) < 0) {
        if (!until_idle) continue;
        // The first glance finds a knock, so `idle_end` is set before it is compared. A connection
        // then replaces the 30 seconds with 5: if a game connects at second 3 and leaves at second
        // 60, the server ends at about second 65.
        if (lock.was_knocked_on()) idle_end = clock::now() + wait_for_first_game;
        if (service.connections() > 0) idle_end = clock::now() + wait_after_last_game;
        if (clock::now() > idle_end) break;
    }
}

// Parsing writes through the captured reference, so `value` must outlive it. A function option has
// no variable to show a default from, hence the explicit text: 5000 ms shows as 5.
void add_seconds(CLI::App& app, const std::string& name, server::milliseconds& value, const std::string& help) {
    const auto store = [&value](int seconds) { value = std::chrono::seconds{seconds}; };
    app.add_option_function<int>(name, store, help)
        ->check(CLI::Range(1, wire::countdown::longest))
        ->default_str(std::to_string(value / 1s));
}

void add_serving_options(CLI::App& app, server::options& options) {
    app.add_option("--listen", options.address, "The address to listen on; 0.0.0.0 for all");
    app.add_option("--host", options.public_host, "The name or address by which players reach this machine");
    app.add_option("--port", options.port, "For games; 0 for any free port");
    app.add_option("--web-port", options.web_port, "For the registration page; 0 for any free port");
    auto* certificate = app.add_option("--certificate", options.identity.certificate, "Your own PEM certificate chain");
    auto* key = app.add_option("--key", options.identity.key, "Its private key");
    certificate->check(CLI::ExistingFile)->needs(key);
    key->check(CLI::ExistingFile)->needs(certificate);
    add_seconds(app, "--countdown", options.countdown, "Seconds in the lobby once two players wait");
    add_seconds(app, "--match-length", options.match_length, "Seconds");
    add_seconds(app, "--idle-timeout", options.links.silence, "Seconds of silence after which a game counts as gone");
    app.add_option("--max-players", options.max_players, "Logged in at once")->check(CLI::Range(1, 1'000'000));
    app.add_option("--max-per-address", options.max_per_address, "Connections")->check(CLI::Range(1, 1'000'000));
    app.add_option("--threads", options.threads, "For the network")->check(CLI::Range(1, 256));
}

}  // namespace

int main(int argc, char** argv) try {
    server::options options{.data_folder = "tovan-server-data"};
    // The core count is 0 where unknown, which gives 1 thread; 6 give 3, and 32 give 8. This must
    // precede the options, which capture their defaults when added.
    options.threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 2, 1U, 8U));
    bool until_idle = false, whole_service = false;
    std::string target;

    CLI::App app{"The server for Tovan's online matches."};
    app.option_defaults()->always_capture_default();
    // Options such as `--data` may also follow a subcommand. At most one subcommand is accepted,
    // so `ban` and `unban` can share `target`.
    app.fallthrough()->require_subcommand(0, 1);
    app.add_option("--data", options.data_folder, "The folder for accounts, bans and the certificate");
    add_serving_options(app, options);
    app.add_flag("--until-idle", until_idle, "End once the last game has gone; do nothing if a server is running");
    auto* ban = app.add_subcommand("ban", "Keep a nickname or an address out, from now on");
    ban->add_option("who", target, "A nickname or an address")->required();
    ban->add_flag("--service", whole_service, "From the whole service, not only this game");
    auto* unban = app.add_subcommand("unban", "Lift a ban");
    unban->add_option("who", target, "A nickname or an address")->required();
    auto* bans = app.add_subcommand("bans", "List the bans");
    CLI11_PARSE(app, argc, argv);

    if (app.get_subcommands().empty()) {
        if (options.public_host.empty() && (options.address == "0.0.0.0" || options.address == "::")) {
            throw std::runtime_error("say with --host how players reach this machine");
        }
        serve(options, until_idle);
        return 0;
    }

    // The default folder is relative, so a command run from another directory than the server's
    // would not find it.
    if (!fs::is_directory(options.data_folder)) {
        throw std::runtime_error(options.data_folder.string() + " is not there; name the server's folder with --data");
    }
    using server::ban_scope;
    server::records records{options.data_folder};
    if (*ban) records.ban(target, whole_service ? ban_scope::service : ban_scope::game);
    if (*unban && !records.unban(target)) throw std::runtime_error(target + " is not banned");
    if (*bans) {
        for (const auto& [who, scope] : records.bans()) {
            fmt::print("{}\t{}\n", who, scope == ban_scope::service ? "service" : "game");
        }
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "tovan-server: {}\n", error.what());
    return 1;
}
