#include "flow/menus/menu.h"

#include "core/game/fonts.h"
#include "flow/menus/letter_case.h"

#include "names/sounds.h"
#include "names/sprites/flow/windows.h"

namespace game {

namespace {

/// One entry along, if the key was pressed and the list goes on that way.
int stepped_choice(const actor& chooser, int choice, int entry_count, key_code key, int by) {
    const int wanted = choice + by;
    if (!chooser.key_pressed(key) || wanted < 0 || wanted >= entry_count) return choice;
    chooser.play(snd_move);
    return wanted;
}

}  // namespace

int moved_choice(const actor& chooser, int choice, int entry_count) {
    // Up comes first here: both at once on the first entry end on the second.
    choice = stepped_choice(chooser, choice, entry_count, keys::up, -1);
    return stepped_choice(chooser, choice, entry_count, keys::down, +1);
}

void menu::read_input() {
    // Down comes first: both at once at the last entry end on the one above it.
    menu_choice = stepped_choice(*this, menu_choice, std::ssize(entries), keys::down, +1);
    menu_choice = stepped_choice(*this, menu_choice, std::ssize(entries), keys::up, -1);
    if (key_pressed(keys::jump)) confirm();
}

void menu::draw_entries(int first_y, double opacity) const {
    for (int index = 0; index < std::ssize(entries); ++index) {
        const std::string words = index == menu_choice ? lower_case(entries[index]) : upper_case(entries[index]);
        screen().text(font, words, view().x + view().width / 2, view().y + first_y + index * entry_spacing,
                      {.across = align::centre, .alpha = opacity});
    }
}

void menu::draw_dialog(int panel_frame) const {
    constexpr double opacity = 0.7;
    screen().rectangle(view().bounds(), colours::black, opacity);
    screen().sprite(spr_pause, panel_frame, view().x + 192, view().y + 108, {.alpha = opacity});
    draw_entries(88, opacity);
}

}  // namespace game
