/*
 * Keeps a caller for each open link and decides what each message from it may do. admit creates
 * the caller, receive handles its messages and hang_up removes it. Poses and copies go through
 * relay straight to the partner, mostly under a shared lock; the rest goes to a handle overload
 * under the exclusive lock. A message that is malformed or out of turn gets its caller dismissed,
 * but the entry stays until the link reports its end.
 */
#include "server/switchboard.h"

#include <mutex>
#include <utility>

#include <fmt/core.h>

namespace server {
namespace {

using wire::farewell_reason;
using wire::login_result;

/// Games that have not logged in hold a connection too, and one on a full server should hear that it is full.
constexpr std::size_t spare_connections = 1000;

}  // namespace

std::optional<wire::link_events> switchboard::admit(std::shared_ptr<wire::link> link, const std::string& address) {
    const std::unique_lock lock{mutex_};
    std::string network = network_of(address);
    // The lookup creates an entry of 0 for a new network, which is why a refusal removes it again;
    // otherwise refused networks would pile up in the map.
    int& from_there = per_address_[network];
    // With 100 players allowed, up to 1100 connections are held, whether logged in or not.
    if (callers_.size() >= options_.max_players + spare_connections || from_there >= options_.max_per_address) {
        if (from_there == 0) per_address_.erase(network);
        refusals_.note(address, refusal_log::refusal::connection);
        return std::nullopt;
    }
    ++from_there;

    const std::uint32_t id = unused_id();
    caller newcomer{{id, std::move(link)},
                    address,
                    std::move(network),
                    wire::allowance{options_.copies},
                    wire::allowance{options_.questions}};
    // A reference into an unordered_map survives rehashing, so the link's events can keep it while
    // other callers come and go. It ends with the erase in hang_up.
    caller& who = callers_.emplace(id, std::move(newcomer)).first->second;  // stays until the link's last event
    return wire::link_events{[this, &who](std::string_view bytes) { receive(who, bytes); },
                             [this, &who](wire::link_end reason) { hang_up(who, reason); }};
}

std::uint32_t switchboard::unused_id() {
    // Counts from 1 to INT32_MAX and starts again at 1, never giving 0: 2147483647 % 2147483647 +
    // 1 is 1. Ids still in use are passed over.
    do last_id_ = last_id_ % INT32_MAX + 1;
    while (callers_.contains(last_id_));
    return last_id_;
}

void switchboard::receive(caller& who, std::string_view bytes) {
    const auto message = wire::decode_from_client(bytes);
    // A pose or copy that relay turns down falls through to the catch-all handle, which answers
    // false, and so leads to dismissal.
    if (message && relay(who, *message)) return;

    const std::unique_lock lock{mutex_};
    // Messages may still arrive after the farewell; without this check they would be counted as
    // misbehaviour again.
    if (who.now == stage::dismissed) return;
    if (!message || !std::visit([&](const auto& body) { return handle(who, body); }, *message)) {
        dismiss(who, farewell_reason::misbehaved);
    }
}

// Only the caller's own network thread writes his place and his shots, so a shared lock is enough for those. A hit
// credits the partner, whose shots the partner's thread counts, and so takes the lock alone; hits are few.
bool switchboard::relay(caller& who, const wire::to_server& message) {
    const auto* pose = std::get_if<wire::pose>(&message);
    const auto* copy = std::get_if<wire::copy>(&message);
    if (!pose && !copy) return false;
    // Only copies use up this allowance, not poses. Running out of it gets the caller dismissed.
    if (copy && !who.copies.take(clock::now())) return false;
    const wire::copy_rule* rule = copy ? wire::rule_for(copy->kind) : nullptr;
    if (rule && rule->use == wire::copy_use::hit_marker) return relay_hit(who, *copy);

    // Encoded before the lock is taken, to hold it for less time.
    const std::string bytes = pose ? wire::encode_for_client(*pose) : wire::encode_for_client(*copy);
    const std::shared_lock lock{mutex_};
    if (who.now != stage::logged_in) return false;
    // Kept even while there is no partner, since the check of later copies needs the latest place.
    if (pose) who.last_place = *pose;
    if (!who.partner) return true;  // he has not heard yet that his partner left
    if (pose) who.partner->link->send_latest(bytes);
    // A copy that he could not have made is counted and dropped, but true is returned, so he stays
    // connected.
    if (copy && !wire::could_make(*copy, who.side, who.last_place ? &*who.last_place : nullptr)) {
        refusals_.note(who.address, refusal_log::refusal::forged_copy);
        return true;
    }
    if (copy && rule->use == wire::copy_use::shot) who.hits.threw();
    if (copy) who.partner->link->send(bytes);
    return true;
}

bool switchboard::relay_hit(caller& who, const wire::copy& marker) {
    const std::unique_lock lock{mutex_};
    if (who.now != stage::logged_in) return false;
    if (!who.partner) return true;
    // The order matters: credit is asked only for a marker that he could have sent, so an
    // impossible one cannot use up the partner's credit.
    if (!wire::could_make(marker, who.side, nullptr) || !who.partner->hits.credit()) {
        refusals_.note(who.address, refusal_log::refusal::forged_copy);
        return true;
    }
    who.partner->link->send(wire::encode_for_client(marker));
    return true;
}

bool switchboard::handle(caller& who, const wire::hello& hello) {
    // A hello counts only as the first message; a second one gets the caller dismissed.
    if (who.now != stage::connected) return false;
    if (hello.protocol == wire::protocol_version) {
        who.now = stage::greeted;
        who.game_version = hello.game_version;
        who.tell(wire::welcome{});
    } else {
        dismiss(who, farewell_reason::other_version);
    }
    return true;
}

bool switchboard::handle(caller& who, const wire::account_question& question) {
    if (who.now == stage::connected || !who.questions.take(clock::now())) return false;
    // A game that gets no answer asks again.
    accounts_.has_account(question.name, [link = who.link, name = question.name](bool exists) {
        link->send(wire::encode_for_client(wire::account_answer{name, exists}));
    });
    return true;
}

bool switchboard::handle(caller& who, const wire::login& login) {
    // Questions, logins and seeks share one allowance. A second login while the first is being
    // checked counts as out of turn.
    if (who.now == stage::connected || who.now == stage::logging_in || !who.questions.take(clock::now())) return false;
    const auto finish = [this, id = who.id, name = login.name](login_result result) { finish_login(id, name, result); };
    if (who.now == stage::logged_in) {
        // No call to accounts_ here, so a player who is logged in keeps his name and stage.
        who.tell(wire::login_answer{login_result::already_logged_in});
    } else if (accounts_.check_login(login, who.address, finish)) {
        who.now = stage::logging_in;
    } else {
        who.tell(wire::login_answer{login_result::server_full});
    }
    return true;
}

void switchboard::finish_login(std::uint32_t id, const std::string& name, login_result result) {
    const std::unique_lock lock{mutex_};
    // Looked up by id, since the caller may have hung up or been dismissed during the check;
    // either way the result is dropped.
    const auto found = callers_.find(id);
    if (found == callers_.end() || found->second.now != stage::logging_in) return;
    caller& who = found->second;

    if (result == login_result::logged_in) {
        // Checked before the name is inserted, so a full server leaves no name behind. A failed
        // insert changes nothing either, so only logged-in callers own an entry.
        if (std::ssize(names_in_use_) >= options_.max_players) {
            result = login_result::server_full;
        } else if (!names_in_use_.insert(folded(name)).second) {
            result = login_result::name_in_use;
        }
    }
    // A refused caller goes back to greeted and may try again.
    who.now = result == login_result::logged_in ? stage::logged_in : stage::greeted;
    who.tell(wire::login_answer{result});
    if (who.now != stage::logged_in) return;  // a refused name is not logged: it may be a password in the wrong box
    who.name = name;
    options_.log(fmt::format("{} logged in from {}", name, who.address));
}

bool switchboard::handle(caller& who, const wire::seek& wish) {
    if (who.now != stage::logged_in || !who.questions.take(clock::now())) return false;
    matches_.seek(who, wish, options_.match_clock());
    return true;
}

bool switchboard::handle(caller& who, const wire::leave&) {
    if (who.now != stage::logged_in) return false;
    matches_.leave(who, options_.match_clock());
    return true;
}

void switchboard::log_out(caller& who) {
    // Makes a second call harmless: after dismiss, hang_up comes here again and finds the stage
    // dismissed, so the name is not freed twice.
    if (std::exchange(who.now, stage::dismissed) != stage::logged_in) return;
    matches_.leave(who, options_.match_clock());
    names_in_use_.erase(folded(who.name));
    options_.log(who.name + " left");
}

void switchboard::dismiss(caller& who, farewell_reason reason) {
    using enum refusal_log::refusal;
    if (reason == farewell_reason::banned) options_.log(fmt::format("threw out {} from {}", who.name, who.address));
    if (reason != farewell_reason::banned)
        refusals_.note(who.address, reason == farewell_reason::misbehaved ? misbehaved : other_version);
    // The farewell must be sent before the link is closed.
    who.tell(wire::farewell{reason});
    who.link->close();
    log_out(who);
}

void switchboard::hang_up(caller& who, wire::link_end reason) {
    const std::unique_lock lock{mutex_};
    using enum refusal_log::refusal;
    if (reason == wire::link_end::overrun) refusals_.note(who.address, overrun);
    // Once the caller has said hello, a timeout or lost link is an ordinary end and is not counted
    // as a refusal.
    if (who.now == stage::connected && reason == wire::link_end::timed_out) refusals_.note(who.address, timeout);
    if (who.now == stage::connected && reason == wire::link_end::unreachable) refusals_.note(who.address, misbehaved);
    log_out(who);
    if (--per_address_[who.network] == 0) per_address_.erase(who.network);
    // Comes last, as who lives in this entry and is gone afterwards.
    callers_.erase(callers_.find(who.id));
}

void switchboard::tick() {
    const std::unique_lock lock{mutex_};
    matches_.tick(options_.match_clock());
}

void switchboard::throw_out(const ban_list& bans) {
    if (bans.empty()) return;
    const std::unique_lock lock{mutex_};
    for (auto& [id, who] : callers_) {
        if (who.now == stage::logged_in && (bans.contains(folded(who.name)) || bans.contains(who.address))) {
            // dismiss leaves callers_ unchanged, so the loop can go on; the entry goes later, in
            // hang_up.
            dismiss(who, farewell_reason::banned);
        }
    }
}

std::size_t switchboard::connections() const {
    const std::shared_lock lock{mutex_};
    return callers_.size();
}

}  // namespace server
