/*
 * Serves the registration form and turns a posted form into an account. The door hands over each
 * request as a complete string; answerer feeds it to the web library through an in-memory stream,
 * the library routes it to a handler, and the collected output goes back to the door as one
 * string. What the door refuses by itself skips the library and gets its answer from refusal_page.
 * Both ways end in show_form, so a refusal shows the form again with a message. Posted forms share
 * one semaphore, which limits how many wait for the account office at once.
 */
#include "server/registration_page.h"

#include <semaphore>

#include <fmt/core.h>
#include <httplib.h>

namespace server {
namespace {

constexpr std::size_t largest_form = 1024;  // bytes

// This text goes through fmt::format, so the braces of the style sheet are doubled and the one
// single pair marks where the content goes. A single brace added to the styles would break the
// format string.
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

// The placeholders are filled by name in show_form, and a new one needs an argument there too. The
// length limits here only guide the browser; a request made without it can carry anything.
constexpr std::string_view form = R"(<p role="{role}">{message}</p>
<form method="post" action="{path}">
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
    std::string message;
};

// show_form compares with this status to choose the role: 200 gives a note, while something like
// the 400 below gives an alert, which the style sheet colours.
const verdict invitation{200, "Register a nickname, and nobody else can play under it."};
const verdict mismatch{400, "The two passwords differ."};

// Covers the outcomes of add_account other than done, which take_form answers itself. The default
// takes in busy, which take_form also uses when no place is free.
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
    // The content is an argument and not part of the format string, so braces within it are left
    // as they are.
    response.set_content(fmt::format(page, content), "text/html; charset=utf-8");
}

/// Only a valid name is ever written into a page, and that holds nothing that HTML would mind.
void show_form(httplib::Response& response, const verdict& said, std::string_view name = {}) {
    // The form is parsed at run time, so a placeholder without an argument throws when the page is
    // shown instead of failing the build.
    show(response, said.status,
         fmt::format(fmt::runtime(form), fmt::arg("role", said.status == invitation.status ? "note" : "alert"),
                     fmt::arg("message", said.message), fmt::arg("path", registration_page::path),
                     fmt::arg("name", wire::is_player_name(name) ? name : ""),
                     fmt::arg("longest_name", wire::longest_name),
                     fmt::arg("shortest", account_office::shortest_password),
                     fmt::arg("longest", account_office::longest_password)));
}

/// A registration holds its answering thread until its hash is done, so these many at most wait at once, and the form
/// itself always has a thread.
using registrations_at_once = std::counting_semaphore<page_door::answering_threads>;
// Two threads are left over for everything else. The number of answering threads must therefore be
// at least three, or no registration would ever get a place; with eight, six could register at
// once.
constexpr std::ptrdiff_t most_registering = page_door::answering_threads - 2;

/// Gives its place among the registrations back however the registration ends.
class registering_place {
public:
    // Takes over a place that the caller has already acquired; it does not acquire one itself.
    explicit registering_place(registrations_at_once& places) : places_(places) {}
    // A copy would release the same place a second time and so raise the limit for good.
    registering_place(const registering_place&) = delete;
    ~registering_place() { places_.release(); }

private:
    registrations_at_once& places_;
};

void take_form(account_office& accounts, registrations_at_once& registering, const httplib::Request& request,
               httplib::Response& response) {
    // A field that was not sent reads as an empty string. If both passwords are missing they count
    // as equal, and the empty one goes on to add_account.
    const std::string name = request.get_param_value("name"), password = request.get_param_value("password");
    // Compared before a place is taken, so a mistyped password neither uses up a place nor reaches
    // the account office.
    if (password != request.get_param_value("again")) return show_form(response, mismatch, name);
    // Does not wait for a place: waiting would hold the very thread that the limit is meant to
    // keep free. The visitor gets a 503 and the form with his name still in it.
    if (!registering.try_acquire()) return show_form(response, verdict_on(registration::busy), name);
    // The lambda ends the life of held as soon as add_account returns or throws, so the place is
    // free again before the answer is written.
    const registration outcome = [&] {
        const registering_place held{registering};
        return accounts.add_account(name, password, request.remote_addr);
    }();
    if (outcome != registration::done) return show_form(response, verdict_on(outcome), name);
    show(response, 200, fmt::format("<p>Welcome, <b>{}</b>! Go back to the game and log in.</p>", name));
}

/// What the web library or the door refuses by itself comes without a page, and gets the form with a word on what went
/// wrong.
verdict verdict_on(int status) {
    // Keeps the status it was given and only chooses the words. A status not listed is blamed on
    // the request below 500 and on the server from there on: 405 gets the first text, 500 the
    // second.
    switch (status) {
        case 413:
            return {status, fmt::format("That was more than a nickname of at most {} characters and a password of {}.",
                                        wire::longest_name, account_office::longest_password)};
        case 414:
        case 431: return {status, "That request was too long."};
        case 404: return {status, "There is no such page. Register here."};
        case 501: return {status, "Your browser sent the form in a way that the page cannot read."};
        default:
            return {status, status < 500 ? "Your browser's request made no sense to the page."
                                         : "The server is busy. Try again in a moment."};
    }
}

