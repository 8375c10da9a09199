// The choice of a road through the game, at start-up and after a match.

#include "core/game/fonts.h"
#include "flow/kinds.h"
#include "flow/menus/menu.h"
#include "platform/engine/catalogue.h"

#include "names/music.h"
#include "names/rooms.h"
#include "names/sounds.h"
#include "names/sprites/flow/windows.h"

namespace game {

namespace {

/// Its y is that of the first entry.
class startmenu final : public menu {
public:
    bool aftermatch = false;

private:
    static constexpr int entry_width = 112;  // pixels that take a click

    // Runs parallel to `entries`: one index gives both the words and the room, so the two must
    // grow together, as they do in `offer`.
    std::vector<room_id> destinations;

    void room_start() override {
        if (aftermatch) {
            offer("Play Again", rm_play);
            offer("Campaign", rm_title);
        } else {
            offer("Versus", rm_login);
            offer("Campaign", rm_title);
            offer("Adventure", room().next);
        }
        frame_speed = 0.1;
        // Has to come before the title music, which it would otherwise stop as well.
        if (aftermatch) here().audio().stop_all();
        play(snd_titlemusic, {.loop = true, .priority = 99});
    }

    void room_end() override { stop(snd_titlemusic); }

    void offer(const char* entry, room_id destination) {
        // A room that the content lacks gets no entry. An index therefore has no fixed meaning,
        // and `confirm` compares rooms instead of positions.
        if (!here().content().rooms.find(destination)) return;
        entries.emplace_back(entry);
        destinations.push_back(destination);
    }

    // The edges are inclusive. With a view 384 wide, y at 120 and index 1, the area runs from 136
    // to 247 across and from 133 to 148 down, which is 112 by 16 pixels. The next one starts at
    // 149, so rows neither overlap nor leave a gap. The view's own offset is not added here,
    // though `draw_entries` does add it, so the two match while the view stands at the room's
    // origin.
    box entry_area(int index) const {
        const int middle = view().width / 2, top_edge = pixel(y) + index * entry_spacing - 3;
        return {middle - entry_width / 2, top_edge, middle + entry_width / 2 - 1, top_edge + entry_spacing - 1};
    }

    void read_input() override {
        for (int index = 0; index < std::ssize(entries); ++index) {
            if (!mouse_pressed() || !entry_area(index).overlaps(spot(mouse().x, mouse().y))) continue;
            menu_choice = index;
            // A click chooses and confirms at once, and the keys are not read in that step. A
            // click outside all rows falls through to them.
            return confirm();
        }
        menu::read_input();
    }

    void confirm() override {
        const room_id destination = destinations[menu_choice];
        // "Play Again" keeps the shared state; the way from a finished match to the title clears
        // it.
        if (aftermatch && destination == rm_title) forget_match();
        play(snd_correct);
        here().go_to(destination);
    }

    /// The map empties the player's hands, and the next level manager starts its own counts.
    void forget_match() const {
        game_state& state = shared();
        state.init_globals();
        state.danoa = state.danoe = state.hiper = 0;
    }

    void draw() override {
        for (int index = 0; index < std::ssize(entries); ++index) {
            // The comparison serves as the frame number: 1 for the chosen plank and 0 for the
            // others.
            screen().sprite(spr_menuplank, index == menu_choice, entry_area(index).left, entry_area(index).top);
        }
        const box chosen = entry_area(menu_choice);
        screen().sprite(sprite(), frame, chosen.left - 8, chosen.centre_y());
        // Drawn last, so that the words lie over the planks, whose top edges are 3 pixels higher.
        draw_entries(pixel(y));
    }
};

/// A few words that belong to a room's picture, centred on its x.
class caption final : public actor {
public:
    std::string text;
    bool heading = false;

private:
    void draw() override { screen().text(heading ? font : Fuente, text, x, y, {.across = align::centre}); }
};

}  // namespace

void add_startmenu(catalogue& kinds) {
    kinds.add<startmenu>(kind::startmenu).sprite(spr_menupointer).setting("aftermatch", &startmenu::aftermatch);
    kinds.add<caption>(kind::caption).setting("text", &caption::text).setting("heading", &caption::heading);
}

}  // namespace game
