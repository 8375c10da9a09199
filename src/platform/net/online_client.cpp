/*
 * Runs the online service over a real connection. online_init supplies the world and must come
 * before online_configure, which builds the match logic and dials; until then calls fall back to
 * the base class or do nothing useful. online_receive brings in what the network thread has
 * gathered, and online_step works through it: logins, account answers and farewells are dealt with
 * here, everything else about the match goes to versus_. Time is counted in steps, which pace
 * reconnecting and repeated questions. Login results come back through callbacks, which may call
 * the service again, so state is brought up to date before they run.
 */
#include "platform/net/online_client.h"

#include <deque>
#include <map>
#include <utility>

#include "platform/data/data_error.h"
#include "platform/engine/world.h"
#include "platform/net/connection.h"
#include "platform/net/service_settings.h"
#include "platform/net/versus.h"
#include "platform/net/windows/login_window.h"
#include "platform/net/windows/notes.h"

namespace engine {

namespace {

using wire::login_result;

constexpr int reconnect_steps = 180;
/// A name without an account is asked about again, since its player may be on the registration page right now.
constexpr int ask_again_steps = 120;
/// What piles up during a pause is worked off over a few steps.
constexpr int most_messages_per_step = 64;

class online_client final : public online_service {
public:
    void online_init(instance& driver) override {
        online_service::online_init(driver);
        // Reached only when the base class has accepted the driver; otherwise it throws and game_
        // stays null.
        game_ = &driver.here();
    }

    void online_configure(const online_setup& setup) override {
        if (!game_) throw std::logic_error("online_configure comes after online_init");
        // Must be in place before connect, which takes the game's version from its setup.
        versus_.emplace(*game_, setup, server_, notes_);
        connect();
    }

    void online_receive() override { server_.receive(); }

    // The order matters. Messages are heard before the connection is looked at, logins are failed
    // only after a due attempt to reconnect, and the window comes last so that a login answered in
    // this step closes it in the same step.
    void online_step() override {
        if (!versus_) return online_service::online_step();
        ++steps_;
        notes_.step();
        versus_->before_messages();
        hear_messages();
        versus_->after_messages();
        if (steps_ >= next_attempt_) connect();
        // Without an open line no answer can come. This also covers a login whose own connect
        // found no server to dial.
        if (!server_.is_open()) fail_logins();
        step_window();
    }

    void online_draw() override {
        if (!game_) return;
        const overlay screen{*game_};
        if (window_) window_->shown.draw(screen);
        notes_.draw(screen);
    }

    void online_set_username(std::string name) override { credentials_.name = std::move(name); }
    void online_set_password(std::string password) override { credentials_.password = std::move(password); }
    bool online_logged_in() const override { return logged_in_; }

    void online_login(std::function<void(int)> on_result) override {
        // While versus_ is empty, online_step goes to the base class too, and that answers the
        // callback kept there.
        if (!configured("online_login")) return online_service::online_login(std::move(on_result));
        log_in(credentials_, std::move(on_result));
    }

    // Answers from what is known now; the server's reply arrives in a later step and changes later
    // calls. A new entry has ask_at 0, so the first call asks at once, and one asked at step 50
    // may be asked again from step 170. With the line closed ask_at stays as it was, so no waiting
    // time is lost. A name once found to exist is not asked about again.
    bool online_has_account(const std::string& name) override {
        if (!configured("online_has_account") || !wire::is_player_name(name)) return false;
        account& known = accounts_[name];
        if (!known.exists && steps_ >= known.ask_at && server_.is_open()) {
            known.ask_at = steps_ + ask_again_steps;
            server_.send(wire::account_question{name});
        }
        return known.exists;
    }

    void online_show_login_window(std::function<void(bool)> on_closed) override {
        if (configured("online_show_login_window")) window_ = {{}, std::move(on_closed), &game_->room()};
    }

    void online_show_keyboard() override {
        if (window_) window_->shown.show_keyboard();
    }

