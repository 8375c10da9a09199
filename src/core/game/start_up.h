#pragma once

#include "core/actor.h"

namespace game {

/// Armed, shod and empty-handed, with no level splash to come: how a fresh program and every match begin.
void equip_for_match(game_state& state);

/// Stands in the first room, gets the game going, and stays for the whole run.
class start_up final : public actor {
public:
    // The display settings, as "Settings.dat" gives them.
    double fullscreen = 0, filter = 0, vsync = 0;

private:
    void create() override;
    void game_start() override;
    bool read_settings();
    void leave() { here().go_to_next_room(); }

    timer leave_room{this, &start_up::leave};
};

}  // namespace game
