/*
 * Pauses the room behind a still picture and offers three ways on. Resuming wakes the room and
 * removes the menu, while the other two choices stop the audio and hand over to `returntomap` or
 * go to the title room.
 */
#include "core/game/returntomap.h"
#include "core/level/levelmanager.h"
#include "flow/menus/frozen_room.h"
#include "flow/menus/menu.h"
#include "platform/engine/catalogue.h"

#include "names/rooms.h"
#include "names/sounds.h"

namespace game {

namespace {

class pausemenu final : public menu {
    // These are indices into `entries`, so the two orders must agree.
    enum choice { carry_on, return_to_map, quit };

    frozen_room behind{this};

    void create() override {
        behind.freeze();
        play(snd_pause);
        entries = {"Continue", "Return to World Map", "Quit Game"};
    }

    void read_input() override {
        // Alt and Enter together belong to the window.
        key_pressed(keys::enter) && !key_down(keys::alt) ? resume(keys::enter) : menu::read_input();
    }

    void confirm() override {
        if (menu_choice == carry_on) return resume(keys::jump);

        // The freeze may have put the level manager to sleep, so it is woken before its timer is
        // fired.
        here().instances().wake_all(kind::levelmanager);
        if (levelmanager* level = manager()) level->musicstop.fire();
        here().audio().stop_all();
        // Played after `stop_all`, which would otherwise cut it off.
        play(snd_correct);
        if (menu_choice == return_to_map) return returntomap(*this);
        shared().init_globals();
        here().go_to(rm_title);
    }

    void resume(key_code pressed) {
        behind.unfreeze();
        clear_key(pressed);
        play(snd_pause);
        destroy();
    }

    void draw() override {
        behind.draw();
        draw_dialog(1);
    }
};

}  // namespace

void add_pausemenu(catalogue& kinds) { kinds.add<pausemenu>(kind::pausemenu).depth(window_depth); }

}  // namespace game