    std::string online_open_registration_page() override {
        if (!configured("online_open_registration_page")) return {};
        const std::string address = read_settings().registration_address;
        // A file that could not be read has just left its error in trouble_, which says more than
        // that the address is missing.
        if (address.empty()) {
            notes_.add(trouble_.empty() ? "services.toml names no registration page." : trouble_);
            return {};
        }
        return game_->machine().open_address(address) ? std::string{} : address;
    }

    bool online_versus_ready() override {
        if (!versus_) return false;
        if (logged_in_) return versus_->ask_if_ready();
        notes_.add("Log in to find a match.");
        // The room changes only at the end of the step, so the caller still runs on in the present
        // one.
        game_->go_to(versus_->setup().login_room);
        return false;
    }

    int online_versus_time() const override { return versus_ ? versus_->seconds_to_start() : 0; }

    void online_team_auto_join() override {
        // Copies the offer of this moment; online_team_current keeps answering it until the next
        // call.
        if (configured("online_team_auto_join")) team_ = versus_->offered_team();
    }

    int online_team_current() const override { return configured("online_team_current") ? team_ : 0; }
    int online_other_count() const override { return online_other_find(0) != 0; }
    // There is at most one partner, so any index but 0 finds nobody and the count is 0 or 1.
    int online_other_find(int index) const override { return versus_ && index == 0 ? versus_->partner_id() : 0; }

    void online_sync_once(const instance& original) override {
        if (configured("online_sync_once")) versus_->send_copy(original);
    }

private:
    struct login_request {
        wire::login credentials;
        std::function<void(int)> on_result;
    };

    struct account {
        bool exists = false;
        std::int64_t ask_at = 0;
    };

    struct open_window {
        login_window shown;
        std::function<void(bool)> on_closed;
        const room_info* room;
    };

    // Before online_init it also answers false, but without a debug line, since there is no
    // machine to write it to.
    bool configured(const std::string& operation) const {
        if (!versus_ && game_) game_->machine().debug_line(operation + " was called before online_configure");
        return versus_.has_value();
    }

    // The connection

    /// Anew for every use, so that a server that has just started, or a file that was just mended, is found.
    service_settings read_settings() {
        try {
            return read_service_settings(game_->machine().files);
        } catch (const data_error& error) {
            trouble_ = error.what();
            // The empty host makes connect give up until its next attempt, when the file is read
            // again.
            return {};
        }
    }

    void connect() {
        // Set before the early returns, so that a missing host also waits the full time: an
        // attempt at step 10 puts the next at 190.
        next_attempt_ = steps_ + reconnect_steps;
        if (server_.is_open()) return;
        // Cleared only when a new attempt is really made, so the reason in a farewell lasts until
        // lose_connection has shown it.
        trouble_.clear();
        const service_settings settings = read_settings();
        if (settings.host.empty()) return;
        server_.open({settings.host, settings.port, settings.fingerprint});
        // Sent straight after opening, so it goes ahead of any login: log_in calls connect before
        // it sends.
        server_.send(wire::hello{.game_version = static_cast<std::uint32_t>(versus_->setup().game_version)});
    }

    void hear_messages() {
        // What is left stays in the connection for the next step. Without a match start among
        // them, 150 waiting messages take three steps: 64, 64 and 22.
        for (int heard = 0; heard < most_messages_per_step; ++heard) {
            const auto message = server_.take_message();
            if (!message) break;
            std::visit([this](const auto& body) { hear(body); }, *message);
            // The lobby must see the start before anything can end the match.
            if (std::holds_alternative<wire::match_start>(*message)) return;
        }
        // take_end reports nothing while messages are waiting, so the loss is handled only after
        // everything that came before it.
        if (const auto reason = server_.take_end()) lose_connection(*reason);
    }

    void hear(const wire::welcome&) {}
    // Poses reach the game through take_newest_pose instead; this overload keeps them from falling
    // to the general one below.
    void hear(const wire::pose&) {}
    // Takes each kind of message that has no overload of its own, since an exact non-template
    // match is preferred.
    void hear(const auto& about_the_match) { versus_->hear(about_the_match); }

    void hear(const wire::account_answer& answer) {
        // Looks the name up without adding it, so an answer about a name never asked for leaves no
        // entry.
        if (const auto asked = accounts_.find(answer.name); asked != accounts_.end())
            asked->second.exists = answer.exists;
    }

