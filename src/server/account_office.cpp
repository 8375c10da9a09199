#include "server/account_office.h"

#include <algorithm>
#include <atomic>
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
      registrations_(chosen.registrations),
      hashing_(chosen.hashing) {}

bool account_office::offer(work_queue& queue, std::function<void()> job, std::function<void()> failed) {
    return queue.offer(guarded(
        [job = std::move(job)] {
            job();
            return false;
        },
        std::move(failed)));
}

hashing_line::job account_office::guarded(std::function<bool()> job, std::function<void()> failed) {
    return [this, job = std::move(job), failed = std::move(failed)] {
        try {
            return job();
        } catch (const std::exception& error) {
            options_.log(std::string{"accounts: "} + error.what());
            failed();
            return false;
        }
    };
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
        const auto lock_out = [=, this] {
            refusals_.note(address, refusal_log::refusal::lockout);
            answer(login_result::too_many_attempts);
        };
        // Only a wrong password counts, so that a house full of players who come and go is not locked out. Those in
        // line were let in while the allowance had one left, so as many more as the line holds may fail beyond it.
        if (!password_attempts_.has_one(address)) return lock_out();

        const auto compare = [=, this] {
            if (password_matches(asked.password, *hash)) {
                answer(login_result::logged_in);
                return false;
            }
            password_attempts_.owe(address);
            refusals_.note(address, refusal_log::refusal::failed_login, asked.name);
            answer(login_result::wrong_password);
            return true;
        };
        switch (hashing_.offer(address, folded(asked.name), guarded(compare, failed), lock_out)) {
            case hashing_line::turn::taken: return;
            case hashing_line::turn::too_many_here: return lock_out();
            case hashing_line::turn::full: return answer(login_result::server_full);
        }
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

    // The visitor waits for his turn only so long. Once he has been told that the server is busy, his account is not
    // made later behind his back; one whose hash has begun is waited for, as it ends soon.
    enum class progress { waiting, hashing, given_up };
    const auto now = std::make_shared<std::atomic<progress>>(progress::waiting);
    const auto outcome = std::make_shared<std::promise<registration>>();
    auto known = outcome->get_future();
    const auto settle = [outcome](registration result) { outcome->set_value(result); };
    const auto busy = [settle] { settle(registration::busy); };
    const auto add = [=, this] {
        if (auto waiting = progress::waiting; !now->compare_exchange_strong(waiting, progress::hashing)) return false;
        const bool added = records_.add_account(name, hash_password(password));
        if (added) options_.log(name + " registered from " + address);
        settle(added ? registration::done : registration::name_taken);
        return false;
    };
    // In line from the office's own thread, which answers any login that this one pushes out.
    const auto line_up = [=, this] {
        switch (hashing_.offer(address, folded(name), guarded(add, busy), busy)) {
            case hashing_line::turn::taken: return;
            case hashing_line::turn::too_many_here: return settle(registration::too_many);
            case hashing_line::turn::full: return busy();
        }
    };
    if (!offer(reading_, line_up, busy)) return registration::busy;
    if (known.wait_for(options_.registration_wait) == std::future_status::ready) return known.get();
    if (auto waiting = progress::waiting; now->compare_exchange_strong(waiting, progress::given_up)) {
        return registration::busy;
    }
    return known.get();
}

void account_office::stop() {
    reading_.stop();
    hashing_.stop();
}

}  // namespace server
