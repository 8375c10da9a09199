/*
 * Players move between the waiting place of their game version and a match; their `partner`
 * pointers and the entry in `matches_` are made and removed together. `seek` and `leave` change
 * who is paired, while `tick` moves existing matches on in time. Nothing here locks, so calls must
 * not overlap.
 */
#include "server/matchmaker.h"

#include <utility>

namespace server {
namespace {

void send_to_end_screen(const player& who) { who.tell(wire::room_command{wire::room_move::go_to, who.wish.end_room}); }

}  // namespace

void matchmaker::seek(player& who, wire::seek wish, clock::time_point now) {
    leave(who, now);
    who.wish = wish;
    wait(who, now);
}

void matchmaker::wait(player& who, clock::time_point now) {
    // Takes the place only if nobody of this version waits; otherwise it changes nothing and finds
    // the one who does, who becomes `first`.
    const auto [place, alone] = waiting_.try_emplace(who.game_version, &who);
    if (alone) return who.tell(wire::countdown{});

    player& first = *place->second;
    waiting_.erase(place);
    first.partner = &who;
    who.partner = &first;
    first.side = wire::side::first_team;  // told with the start
    who.side = wire::side::other_team;
    first.hits.start_over();
    who.hits.start_over();
    first.tell(wire::partner_joined{who.id, who.name});
    who.tell(wire::partner_joined{first.id, first.name});
    advance(matches_[first.id] = match{&first, &who, now + options_.countdown}, now);
}

void matchmaker::leave(player& who, clock::time_point now) {
    if (const auto place = waiting_.find(who.game_version); place != waiting_.end() && place->second == &who) {
        waiting_.erase(place);
    }
    if (!who.partner) return;

    player& other = *std::exchange(who.partner, nullptr);
    other.partner = nullptr;
    // The match is listed under its first player's id, and the one leaving may be either of the
    // two.
    const phase reached = matches_.extract(matches_.contains(who.id) ? who.id : other.id).mapped().now;
    who.tell(wire::partner_left{});
    other.tell(wire::partner_left{});
    if (reached == phase::counting_down) wait(other, now);
    if (reached == phase::playing) send_to_end_screen(other);
}

void matchmaker::tick(clock::time_point now) {
    for (auto& [first, each] : matches_) advance(each, now);
}

void matchmaker::advance(match& pair, clock::time_point now) {
    const bool due = now >= pair.phase_ends;
    if (pair.now == phase::counting_down && !due) {
        // Rounded up, so 4.2 seconds left are told as 5, and the last number told is 1. Ticks that
        // give the same number again send nothing.
        const auto left = static_cast<int>(std::chrono::ceil<std::chrono::seconds>(pair.phase_ends - now).count());
        if (std::exchange(pair.seconds_told, left) == left) return;
        pair.first->tell(wire::countdown{left});
        pair.second->tell(wire::countdown{left});
    } else if (pair.now == phase::counting_down) {
        pair.now = phase::playing;
        // Counted from this tick, so that a late one does not shorten the match.
        pair.phase_ends = now + options_.match_length;
        pair.first->tell(wire::match_start{pair.first->wish.ticket, 1});
        pair.second->tell(wire::match_start{pair.second->wish.ticket, 2});
    } else if (pair.now == phase::playing && due) {
        pair.now = phase::over;
        send_to_end_screen(*pair.first);
        send_to_end_screen(*pair.second);
    }
}

}  // namespace server
