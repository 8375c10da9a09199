#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "wire/messages.h"

/// What a player may have made on his partner's machine. The server and the partner's game both hold every copy to
/// these rules, so that nobody scores for himself, hurts the other from afar, or throws the other side's fire.
namespace wire {

/// The hash by which a kind's name travels; the game's names hash alike.
constexpr std::uint32_t name_hash(std::string_view name) {
    std::uint32_t hash = 2166136261U;
    for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619U;
    return hash;
}

enum class copy_use {
    shot,        ///< thrown from where its player stands
    hit_marker,  ///< made by a player who was hit, for the other side's count
    other,
};

/// The two sides of a match: team 1, and everybody else.
enum class side { first_team, other_team, either };

inline side side_of(int team) { return team == 1 ? side::first_team : side::other_team; }
inline side other_side(side of) { return of == side::first_team ? side::other_team : side::first_team; }

struct copy_rule {
    std::string_view name;  ///< of the game's kind
    copy_use use;
    side made_by;
    std::uint32_t kind = name_hash(name);
};

/// The only kinds that travel, for the server and for the game alike: a kind that is not here is neither sent nor
/// passed on nor made for a partner, and the game refuses to go online without every kind that is.
inline constexpr std::array copy_rules{
    copy_rule{"fireball", copy_use::shot, side::first_team},
    copy_rule{"teamfireball", copy_use::shot, side::other_team},
    copy_rule{"dane", copy_use::hit_marker, side::first_team},  // a player of team 1 was hit
    copy_rule{"dano", copy_use::hit_marker, side::other_team},
    copy_rule{"cloud", copy_use::other, side::either},  // the air jump's, under anyone's feet
};

/// How far from where its thrower was last said to stand a shot may start, in pixels. A fireball leaves 16 pixels
/// below the player, or, from the fire shoe's stomp, from the enemy under his feet, 32 below; he moves less than 8
/// pixels in a step (a super spring's 6.7 is the most), and his place goes out once a step, before the shots of the
/// step after. Another 8 spares a step lost on the way.
inline constexpr double farthest_throw = 32 + 8 + 8;
/// Every fireball leaves at 3 pixels a step, and so reaches no further than a thrown one. A speed below 0 flies the
/// other way, as fast.
inline constexpr double fastest_throw = 3;

/// Nothing for a kind that nobody may copy.
inline const copy_rule* rule_for(std::uint32_t kind) {
    for (const copy_rule& each : copy_rules) {
        if (each.kind == kind) return &each;
    }
    return nullptr;
}

/// Whether a player of that side can have made the copy, and, for a shot, whether he can have thrown it from there and
/// so.
/// A shot from a player whose place was never said, or who was not there to be shown, is refused, and so is one whose
/// numbers are not finite.
inline bool could_make(const copy& made, side sender, const pose* last_place) {
    const copy_rule* rule = rule_for(made.kind);
    if (!rule || (rule->made_by != side::either && rule->made_by != sender)) return false;
    if (rule->use != copy_use::shot) return true;
    return last_place && last_place->sprite != 0 && std::abs(made.speed) <= fastest_throw &&
           std::hypot(made.x - last_place->x, made.y - last_place->y) <= farthest_throw;
}

/// Counts a match's shots and the hits that they earn, for one player, so that nobody is credited with more hits
/// than he threw shots.
class hit_tally {
public:
    void threw() { ++shots_; }
    /// Whether a marker that credits this player counts; it is counted if so.
    bool credit() {
        if (hits_ >= shots_) return false;
        ++hits_;
        return true;
    }
    void start_over() { shots_ = hits_ = 0; }

private:
    long shots_ = 0, hits_ = 0;
};

}  // namespace wire