/// A request that has come whole, for the web library to read, and the answer that it writes.
class whole_request final : public httplib::Stream {
public:
    // Keeps a view of the request and a reference to the address, so both must outlive the stream.
    // In answer they are the caller's own strings.
    whole_request(std::string_view request, const std::string& address) : rest_(request), address_(address) {}

    std::string answer;

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    // Hands out the request piece by piece: 1500 bytes read with room for 1024 come as 1024, then
    // 476, then 0, which stands for the end of the stream.
    ssize_t read(char* into, std::size_t room) override {
        const std::size_t size = rest_.copy(into, room);
        rest_.remove_prefix(size);
        return static_cast<ssize_t>(size);
    }
    ssize_t write(const char* bytes, std::size_t size) override {
        answer.append(bytes, size);
        return static_cast<ssize_t>(size);
    }
    // The library copies this address into the request's remote_addr, which take_form passes to
    // add_account. Without it, registrations could not be told apart by where they came from.
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = address_;
        port = 0;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        ip.clear();
        port = 0;
    }
    // There is no socket behind this stream; the bytes come from the string and go to answer.
    socket_t socket() const override { return INVALID_SOCKET; }

private:
    std::string_view rest_;
    const std::string& address_;
};

/// On every answer, whoever writes it.
const httplib::Headers headers_of_every_answer{
    {"Content-Security-Policy",
     "default-src 'none'; style-src 'unsafe-inline'; form-action 'self'; frame-ancestors 'none'"},
    {"Cache-Control", "no-store"}};

// A status not listed gets an empty reason, which HTTP allows as long as the blank after the
// number stays, as it does in refusal_page.
std::string_view reason(int status) {
    switch (status) {
        case 400: return "Bad Request";
        case 413: return "Payload Too Large";
        case 414: return "URI Too Long";
        case 431: return "Request Header Fields Too Large";
        case 501: return "Not Implemented";
        case 503: return "Service Unavailable";
        default: return "";
    }
}

/// The answer to a request that the door refuses before the web library could read it, written as the library writes
/// its own.
std::string refusal_page(int status) {
    // Used only to hold what show_form makes: its body and content type are copied into the text
    // below, and the library never sends it.
    httplib::Response response;
    show_form(response, verdict_on(status));
    std::string answer = fmt::format("HTTP/1.1 {} {}\r\n", status, reason(status));
    for (const auto& [name, value] : headers_of_every_answer) answer += fmt::format("{}: {}\r\n", name, value);
    answer += fmt::format("Connection: close\r\nContent-Length: {}\r\nContent-Type: {}\r\n\r\n", response.body.size(),
                          response.get_header_value("Content-Type"));
    return answer += response.body;
}

}  // namespace

/// The web library reads the request and routes it; the door has taken it from the visitor.
class registration_page::answerer final : public httplib::Server {
public:
    answerer(account_office& accounts, refusal_log& refusals) : refusals_(refusals) {
        set_default_headers(headers_of_every_answer);
        set_payload_max_length(largest_form);
        Get("/", [](const auto&, auto& response) { response.set_redirect(path); });
        Get(path, [](const auto&, auto& response) { show_form(response, invitation); });
        Post(path, [this, &accounts](const httplib::Request& request, httplib::Response& response) {
            take_form(accounts, registering_, request, response);
        });
        set_error_handler(HandlerWithResponse{[](const httplib::Request&, httplib::Response& response) {
            // The handlers' own refusals, such as a 409 for a taken name, arrive here too but
            // already have a page. Only an answer without a body gets one.
            if (!response.body.empty()) return HandlerResponse::Unhandled;
            show_form(response, verdict_on(response.status));
            return HandlerResponse::Handled;
        }});
    }

    std::string answer(const std::string& request, const std::string& address) {
        whole_request read{request, address};
        bool closed = false;
        // The true makes the library close after this one answer, as the stream holds a single
        // request.
        process_request(read, true, closed, {});
        // Said here, since the library may refuse a request before it has read whose it is.
        if (read.answer.starts_with("HTTP/1.1 413 ") || read.answer.starts_with("HTTP/1.1 414 ")) {
            refusals_.note(address, refusal_log::refusal::oversized_request);
        }
        // A member of a local is not moved by itself, so without std::move the whole page would be
        // copied.
        return std::move(read.answer);
    }

private:
    refusal_log& refusals_;
    registrations_at_once registering_{most_registering};
};

// The door's callback uses answerer_ through this, so answerer_ must be made first, and the page
// must stay where it was built.
registration_page::registration_page(const options& chosen, account_office& accounts, refusal_log& refusals)
    : answerer_(std::make_unique<answerer>(accounts, refusals)),
      door_(std::make_unique<page_door>(
          chosen, refusals, largest_form,
          [this](const std::string& request, const std::string& address) {
              return answerer_->answer(request, address);
          },
          refusal_page)) {}

// Defined here because answerer is complete only in this file, and its unique_ptr needs the full
// type to delete it.
registration_page::~registration_page() = default;

}  // namespace server
