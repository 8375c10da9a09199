/*
 * Runs the front dialog of the queue, once per game step while one is open. `step` puts back the
 * picture that it kept when the dialog appeared, `draw` paints the dialog over it and returns the
 * button's box, and `take_input` uses that box to decide whether the dialog is done. `step` takes
 * the front of the queue unasked, so the queue must not be empty.
 */
#include "platform/engine/dialogs.h"

#include "platform/engine/canvas.h"
#include "platform/engine/input.h"
#include "platform/engine/window_style.h"

namespace engine {

namespace {

using namespace window_style;

constexpr int text_width = 240, margin = 10, line_box_height = 16, button_width = 48;  // pixels
constexpr std::size_t longest_answer = 32;                                             // characters

}  // namespace

void dialogs::step(input_state& input, canvas& screen) {
    dialog& shown = queue_.front();
    if (!showing_) {
        showing_ = true;
        // Kept once, before any of the dialog is drawn; a later copy would contain the dialog and
        // its dimming, which would then darken with each step.
        behind_ = screen.picture();
        first_text_ = shown.typed;
        // Keystrokes from before the dialog appeared must not end up in its answer.
        input.take_keystrokes();
    }
    const auto start_picture = [&] {
        screen.start({0, 0, behind_.size.width - 1, behind_.size.height - 1});
        screen.replay(behind_);
    };
    start_picture();
    // `draw` runs first, as an argument, so what is typed in this step shows in the next.
    if (!take_input(shown, input, draw(shown, screen))) return;

    start_picture();
    showing_ = false;
    // A shift that is still held after closing a message counts as up until it is let go.
    input.clear(keys::shift);
    // The dialog leaves the queue before its callback runs, so `open()` no longer returns it
    // there, and the callback may queue another.
    const dialog closed = std::move(shown);
    queue_.pop_front();
    if (closed.on_answer) closed.on_answer(closed.typed);
}

bool dialogs::take_input(dialog& shown, input_state& input, box button) {
    for (const keystroke stroke : input.take_keystrokes()) {
        if (!shown.on_answer) break;
        if (stroke.code == keys::backspace && !shown.typed.empty()) shown.typed.pop_back();
        // Backspace and enter carry '\0' and '\r', which are below a space and so add nothing.
        if (stroke.character >= ' ' && shown.typed.size() < longest_answer) shown.typed += stroke.character;
    }
    // Comes after the typing, so that it also undoes this step's keystrokes.
    if (input.pressed(keys::escape)) shown.typed = first_text_;

    const bool clicked = input.pointer_pressed() && button.overlaps(spot(input.pointer().x, input.pointer().y));
    const bool waved_away = !shown.on_answer && (input.pressed(keys::shift) || input.pressed(keys::space));
    return clicked || waved_away || input.pressed(keys::enter) || input.pressed(keys::escape);
}

box dialogs::draw(const dialog& shown, canvas& screen) {
    constexpr text_look centred{.across = align::centre, .down = align::centre, .tint = ink};
    const extent view = screen.picture().size;
    const std::string lines = wrapped(screen, shown.words, text_width);
    const int lines_height = screen.measure(default_font, lines).height;
    // A prompt has a second row for its entry: with 16 pixels of text, a message is 16 + 26 = 42
    // high and a prompt 16 + 52 = 68.
    const int height = lines_height + (shown.on_answer ? 2 : 1) * (margin + line_box_height);
    const int middle = view.width / 2, top = (view.height - height) / 2;
    const box inside{middle - text_width / 2, top, middle + text_width / 2, top + height};

    screen.rectangle({0, 0, view.width, view.height}, ink, 0.6);
    screen.rectangle(inside.grown(margin + 2), brass, 1, 6);
    screen.rectangle(inside.grown(margin), paper, 1, 4);
    screen.text(default_font, lines, middle, top + lines_height / 2.0, centred);

    const box button{middle - button_width / 2, inside.bottom - line_box_height, middle + button_width / 2,
                     inside.bottom};
    screen.rectangle(button, brass, 1, 3);
    screen.text(default_font, "OK", middle, button.centre_y() + 1, centred);

    if (shown.on_answer) {
        const box entry{inside.left, button.top - margin - line_box_height, inside.right, button.top - margin};
        const std::string typed = shown.masked ? std::string(shown.typed.size(), '*') : literal_text(shown.typed);
        screen.rectangle(entry, field, 1, 3);
        screen.text(default_font, typed + '_', middle, entry.centre_y() + 1, centred);
    }
    return button;
}

}  // namespace engine
