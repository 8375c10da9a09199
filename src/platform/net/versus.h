#pragma once

#include <optional>

#include "platform/net/connection.h"
#include "platform/net/online_service.h"
#include "platform/net/windows/notes.h"
#include "wire/copy_rules.h"

namespace engine {

/// One game's way through lobby, match and end screen, and all that its partner does to its world.
class versus {
public:
    /// Throws when the game lacks a kind that a match copies.
    versus(world& game, online_setup setup, connection& server, notes& shown);

    const online_setup& setup() const { return setup_; }

    // A step is `before_messages`, any number of `hear`, and `after_messages`.
    void before_messages();
    void hear(const wire::partner_joined&);
    void hear(const wire::partner_left&);
    void hear(const wire::countdown&);
    void hear(const wire::match_start&);
    void hear(const wire::copy&);
    void hear(const wire::room_command&);
    void after_messages();
    void lose_connection();

    /// Starts waiting for a match, or keeps on.
    bool ask_if_ready();
    int seconds_to_start() const { return seconds_to_start_; }
    int offered_team() const { return offered_team_; }
    int partner_id() const { return partner_ ? static_cast<int>(partner_->id) : 0; }
    void send_copy(const instance& original);

private:
    enum class phase { idle, waiting, playing, over };

    bool in_match() const { return now_ == phase::playing || now_ == phase::over; }
    bool belongs_to_match(room_id room) const;
    bool may_copy(kind_id kind) const;
    /// Whether the partner can have made it, and, for a hit on him, whether one of our shots can have made it.
    bool partner_could_have_made(const wire::copy&);
    room_id current_room() const;
    void leave();
    void forget_partner();
    void show_partner();

    world& game_;
    const online_setup setup_;
    connection& server_;
    notes& notes_;

    phase now_ = phase::idle;
    bool asked_ = false;
    std::uint32_t ticket_ = 0;
    room_id lobby_;
    int seconds_to_start_ = 0;
    int offered_team_ = 1;

    std::optional<wire::partner_joined> partner_;
    wire::pose partner_pose_;
    handle<> avatar_;
    bool making_copy_ = false;
    wire::hit_tally own_hits_;
    /// Asked for in every step until it is reached: a death in the same step would restart the room instead.
    room_id ordered_room_;
};

}  // namespace engine
