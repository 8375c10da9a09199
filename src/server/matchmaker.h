#pragma once

#include <map>
#include <memory>
#include <string>

#include "server/options.h"
#include "wire/copy_rules.h"

namespace server {

/// Somebody at the far end of a link.
struct player {
    std::uint32_t id = 0;
    std::shared_ptr<wire::link> link;
    std::uint32_t game_version = 0;
    std::string name;
    wire::seek wish;
    player* partner = nullptr;  ///< the matchmaker's to set, with these two
    wire::side side = wire::side::either;
    wire::hit_tally hits;  ///< in the present match

    void tell(const wire::to_client& message) const { link->send(wire::encode_for_client(message)); }
};

/// Pairs waiting players and takes each pair through countdown, match and end screen.
class matchmaker {
public:
    explicit matchmaker(const options& chosen) : options_(chosen) {}

    void seek(player&, wire::seek, clock::time_point now);
    /// Must be called before the player is destroyed.
    void leave(player&, clock::time_point now);
    void tick(clock::time_point now);

private:
    /// A pair stays together on the end screen, so that a hit of the last moment still counts on both sides.
    enum class phase { counting_down, playing, over };

    struct match {
        player *first, *second;
        clock::time_point phase_ends;
        phase now = phase::counting_down;
        int seconds_told = wire::countdown::no_partner;
    };

    void wait(player&, clock::time_point now);
    void advance(match&, clock::time_point now);

    const options& options_;
    std::map<std::uint32_t, player*> waiting_;  ///< by game version; a second one is paired at once
    std::map<std::uint32_t, match> matches_;    ///< by the id of the first player
};

}  // namespace server
