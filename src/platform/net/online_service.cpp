/*
 * Provides the service's behaviour without a connection, along with the login error texts that the
 * client shares. A login is accepted, its callback is kept, and the next online_step answers it
 * with could_not_connect. A game therefore gets its result by the same path whether or not there
 * is a server.
 */
#include "platform/net/online_service.h"

#include <stdexcept>
#include <utility>

#include "wire/messages.h"

namespace engine {

// The header states the code as a plain number without including the wire messages; this stops the
// build if the two ever part.
static_assert(online_service::could_not_connect == static_cast<int>(wire::login_result::no_connection));

void online_service::online_init(instance& driver) {
    if (!driver.persistent) throw std::logic_error("the online driver must be persistent");
}

void online_service::online_step() {
    // The slot is emptied before the call, so a callback that logs in again leaves its new request
    // for the next step.
    if (const auto answer = std::exchange(unanswered_login_, {})) answer(could_not_connect);
}

void online_service::online_login(std::function<void(int)> on_result) { unanswered_login_ = std::move(on_result); }

std::string online_service::online_login_error_text(int code) {
    using wire::login_result;
    // Codes without a case, logged_in among them, fall to the default, which shows the number
    // itself.
    switch (login_result{code}) {
        case login_result::password_needed: return "A password is required when logging in to an account!";
        case login_result::no_such_account:
            return "You can't login with a password when the account doesn't exists. Please register first!";
        case login_result::wrong_password: return "Wrong password!";
        case login_result::server_full: return "Server full: there's too many people playing!";
        case login_result::name_in_use: return "You can't login twice with the same name!";
        case login_result::banned_from_game:
            return "You have been banned from this game! (contact admin/developer for more info)";
        case login_result::banned_from_service:
            return "Your account is banned from the whole online service. Its web site can tell you more.";
        case login_result::invalid_name: return "Username contains invalid characters";
        case login_result::name_in_highscores: return "The username has already been used in the highscores";
        case login_result::no_connection: return "Could not connect to server";
        default: return "Unknown errorcode " + std::to_string(code);
    }
}

}  // namespace engine
