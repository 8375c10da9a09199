/*
 * Runs the real service inside the test, on ports that the system picks and with its records in a
 * fresh temporary folder that is deleted at the end.
 */
#include "server_support/test_server.h"

#include <cstdlib>

#include "server/data_folder.h"
#include "server/passwords.h"

namespace test {

server::options test_server::quick() {
    return {.port = 0,
            .web_port = 0,
            .threads = 2,
            .countdown = 0s,
            .max_per_address = 100,
            .links = {.greeting_time = 60s},
            .page_silence = 60s};
}

test_server::test_server(server::options chosen) : options_(std::move(chosen)) {
    std::string folder = std::filesystem::temp_directory_path() / "tovan-server-XXXXXX";
    if (!::mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
    options_.data_folder = folder;
    options_.match_clock = [this] { return match_time_.load(); };
    options_.log = [this](std::string_view line) {
        const std::lock_guard lock{log_mutex_};
        log_.append(line) += '\n';
    };
    restart();
    // The first start asked for port 0. The port it got is kept, so that a restarted service is
    // found at the same destination.
    options_.port = service_->destination().port;
}

test_server::~test_server() {
    // The service has to be gone before the folder that it works in is removed.
    stop();
    std::filesystem::remove_all(folder());
}

// A service that still runs is destroyed by emplace before the next is built, so the two do not
// compete for port and files.
void test_server::restart() { service_.emplace(options_); }

std::string test_server::log() const {
    const std::lock_guard lock{log_mutex_};
    return log_;
}

void test_server::add_account(const std::string& name, const std::string& password) const {
    server::records{folder()}.add_account(name, server::hash_password(password));
}

void test_server::introduce_to(const std::filesystem::path& user_folder) const {
    server::write_private_file(user_folder / "services.toml", service_->settings_for_players());
}

}  // namespace test