    // Only notes the reason; the player sees it once the end of the connection is handled.
    void hear(const wire::farewell& farewell) {
        if (farewell.reason == wire::farewell_reason::banned) trouble_ = "You have been banned from this server.";
        if (farewell.reason == wire::farewell_reason::other_version) trouble_ = "The server runs another version.";
    }

    void lose_connection(wire::link_end reason) {
        if (reason == wire::link_end::untrusted) trouble_ = "The server's certificate is not the expected one.";
        // The note appears only if the player was logged in, so repeated failed attempts do not
        // fill the screen. The flag is down before the callbacks in fail_logins run.
        if (std::exchange(logged_in_, false)) {
            notes_.add(trouble_.empty() ? "The connection to the server was lost." : trouble_);
        }
        next_attempt_ = steps_ + reconnect_steps;
        versus_->lose_connection();
        fail_logins();
    }

    // Logging in. The server takes one login at a time, so only the first in line has been sent.

    void log_in(wire::login credentials, std::function<void(int)> on_result) {
        // What is cut off here could not have been right anyway.
        for (std::string* text : {&credentials.name, &credentials.password}) {
            text->resize(std::min(text->size(), wire::longest_text));
        }
        connect();
        // If the line is not open the send is dropped, but the request still joins the queue, so
        // that fail_logins can answer it.
        if (logins_.empty()) server_.send(credentials);
        logins_.push_back({std::move(credentials), std::move(on_result)});
    }

    void hear(const wire::login_answer& answer) {
        if (logins_.empty()) return;
        // Taken out of the queue before its callback runs, because the callback may log in again
        // and so change logins_. The next in line is sent first, and logged_in_ is already right
        // when the callback asks.
        const login_request answered = std::move(logins_.front());
        logins_.pop_front();
        if (!logins_.empty()) server_.send(logins_.front().credentials);

        if (answer.result == login_result::logged_in) logged_in_ = true;
        if (answer.result == login_result::too_many_attempts) notes_.add("Too many attempts. Wait a minute.");
        answered.on_result(static_cast<int>(answer.result));
    }

    void fail_logins() {
        if (logins_.empty()) return;
        if (!trouble_.empty()) notes_.add(trouble_);
        // The queue is emptied before the loop, so a callback that logs in again adds to the new
        // queue and not to the one being walked.
        for (const login_request& each : std::exchange(logins_, {})) each.on_result(could_not_connect);
    }

    void step_window() {
        // A window belongs to the room it was opened in; leaving that room drops it without
        // calling on_closed.
        if (window_ && window_->room != &game_->room()) window_.reset();
        if (!window_) return;

        using wish = login_window::wish;
        const wish wanted = window_->shown.step(overlay{*game_}, game_->input());
        // window_ is empty before the callback runs, so the callback can open another window. Any
        // successful login closes the window, whoever asked for it.
        if (logged_in_ || wanted == wish::close) return std::exchange(window_, {})->on_closed(logged_in_);
        if (wanted == wish::register_name) {
            if (const std::string by_hand = online_open_registration_page(); !by_hand.empty()) {
                notes_.add("To register, open " + by_hand);
            }
        }
        if (wanted == wish::log_in) {
            log_in({window_->shown.name(), window_->shown.password()}, [this](int code) {
                // Runs in a later step, when the window may be gone. A success is left to the next
                // look at logged_in_ above.
                if (window_ && !logged_in_) window_->shown.refuse(online_login_error_text(code));
            });
        }
    }

    world* game_ = nullptr;
    std::int64_t steps_ = 0, next_attempt_ = 0;
    connection server_;
    std::string trouble_;  ///< why there is no connection, where more can be said than that there is none
    notes notes_;

    wire::login credentials_;
    std::deque<login_request> logins_;
    std::map<std::string, account> accounts_;
    std::optional<open_window> window_;
    bool logged_in_ = false;

    std::optional<versus> versus_;  ///< from `online_configure` on
    int team_ = 0;
};

}  // namespace

std::unique_ptr<online_service> make_online_client() { return std::make_unique<online_client>(); }

}  // namespace engine
