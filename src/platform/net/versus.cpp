/*
 * Takes a game from its lobby through a match to the end room, and shows the partner's figure and
 * objects in the local world. Messages change the phase, the partner or the ordered room, and the
 * end of the step acts on them: it repeats the room order, sends the local pose and moves the
 * partner's avatar. The phase decides what counts: a start is heard while waiting, copies and room
 * commands while playing or over.
 */
#include "platform/net/versus.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/engine/catalogue.h"
#include "platform/engine/world.h"
#include "platform/net/avatars.h"

namespace engine {

static_assert(wire::name_hash("fireball") == kind_id{"fireball"}.hash(), "kinds travel by the hashes of their names");

versus::versus(world& game, online_setup setup, connection& server, notes& shown)
    : game_(game), setup_(std::move(setup)), server_(server), notes_(shown) {
    for (const wire::copy_rule& each : wire::copy_rules) {
        if (!game.kinds().find(kind_id{each.name})) {
            throw std::logic_error("a match copies " + std::string{each.name} + ", which this game lacks");
        }
    }
}

room_id versus::current_room() const { return room_id{game_.room().name}; }

bool versus::belongs_to_match(room_id room) const {
    const room_info* level = game_.content().rooms.find(setup_.match_room);
    // Passing through the room just before the match room does not end the match.
    const bool loading = level && room == level->previous;
    return room == lobby_ || loading || room == setup_.match_room || room == setup_.end_room;
}

// The lobby

bool versus::ask_if_ready() {
    // Has to be called in each step of the wait: before_messages clears this flag, and leaves when
    // it finds it unset.
    asked_ = true;
    if (now_ == phase::idle || now_ == phase::over) {
        now_ = phase::waiting;
        lobby_ = current_room();
        ordered_room_ = {};
        seconds_to_start_ = 0;
        // The new number tells this search from earlier ones: once search 2 has begun, a
        // match_start with ticket 1 is ignored.
        server_.send(wire::seek{++ticket_, setup_.end_room.hash()});
    }
    return now_ == phase::playing;
}

void versus::hear(const wire::countdown& news) { seconds_to_start_ = news.seconds; }

void versus::hear(const wire::match_start& start) {
    if (now_ != phase::waiting || start.ticket != ticket_) return;
    now_ = phase::playing;
    offered_team_ = start.team;
    own_hits_.start_over();
}

// Coming and going

void versus::before_messages() {
    if (current_room() == ordered_room_) ordered_room_ = {};
    if (now_ == phase::playing && current_room() == setup_.end_room) now_ = phase::over;

    const bool asked = std::exchange(asked_, false);
    // A wait ends when nobody has asked since the last step, a match when the room is none of its
    // own. The idle phase passes neither test.
    if (now_ == phase::waiting ? !asked : in_match() && !belongs_to_match(current_room())) leave();
}

void versus::after_messages() {
    game_.go_to(ordered_room_);
    if (!partner_) return;
    wire::pose own = pose_of(game_, setup_.local_player);
    own.outfit = setup_.outfit();
    server_.send(own);
    show_partner();
}

void versus::leave() {
    now_ = phase::idle;
    ordered_room_ = {};
    server_.send(wire::leave{});
}

void versus::lose_connection() {
    forget_partner();
    // Tested before the phase is reset, so that a match cut off in play still ends in the end
    // room, by the order that after_messages repeats.
    if (now_ == phase::playing && current_room() != setup_.end_room) ordered_room_ = setup_.end_room;
    now_ = phase::idle;  // a new connection has no match to leave
}

void versus::hear(const wire::room_command& command) {
    if (!in_match()) return;
    room_id target;
    switch (command.move) {
        case wire::room_move::go_to: target = room_id::from_hash(command.room); break;
        case wire::room_move::next: target = game_.room().next; break;
        case wire::room_move::previous: target = game_.room().previous; break;
        case wire::room_move::restart: return game_.restart_room();
    }
    // An order for a room that the game lacks could not be reached and would be repeated step
    // after step, so such a target is dropped here.
    if (!target || !game_.content().rooms.find(target) || target == current_room()) return;
    ordered_room_ = target;
    if (target == setup_.end_room) now_ = phase::over;
}

// The partner

void versus::hear(const wire::partner_joined& partner) {
    // Name and id are put on an avatar when it is spawned and not later, so a new partner needs a
    // new avatar.
    forget_partner();
    partner_ = partner;
    if (now_ == phase::waiting) notes_.add(partner.name + " is here.");
}

void versus::hear(const wire::partner_left&) {
    if (partner_ && now_ == phase::playing) notes_.add(partner_->name + " has left the match.");
    if (partner_ && now_ == phase::waiting) notes_.add(partner_->name + " has left.");
    forget_partner();
}

void versus::forget_partner() {
    partner_.reset();
    partner_pose_ = {};
    avatar_.destroy();
}

void versus::show_partner() {
    if (!avatar_.wake()) {
        instance& made = game_.spawn(setup_.remote_player, {});
        made.persistent = true;
        if (avatar* fields = made.as<avatar>()) {
            fields->player_id = partner_id();
            fields->name = partner_->name;
        }
        avatar_ = made;
    }
    // Without a newer pose the last one is struck again.
    if (const auto newer = server_.take_newest_pose()) partner_pose_ = *newer;
    if (avatar_) strike_pose(*avatar_, partner_pose_);
}

// Copies

bool versus::may_copy(kind_id kind) const { return in_match() && partner_ && wire::rule_for(kind.hash()); }

void versus::send_copy(const instance& original) {
    // The copy handler sets making_copy_ during its spawn, so that a copy is not sent back to the
    // partner as if it were an original.
    if (making_copy_ || !may_copy(original.own_kind())) return;
    const wire::copy_rule* rule = wire::rule_for(original.own_kind().hash());
    if (rule && rule->use == wire::copy_use::shot) own_hits_.threw();
    server_.send(
        wire::copy{original.own_kind().hash(), original.x, original.y, original.direction(), original.speed()});
}

bool versus::partner_could_have_made(const wire::copy& order) {
    const std::optional<wire::pose>& place = server_.pose_before_message();
    if (!wire::could_make(order, wire::other_side(wire::side_of(offered_team_)), place ? &*place : nullptr)) {
        return false;
    }
    // The tally is asked last, so an order that has already failed leaves it as it was. The rule
    // can be dereferenced because may_copy has found it before this call.
    return wire::rule_for(order.kind)->use != wire::copy_use::hit_marker || own_hits_.credit();
}

void versus::hear(const wire::copy& order) {
    const auto kind = kind_id::from_hash(order.kind);
    if (!may_copy(kind) || !partner_could_have_made(order)) return;
    making_copy_ = true;
    instance& copy = game_.spawn(kind, {order.x, order.y});
    making_copy_ = false;
    copy.set_motion(order.speed, order.direction);
}

}  // namespace engine
