/*
 * Shows a message over a still picture of the room, one page at a time. Creation freezes the room
 * and sets a one-step timer, which then wraps the text and splits it into a page and a remainder.
 * Drawing reveals the page, and the jump key completes it, turns to the next, or on the last page
 * wakes the room and removes the box.
 */
#include "core/game/fonts.h"
#include "core/protocols/message_window.h"
#include "flow/menus/frozen_room.h"
#include "flow/menus/menu.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/flow/windows.h"

namespace game {

namespace {

/// Types its message out page by page while the room stands still.
class messagebox final : public message_window {
    static constexpr extent page_size{210, 70};
    static constexpr int steps_per_keystroke = 7;

    std::string text, new_text;  // this page, and all that follows it
    std::size_t typed = 0;       // characters of the page
    bool showing = false;
    frozen_room behind{this};
    timer opens{this, &messagebox::open};
    timer next_keystroke{this, &messagebox::sound_keystroke};

    void create() override {
        behind.freeze();
        opens.set(1);  // by then its creator has given it the message
    }

    void open() {
        lay_out_page(string_make_width(screen(), messagefont, varmsg, page_size.width));
        showing = true;
    }

    void lay_out_page(const std::string message) {
        const auto fits = [&](std::size_t length) {
            return screen().measure(messagefont, message.substr(0, length)).height <= page_size.height;
        };
        // A page takes at least one character even if that is too tall, so each page turn shortens
        // what is left and the last page is reached.
        std::size_t length = 1;
        while (length < message.size() && fits(length + 1)) ++length;
        text = message.substr(0, length);
        new_text = message.substr(text.size());
        typed = 0;
        next_keystroke.set(1);
    }

    bool typing() const { return typed < text.size(); }

    void sound_keystroke() {
        if (!typing()) return;
        stop(snd_kick3);
        play(snd_kick3);
        next_keystroke.set(steps_per_keystroke);
    }

    void read_input() override {
        if (!showing || !key_pressed(keys::jump)) return;
        // Completing the page also ends the keystrokes, as the next timer call finds nothing to
        // type and does not set itself again.
        if (typing()) {
            typed = text.size();
        } else if (!new_text.empty()) {
            lay_out_page(new_text);
        } else {
            behind.unfreeze();
            // Without this, an actor just woken could still read the press that closed the box.
            clear_key(keys::jump);
            destroy();
        }
    }

    void draw() override {
        behind.draw();
        screen().sprite(spr_messagebox, 0, view().x + 80, view().y + 27, {.alpha = 0.7});
        // One more character per draw; before the first page is laid out `text` is empty, so
        // nothing advances.
        if (typing()) ++typed;
        screen().text(messagefont, text.substr(0, typed), view().x + 86, view().y + 31);
    }
};

}  // namespace

void add_messagebox(catalogue& kinds) {
    kinds.add<messagebox>(kind::messagebox).depth(window_depth).setting("varmsg", &messagebox::varmsg);
}

}  // namespace game
