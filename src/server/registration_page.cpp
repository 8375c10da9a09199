#include "server/registration_page.h"

#include <ctime>
#include <semaphore>

#include <fmt/core.h>
#include <httplib.h>

namespace server {
namespace {

constexpr int threads = 16;
constexpr std::time_t silence_seconds = 2, visit_seconds = 10;
constexpr std::size_t largest_form = 1024, largest_visit = 32 * 1024;  // bytes

constexpr std::string_view page = R"(<!DOCTYPE html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Tovan: register</title>
<style>
body {{ margin: 0; background: linear-gradient(#a9d8ee, #e6f3e0 70%, #79b45c 70%) fixed; color: #2b2238;
        font: 17px/1.4 Georgia, serif }}
main {{ max-width: 21em; margin: 8vh auto; padding: 1em 2em 2em; background: #fbf3dc; border: 4px solid #b98a35;
        border-radius: 14px }}
label, small {{ display: block }}
label {{ margin-top: 1em; font-weight: bold }}
input, button {{ box-sizing: border-box; width: 100%; padding: .45em; font: inherit; border: 2px solid #2b2238;
                 border-radius: 6px }}
button {{ margin-top: 1.4em; background: #f0c04a; font-weight: bold; cursor: pointer }}
[role=alert] {{ color: #a32638; font-weight: bold }}
</style>
<main>
<h1>Tovan</h1>
{}
</main>
</html>
)";

constexpr std::string_view form = R"(<p role="{role}">{message}</p>
<form method="post">
<label for="name">Nickname</label>
<input id="name" name="name" value="{name}" maxlength="{longest_name}" autocomplete="username" required autofocus>
<small>Letters, digits, blanks and _ - .</small>
<label for="password">Password</label>
<input id="password" name="password" type="password" minlength="{shortest}" maxlength="{longest}"
       autocomplete="new-password" required>
<small>{shortest} to {longest} characters, without accents, # or double blanks</small>
<label for="again">Password again</label>
<input id="again" name="again" type="password" autocomplete="new-password" required>
<button>Register</button>
</form>)";

struct verdict {
    int status;
    std::string_view message;
};

constexpr verdict invitation{200, "Register a nickname, and nobody else can play under it."};
constexpr verdict mismatch{400, "The two passwords differ."};

verdict verdict_on(registration refusal) {
    switch (refusal) {
        case registration::invalid_name: return {400, "That nickname cannot be used."};
        case registration::invalid_password: return {400, "That password cannot be used."};
        case registration::name_taken: return {409, "That nickname is taken."};
        case registration::too_many: return {429, "Too many registrations from your address. Try again later."};
        default: return {503, "The server is busy. Try again in a moment."};
    }
}

void show(httplib::Response& response, int status, std::string_view content) {
    response.status = status;
    response.set_content(fmt::format(page, content), "text/html; charset=utf-8");
}

/// Only a valid name is ever written into a page, and that holds nothing that HTML would mind.
void show_form(httplib::Response& response, verdict said, std::string_view name = {}) {
    show(response, said.status,
         fmt::format(fmt::runtime(form), fmt::arg("role", said.status == invitation.status ? "note" : "alert"),
                     fmt::arg("message", said.message), fmt::arg("name", wire::is_player_name(name) ? name : ""),
                     fmt::arg("longest_name", wire::longest_name),
                     fmt::arg("shortest", account_office::shortest_password),
                     fmt::arg("longest", account_office::longest_password)));
}

void take_form(account_office& accounts, const httplib::Request& request, httplib::Response& response) {
    const std::string name = request.get_param_value("name"), password = request.get_param_value("password");
    if (password != request.get_param_value("again")) return show_form(response, mismatch, name);
    const registration outcome = accounts.add_account(name, password, request.remote_addr);
    if (outcome != registration::done) return show_form(response, verdict_on(outcome), name);
    show(response, 200, fmt::format("<p>Welcome, <b>{}</b>! Go back to the game and log in.</p>", name));
}

/// The web library bounds neither a request's headers nor its time, so this looks at every TLS record.
void cut_off_long_visits(int, int, int, const void*, std::size_t, SSL* connection, void*) {
    const SSL_SESSION* session = SSL_get_session(connection);
    if (BIO_number_read(SSL_get_rbio(connection)) > largest_visit ||
        (session && std::time(nullptr) - SSL_SESSION_get_time(session) > visit_seconds)) {
        constexpr linger reset_on_close{1, 0};
        ::setsockopt(SSL_get_fd(connection), SOL_SOCKET, SO_LINGER, &reset_on_close, sizeof reset_on_close);
        ::shutdown(SSL_get_fd(connection), SHUT_RDWR);
    }
}

/// Accepts a visitor only when a thread is free, so that a crowd cannot use up the game's descriptors.
class bounded_pool final : public httplib::ThreadPool {
public:
    bounded_pool() : ThreadPool(threads) {}

    void enqueue(std::function<void()> visit) override {
        free_.acquire();
        ThreadPool::enqueue([this, visit = std::move(visit)] {
            visit();
            free_.release();
        });
    }

private:
    std::counting_semaphore<threads> free_{threads};
};

void set_limits(httplib::SSLServer& web) {
    SSL_CTX* tls = web.ssl_context();
    SSL_CTX_set_min_proto_version(tls, TLS1_3_VERSION);
    SSL_CTX_set_num_tickets(tls, 0);  // a resumed visit would look as old as the first
    SSL_CTX_set_msg_callback(tls, cut_off_long_visits);
    web.new_task_queue = [] { return new bounded_pool; };
    web.set_read_timeout(silence_seconds).set_write_timeout(silence_seconds).set_keep_alive_timeout(silence_seconds);
    web.set_keep_alive_max_count(1).set_payload_max_length(largest_form);
    // The library's default would let a second server share the port unnoticed.
    web.set_socket_options([](socket_t socket) {
        const int yes = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
}

}  // namespace

registration_page::registration_page(const options& chosen, account_office& accounts)
    : web_(std::make_unique<httplib::SSLServer>(chosen.identity.certificate.c_str(), chosen.identity.key.c_str())) {
    if (!web_->is_valid()) {
        throw std::runtime_error(
            fmt::format("{} is not the key of {}", chosen.identity.key.string(), chosen.identity.certificate.string()));
    }
    set_limits(*web_);
    web_->set_default_headers({{"Content-Security-Policy",
                                "default-src 'none'; style-src 'unsafe-inline'; form-action 'self'; "
                                "frame-ancestors 'none'"},
                               {"Cache-Control", "no-store"}});
    web_->Get("/", [](const auto&, auto& response) { response.set_redirect(path); });
    web_->Get(path, [](const auto&, auto& response) { show_form(response, invitation); });
    web_->Post(path, [&accounts](const httplib::Request& request, httplib::Response& response) {
        take_form(accounts, request, response);
    });

    const int port = chosen.web_port == 0                                  ? web_->bind_to_any_port(chosen.address)
                     : web_->bind_to_port(chosen.address, chosen.web_port) ? chosen.web_port
                                                                           : -1;
    if (port < 0)
        throw std::runtime_error(fmt::format("cannot listen on {}, port {}", chosen.address, chosen.web_port));
    port_ = static_cast<std::uint16_t>(port);
    thread_ = std::jthread{[this] { web_->listen_after_bind(); }};
    while (!web_->is_running()) std::this_thread::sleep_for(milliseconds{1});  // an earlier stop would be missed
}

registration_page::~registration_page() { web_->stop(); }

}  // namespace server
