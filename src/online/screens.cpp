// The screens around a match: the lobby, the loading picture and the final counts.

#include "core/game/fonts.h"
#include "core/game/start_up.h"
#include "core/player/teams.h"
#include "online/kinds.h"
#include "online/waiting_music.h"
#include "platform/engine/catalogue.h"
#include "platform/net/online_service.h"

#include "names/music.h"
#include "names/rooms.h"
#include "names/sounds.h"
#include "names/sprites/core/loading.h"
#include "names/sprites/online/versus.h"

namespace game {

namespace {

// Polls the service in every step and moves on once the match is ready, joining a team before it
// leaves the room.
class lobby final : public actor {
    static constexpr int too_few_waiting = -1;

    void create() override {
        frame_speed = 0.125;
        play_waiting_music(*this);
    }

    void step() override {
        if (!online().online_versus_ready()) return;
        online().online_team_auto_join();
        here().go_to_next_room();
    }

    void draw() override {
        draw_self();
        const int seconds = online().online_versus_time();
        // The service counts only the others, so 1 is added for this player: one other gives "2 /
        // 2".
        const std::string players = std::to_string(online().online_other_count() + 1);
        const std::string wait =
            seconds == too_few_waiting ? "We're waiting for at least 2 people." : std::to_string(seconds) + "s";
        screen().text(default_font, "Players online: " + players + " / 2#Time Left: " + wait, x,
                      y + sprite_height() + 10, {.across = align::centre, .tint = colours::black});
    }
};

/// The loading picture. Whatever came before, both players leave it alike.
class planaw final : public actor {
    // Steps from the room's picture appearing to `start_match`.
    static constexpr int shown_steps = 90;

    timer loaded{this, &planaw::start_match};

    void create() override {
        equip_for_match(shared());
        // The hit markers only ever add to these counts, so they must be cleared here or the last
        // match's hits would carry over.
        shared().danoa = shared().danoe = 0;
        here().audio().stop_all();
        play(snd_enterstage);
        loaded.set(shown_steps);
    }

    void start_match() { here().go_to_next_room(); }
    void draw() override { screen().sprite(spr_loading, 0, 0, 0); }
};

// Shows the counts from this player's side, and waits for a mouse press before leaving.
class end_screen final : public actor {
    /// The tunes numbered 0 to this one: those of the levels and bonus rooms, of star power and of the switch time,
    /// which the two stopped by name are too.
    static constexpr int last_level_tune = 10;

    void create() override {
        stop(snd_dazzik);
        stop(snd_switchsong);
        // Tunes are picked by their number, so any sound numbered below 0 or above 10 plays on.
        for (const auto& [number, tune] : here().content().numbered_sounds) {
            if (number >= 0 && number <= last_level_tune) stop(tune);
        }
    }

    void read_input() override {
        if (!mouse_pressed()) return;
        // `planaw` must be gone before the room changes, so that no loading picture or running
        // `loaded` timer is left to act later.
        destroy_all(kind::planaw);
        here().go_to(rm_aftermatch);
    }

    void draw() override {
        const game_state& state = shared();
        const bool first_team = in_first_team(*this);
        // Each machine reads the same two counts from its own side. With `danoa` 3 and `danoe` 1,
        // the first team sees "shoot = 3" and "hurt = 1", and the other team sees them swapped.
        const int scored = first_team ? state.danoa : state.danoe, taken = first_team ? state.danoe : state.danoa;
        // Placed from the view's corner, so the text stays put on the screen wherever the view is
        // in the room.
        screen().text(Fuente, "shoot = " + std::to_string(scored), view().x + 120, view().y + 20);
        screen().text(Fuente, "hurt = " + std::to_string(taken), view().x + 40, view().y + 20);
    }
};

}  // namespace

void add_match_screens(catalogue& kinds) {
    kinds.add<lobby>(kind::lobby).sprite(spr_lobby);
    // Added without a sprite, as its `draw` paints the loading picture at the room's origin
    // itself.
    kinds.add<planaw>(kind::planaw);
    kinds.add<end_screen>(kind::PUNTUACIONFINAL);
}

}  // namespace game
