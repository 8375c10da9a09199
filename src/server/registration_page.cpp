#include "server/registration_page.h"

#include <mutex>
#include <semaphore>
#include <unordered_map>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <httplib.h>

namespace server {
namespace {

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

/// The visitor's next read finds the connection at its end, and it is reset, not closed politely.
void cut_off(int socket) {
    constexpr linger reset_on_close{1, 0};
    ::setsockopt(socket, SOL_SOCKET, SO_LINGER, &reset_on_close, sizeof reset_on_close);
    ::shutdown(socket, SHUT_RDWR);
}

/// Empty when the connection is gone already.
std::string address_of_peer(int socket) {
    sockaddr_storage peer{};
    socklen_t size = sizeof peer;
    if (::getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) != 0) return {};
    char text[INET6_ADDRSTRLEN] = {};
    const void* number = peer.ss_family == AF_INET6
                             ? static_cast<const void*>(&reinterpret_cast<sockaddr_in6&>(peer).sin6_addr)
                             : &reinterpret_cast<sockaddr_in&>(peer).sin_addr;
    return ::inet_ntop(peer.ss_family, number, text, sizeof text) ? text : "";
}

/// Accepts a visitor only when a thread is free, so that a crowd cannot use up the game's descriptors.
class bounded_pool final : public httplib::ThreadPool {
public:
    static constexpr int threads = registration_page::threads;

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

void set_limits(httplib::SSLServer& web, const options& chosen) {
    SSL_CTX* tls = web.ssl_context();
    SSL_CTX_set_min_proto_version(tls, TLS1_3_VERSION);
    SSL_CTX_set_num_tickets(tls, 0);  // a registration takes two visits, too few to be worth resuming
    web.new_task_queue = [] { return new bounded_pool; };
    const auto silence = std::chrono::ceil<std::chrono::seconds>(chosen.page_silence);
    web.set_read_timeout(silence).set_write_timeout(silence).set_keep_alive_timeout(silence.count());
    web.set_keep_alive_max_count(1).set_payload_max_length(largest_form);
    // The library's default would let a second server share the port unnoticed.
    web.set_socket_options([](socket_t socket) {
        const int yes = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
}

}  // namespace

/// Counts the visits of each address and cuts off those that go on too long, since the web library bounds neither a
/// request's headers nor its time, nor a handshake that comes a byte at a time. A visit counts from the start of its
/// handshake, on the thread that has taken it, to the end of its connection.
class registration_page::door {
public:
    door(const options& chosen, refusal_log& refusals) : longest_visit_(chosen.page_visit), refusals_(refusals) {}

    void watch(SSL_CTX* tls) {
        SSL_CTX_set_app_data(tls, this);
        SSL_CTX_set_info_callback(tls, &door::on_tls_event);
    }

private:
    struct visit {
        door& at;
        std::string from, address;
        clock::time_point began = clock::now();
        bool cut_off = false;
    };

    static void on_tls_event(const SSL* connection, int where, int) {
        BIO* socket = SSL_get_rbio(connection);
        if (!(where & SSL_CB_HANDSHAKE_START) || !socket || BIO_get_callback_arg(socket)) return;
        door& self = *static_cast<door*>(SSL_CTX_get_app_data(SSL_get_SSL_CTX(connection)));
        const int descriptor = SSL_get_fd(connection);
        const std::string address = address_of_peer(descriptor);
        std::string from = network_of(address);
        if (!self.let_in(from)) {
            if (!address.empty()) self.refusals_.note(address, refusal_log::refusal::connection);
            return cut_off(descriptor);
        }
        BIO_set_callback_arg(socket, reinterpret_cast<char*>(new visit{self, std::move(from), address}));
        BIO_set_callback_ex(socket, &door::on_socket_event);
    }

    /// Comes after every read from the visitor's socket, and when it goes.
    static long on_socket_event(BIO* socket, int what, const char*, std::size_t, int, long, int result, std::size_t*) {
        auto* seen = reinterpret_cast<visit*>(BIO_get_callback_arg(socket));
        if (what == BIO_CB_FREE) {
            seen->at.let_out(seen->from);
            delete seen;
        } else if (what == (BIO_CB_READ | BIO_CB_RETURN) && !seen->cut_off) {
            using enum refusal_log::refusal;
            const bool oversized = BIO_number_read(socket) > largest_visit;
            if (!oversized && clock::now() - seen->began <= seen->at.longest_visit_) return result;
            seen->cut_off = true;
            seen->at.refusals_.note(seen->address, oversized ? oversized_request : slow_request);
            cut_off(BIO_get_fd(socket, nullptr));
        }
        return result;
    }

    bool let_in(const std::string& from) {
        const std::lock_guard lock{mutex_};
        if (from.empty() || visits_[from] >= visits_per_address) return false;
        ++visits_[from];
        return true;
    }

    void let_out(const std::string& from) {
        const std::lock_guard lock{mutex_};
        if (--visits_[from] == 0) visits_.erase(from);
    }

    const milliseconds longest_visit_;
    refusal_log& refusals_;
    std::mutex mutex_;
    std::unordered_map<std::string, int> visits_;
};

registration_page::registration_page(const options& chosen, account_office& accounts, refusal_log& refusals)
    : door_(std::make_unique<door>(chosen, refusals)),
      web_(std::make_unique<httplib::SSLServer>(chosen.identity.certificate.c_str(), chosen.identity.key.c_str())) {
    if (!web_->is_valid()) {
        throw std::runtime_error(
            fmt::format("{} is not the key of {}", chosen.identity.key.string(), chosen.identity.certificate.string()));
    }
    set_limits(*web_, chosen);
    door_->watch(web_->ssl_context());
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
