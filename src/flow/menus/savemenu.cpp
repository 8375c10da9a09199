/*
 * Offers to save while the map keeps running, with the token marked busy from creation until a
 * choice goes through. Declining or saving successfully frees the token and removes the menu. A
 * failed save shows a message and leaves both as they are, so the player can choose again.
 */
#include "flow/campaign/save_file.h"
#include "flow/map/maptovan.h"
#include "flow/menus/menu.h"
#include "platform/engine/catalogue.h"

#include "names/rooms.h"
#include "names/sounds.h"

namespace game {

namespace {

/// Holds the token while the map runs on.
class savemenu final : public menu {
    enum choice { save_and_continue, save_and_quit, continue_unsaved };

    void create() override {
        set_token(token_state::busy);
        play(snd_message);
        play(snd_hoohoo);
        entries = {"Save and Continue", "Save and Quit", "Continue without Saving"};
    }

    void confirm() override {
        // Cleared ahead of every branch, so that the confirming press cannot be read again by the
        // failure message.
        clear_key(keys::jump);
        if (menu_choice == continue_unsaved) {
            play(snd_correct);
        } else if (save(here().machine().files, shared().file, shared())) {
            if (menu_choice == save_and_quit) quit();
            // Follows `quit`, whose `stop_all` would silence it. `quit` does not end the method:
            // the token is still freed below.
            play(snd_whistle);
        } else {
            // The menu stays, as the next chance to save is a whole level away.
            return here().dialogs().show_message(shared().file.empty()
                                                     ? "The game could not be saved: no save file is in use."
                                                     : "The game could not be saved to " + shared().file + ".");
        }
        set_token(token_state::free);
        destroy();
    }

    void quit() {
        here().audio().stop_all();
        shared().init_globals();
        here().go_to(rm_title);
    }

    void set_token(token_state state) const {
        // Without a token in the room this does nothing.
        if (maptovan* token = first(kind::maptovan)) token->ready = state;
    }

    void draw() override { draw_dialog(2); }
};

}  // namespace

void add_savemenu(catalogue& kinds) { kinds.add<savemenu>(kind::savemenu).depth(window_depth); }

}  // namespace game
