/*
 * Runs a log-in form in which each step turns typed keys, on-screen keys and a press into at most
 * one wish for the caller to act on. Strokes from both keyboards go through the same function, so
 * they edit the focused field alike. After a log_in wish the window waits, and says so, until
 * refuse brings a reason and opens it for another try.
 */
#include "platform/net/windows/login_window.h"

#include <utility>

#include "platform/engine/canvas.h"
#include "platform/engine/window_style.h"

namespace engine {

namespace {

using wish = login_window::wish;

constexpr std::size_t longest_entry = 32;  // characters
constexpr int blink_steps = 30;

constexpr box frame{40, 6, 343, 113}, title{40, 9, 343, 23}, status{48, 66, 335, 91};

struct entry {
    std::string_view caption;
    box where;
};
// Indexed by field, so the order must be that of name_field and password_field.
constexpr entry entries[] = {{"Nickname", {108, 27, 335, 42}}, {"Password", {108, 47, 335, 62}}};

struct choice {
    std::string_view label;
    box where;
    wish meaning;
};
constexpr choice choices[] = {{"Log in", {48, 93, 135, 107}, wish::log_in},
                              {"Register", {148, 93, 235, 107}, wish::register_name},
                              {"Close", {248, 93, 335, 107}, wish::close}};

}  // namespace

wish login_window::step(const overlay& screen, input_state& input) {
    // Taken on the first step too, so that those strokes are dropped there and do not reach the
    // fields one step later.
    std::vector<keystroke> strokes = input.take_keystrokes();
    if (age_++ == 0) return wish::none;  // that was meant for the screen before
    if (keyboard_) {
        if (const auto stroke = keyboard_->step(screen)) strokes.push_back(*stroke);
    }

    // A press comes first, and strokes after the first wish are dropped: of "a", Enter and "b" in
    // one step, just the "a" is typed.
    wish wanted = screen.press() ? take(*screen.press()) : wish::none;
    for (const keystroke stroke : strokes) {
        if (wanted == wish::none) wanted = take(stroke);
    }
    // The first log_in passes and sets waiting_. Another one is turned into none, while close and
    // register_name still get through.
    if (wanted == wish::log_in && std::exchange(waiting_, true)) return wish::none;
    return wanted;
}

wish login_window::take(keystroke stroke) {
    std::string& text = typed_[focus_];
    if (stroke.code == keys::enter) return wish::log_in;
    if (stroke.code == keys::escape) return wish::close;
    if (stroke.code == keys::tab) focus_ = focus_ == name_field ? password_field : name_field;
    if (stroke.code == keys::backspace && !text.empty()) text.pop_back();
    if (stroke.character >= ' ' && text.size() < longest_entry) text += stroke.character;
    return wish::none;
}

wish login_window::take(box press) {
    for (const field each : {name_field, password_field}) {
        if (entries[each].where.overlaps(press)) focus_ = each;
    }
    for (const choice& each : choices) {
        if (each.where.overlaps(press)) return each.meaning;
    }
    return wish::none;
}

void login_window::refuse(std::string reason) {
    refusal_ = std::move(reason);
    waiting_ = false;
    typed_[password_field].clear();
}

void login_window::draw(const overlay& screen) const {
    screen.panel(frame);
    screen.write("Log in to play online", title, align::centre, window_style::ink);
    draw_field(screen, name_field);
    draw_field(screen, password_field);

    // While a new try is under way, the refusal of the last one stays hidden.
    if (waiting_ || refusal_.empty()) {
        screen.write(waiting_ ? "Logging in..." : "Guests need no password.", status, align::centre,
                     window_style::shadow);
    } else {
        screen.write(screen.wrap(refusal_, status.width()), status, align::centre, window_style::warning);
    }
    for (const choice& each : choices) screen.button(each.label, each.where, window_style::brass);
    if (keyboard_) keyboard_->draw(screen);
}

void login_window::draw_field(const overlay& screen, field which) const {
    const auto& [caption, where] = entries[which];
    const bool focused = which == focus_;
    screen.write(caption, {status.left, where.top, where.left, where.bottom}, align::start, window_style::ink);
    if (focused) screen.fill(where.grown(1), window_style::ink);
    screen.fill(where, focused ? colours::white : window_style::field);

    std::string shown = which == password_field ? std::string(password().size(), '*') : literal_text(name());
    // The cursor shows for 30 steps and is hidden for the next 30.
    if (focused && age_ / blink_steps % 2 == 0) shown += '_';
    screen.write(shown, where.shifted(4, 0), align::start, window_style::ink);
}

}  // namespace engine
