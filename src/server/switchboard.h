#pragma once

#include <optional>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "server/account_office.h"
#include "server/matchmaker.h"
#include "server/refusal_log.h"

namespace server {

/// Knows every connection: who it is, what it may say next, and where its words go. Any thread may use it.
class switchboard {
public:
    switchboard(const options& chosen, account_office& accounts, refusal_log& refusals)
        : options_(chosen), accounts_(accounts), refusals_(refusals), matches_(chosen) {}

    std::optional<wire::link_events> admit(std::shared_ptr<wire::link>, const std::string& address);
    void tick();
    void throw_out(const ban_list&);

    std::size_t connections() const;

private:
    enum class stage { connected, greeted, logging_in, logged_in, dismissed };

    struct caller : player {
        std::string address;
        std::string network;  ///< which its connections count towards
        wire::allowance copies, questions;
        stage now = stage::connected;
        std::optional<wire::pose> last_place;  ///< his own, as he last said
    };

    void receive(caller&, std::string_view bytes);
    void hang_up(caller&, wire::link_end);

    // Each answers whether the caller was entitled to say that.
    bool relay(caller&, const wire::to_server&);
    bool relay_hit(caller&, const wire::copy&);
    bool handle(caller&, const wire::hello&);
    bool handle(caller&, const wire::account_question&);
    bool handle(caller&, const wire::login&);
    bool handle(caller&, const wire::seek&);
    bool handle(caller&, const wire::leave&);
    bool handle(caller&, const auto&) { return false; }

    void finish_login(std::uint32_t id, const std::string& name, wire::login_result);
    void log_out(caller&);
    void dismiss(caller&, wire::farewell_reason);
    std::uint32_t unused_id();

    const options& options_;
    account_office& accounts_;
    refusal_log& refusals_;

    /// Relaying, which is nearly all the work, only reads, so the network threads do it side by side.
    mutable std::shared_mutex mutex_;
    matchmaker matches_;
    std::unordered_map<std::uint32_t, caller> callers_;
    std::unordered_map<std::string, int> per_address_;  ///< by network
    std::unordered_set<std::string> names_in_use_;      ///< folded
    std::uint32_t last_id_ = 0;
};

}  // namespace server
