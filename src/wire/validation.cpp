/*
 * Decides whether a message holds only values within the limits set here. Both is_valid functions
 * visit the variant with one validator, which picks the overload for the message it holds, so a
 * new kind of message needs an overload there. Names in three of the messages go through
 * is_player_name, which other code can call as well.
 */
#include <algorithm>
#include <cmath>

#include "wire/messages.h"

namespace wire {
namespace {

constexpr double farthest = 100'000;  // pixels from the room's corner
constexpr double fastest = 256;       // pixels per step
constexpr double largest_scale = 8;
constexpr double last_frame = 10'000;
constexpr double full_turn = 360;

/// False for a NaN too.
bool within(double value, double limit) { return std::abs(value) <= limit; }

template <class Body>
bool moves_sanely(const Body& body) {
    return within(body.x, farthest) && within(body.y, farthest) && within(body.direction, full_turn) &&
           within(body.speed, fastest);
}

struct validator {
    bool operator()(const pose& m) const {
        // Each limit is written as what must be true, so a NaN in alpha fails like one in the
        // other numbers. Scales may be negative, from -8 to 8.
        return moves_sanely(m) && within(m.frame, last_frame) && within(m.frame_speed, last_frame) &&
               within(m.xscale, largest_scale) && within(m.yscale, largest_scale) && m.alpha >= 0 && m.alpha <= 1 &&
               within(m.angle, full_turn) && m.tint <= 0xFFFFFF;
    }
    bool operator()(const copy& m) const { return moves_sanely(m); }
    bool operator()(const account_question& m) const { return is_player_name(m.name); }
    bool operator()(const account_answer& m) const { return is_player_name(m.name); }
    // Only the lengths are checked, so empty texts pass.
    bool operator()(const login& m) const { return m.name.size() <= longest_text && m.password.size() <= longest_text; }
    // The upper bound keeps the id within a signed 32-bit integer.
    bool operator()(const partner_joined& m) const { return m.id > 0 && m.id <= INT32_MAX && is_player_name(m.name); }
    bool operator()(const countdown& m) const {
        return m.seconds >= countdown::no_partner && m.seconds <= countdown::longest;
    }
    bool operator()(const match_start& m) const { return m.team == 1 || m.team == 2; }
    // Relies on the order of the enumerators: one declared after restart is refused until this
    // bound moves.
    bool operator()(const room_command& m) const { return m.move >= room_move::go_to && m.move <= room_move::restart; }

    // Whatever these hold can be dealt with.
    bool operator()(const hello&) const { return true; }
    bool operator()(const seek&) const { return true; }
    bool operator()(const leave&) const { return true; }
    bool operator()(const welcome&) const { return true; }
    bool operator()(const login_answer&) const { return true; }
    bool operator()(const partner_left&) const { return true; }
    bool operator()(const farewell&) const { return true; }
};

}  // namespace

bool is_player_name(std::string_view name) {
    const auto allowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.' || c == ' ';
    };
    // Single spaces may stand inside a name: "ab c" passes, while "ab  c" and " ab" do not. Bytes
    // outside ASCII fail in allowed.
    return !name.empty() && name.size() <= longest_name && std::ranges::all_of(name, allowed) &&
           !name.starts_with(' ') && !name.ends_with(' ') && name.find("  ") == name.npos;
}

bool is_valid(const to_server& message) { return std::visit(validator{}, message); }
bool is_valid(const to_client& message) { return std::visit(validator{}, message); }

}  // namespace wire
