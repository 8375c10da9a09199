#include "server/account_office.h"

#include <algorithm>
#include <future>

#include "server/passwords.h"

namespace server {
namespace {

using wire::login_result;

/// The game's text box takes no two blanks in a row, and would send a "#" as two characters.
bool can_be_typed_in_the_game(std::string_view password) {
    return password.size() >= account_office::shortest_password &&
           password.size() <= account_office::longest_password && password.find("  ") == password.npos &&
           std::ranges::all_of(password, [](char c) { return c >= ' ' && c <= '~' && c != '#'; });
}

}  // namespace

account_office::account_office(const options& chosen, refusal_log& refusals)
    : options_(chosen),
      refusals_(refusals),
      records_(chosen.data_folder),
      password_attempts_(chosen.password_attempts),
      registrations_(chosen.registrations) {}

bool account_office::offer(work_queue& queue, std::function<void()> job, std::function<void()> failed) {
    return queue.offer([this, job = std::move(job), failed = std::move(failed)] {
        try {
            job();
        } catch (const std::exception& error) {
            options_.log(std::string{"accounts: "} + error.what());
            failed();
        }
    });
}

bool account_office::has_account(std::string name, std::function<void(bool)> answer) {
    return offer(reading_, [=, this] { answer(records_.password_hash(name).has_value()); });
}

bool account_office::check_login(wire::login asked, std::string address, std::function<void(login_result)> answer) {
    const auto failed = [answer] { answer(login_result::no_connection); };
    const auto check = [=, this] {
        if (!wire::is_player_name(asked.name)) return answer(login_result::invalid_name);
        if (const auto ban = std::max(records_.ban_on(asked.name), records_.ban_on(address))) {
            return answer(ban == ban_scope::game ? login_result::banned_from_game : login_result::banned_from_service);
        }
        const auto hash = records_.password_hash(asked.name);
        if (!hash) return answer(asked.password.empty() ? login_result::logged_in : login_result::no_such_account);
        if (asked.password.empty()) return answer(login_result::password_needed);
        if (!password_attempts_.take(address)) {
            refusals_.note(address, refusal_log::refusal::lockout);
            return answer(login_result::too_many_attempts);
        }

        const auto compare = [=, this] {
            if (password_matches(asked.password, *hash)) return answer(login_result::logged_in);
            refusals_.note(address, refusal_log::refusal::failed_login, asked.name);
            answer(login_result::wrong_password);
        };
        if (!offer(hashing_, compare, failed)) answer(login_result::server_full);
    };
    return offer(reading_, check, failed);
}

bool account_office::read_bans(std::function<void(const ban_list&)> answer) {
    return offer(reading_, [=, this] { answer(records_.bans()); });
}

registration account_office::add_account(const std::string& name, const std::string& password,
                                         const std::string& address) {
    if (!wire::is_player_name(name)) return registration::invalid_name;
    if (!can_be_typed_in_the_game(password)) return registration::invalid_password;
    if (!registrations_.take(address)) return registration::too_many;

    const auto outcome = std::make_shared<std::promise<registration>>();
    auto known = outcome->get_future();
    const auto add = [=, this] {
        const bool added = records_.add_account(name, hash_password(password));
        if (added) options_.log(name + " registered from " + address);
        outcome->set_value(added ? registration::done : registration::name_taken);
    };
    if (!offer(hashing_, add, [outcome] { outcome->set_value(registration::busy); })) return registration::busy;
    return known.get();
}

void account_office::stop() {
    reading_.stop();
    hashing_.stop();
}

}  // namespace server
