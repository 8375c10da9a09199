#include "platform/net/online_service.h"

#include <stdexcept>
#include <utility>

namespace engine {

void online_service::online_init(instance& driver) {
    if (!driver.persistent) throw std::logic_error("the online driver must be persistent");
}

void online_service::online_step() {
    if (const auto answer = std::exchange(unanswered_login_, {})) answer(could_not_connect);
}

void online_service::online_login(std::function<void(int)> on_result) { unanswered_login_ = std::move(on_result); }

std::string online_service::online_login_error_text(int code) {
    switch (code) {
        case 1: return "A password is required when logging in to an account!";
        case 2: return "You can't login with a password when the account doesn't exists. Please register first!";
        case 3: return "Wrong password!";
        case 4: return "Server full: there's too many people playing!";
        case 5: return "You can't login twice with the same name!";
        case 7: return "You have been banned from this game! (contact admin/developer for more info)";
        case 8: return "Your account is banned from the whole online service. Its web site can tell you more.";
        case 11: return "Username contains invalid characters";
        case 12: return "The username has already been used in the highscores";
        case could_not_connect: return "Could not connect to server";
        default: return "Unknown errorcode " + std::to_string(code);
    }
}

}  // namespace engine
