/*
 * Draws a keyboard and turns a press on it into a keystroke. The layout is built anew from
 * shifted_ for both step and draw, so the two agree on where a key is and what it types.
 */
#include "platform/net/windows/screen_keyboard.h"

#include <vector>

#include "platform/engine/window_style.h"

namespace engine {

namespace {

constexpr box board{22, 122, 361, 211};
constexpr int key_width = 24, key_height = 14, column_pitch = 26, row_pitch = 17;
constexpr int flash_steps = 6;

struct character_row {
    std::string_view plain, shifted;
};

// The two strings of a row must be equally long: a row is centred by the one in use, so its keys
// would otherwise move with shift.
constexpr character_row character_rows[] = {{"`1234567890-=", "~!@#$%^&*()_+"},
                                            {"qwertyuiop[]\\", "QWERTYUIOP{}|"},
                                            {"asdfghjkl;'", "ASDFGHJKL:\""},
                                            {"zxcvbnm,./", "ZXCVBNM<>?"}};

struct named_key {
    std::string_view label;
    int columns;
    keystroke stroke;
};

constexpr named_key bottom_row[] = {{"Shift", 2, {keys::shift}},
                                    {"Next", 2, {keys::tab}},
                                    {"Space", 5, {keys::space, ' '}},
                                    {"Erase", 2, {keys::backspace}},
                                    {"Enter", 2, {keys::enter}}};
// The sum of the columns above, 2 + 2 + 5 + 2 + 2, by which the row is centred.
constexpr int bottom_row_columns = 13;

struct key {
    std::string_view label;
    box where;
    keystroke stroke;
};

/// Each row is centred.
box place(int row, int row_columns, int column, int columns) {
    // A row of 13 columns starts at (384 - 13 * 26) / 2 + 1 = 24 and its last key ends at 359,
    // inside the board's 22 to 361.
    const int left = (overlay::size.width - row_columns * column_pitch) / 2 + column * column_pitch + 1;
    const int top = board.top + 3 + row * row_pitch;
    return {left, top, left + (columns - 1) * column_pitch + key_width - 1, top + key_height - 1};
}

std::vector<key> layout(bool shifted) {
    std::vector<key> all;
    int row = 0;
    for (const character_row& each : character_rows) {
        const std::string_view characters = shifted ? each.shifted : each.plain;
        const auto count = static_cast<int>(characters.size());
        for (int column = 0; column < count; ++column) {
            all.push_back({characters.substr(column, 1), place(row, count, column, 1), {0, characters[column]}});
        }
        ++row;
    }
    for (int column = 0; const named_key& each : bottom_row) {
        all.push_back({each.label, place(row, bottom_row_columns, column, each.columns), each.stroke});
        column += each.columns;
    }
    return all;
}

}  // namespace

std::optional<keystroke> screen_keyboard::step(const overlay& screen) {
    if (lit_steps_ > 0) --lit_steps_;
    const auto press = screen.press();
    if (!press) return std::nullopt;
    for (const key& each : layout(shifted_)) {
        // Growing by one closes the two-pixel gap between neighbours in a row, so a press between
        // them still counts.
        if (!each.where.grown(1).overlaps(*press)) continue;
        lit_key_ = each.where;
        lit_steps_ = flash_steps;
        // Shift pressed twice is off again, and another key turns it off too. The stroke returned
        // still comes from the layout built before this change.
        shifted_ = each.stroke.code == keys::shift && !shifted_;
        return each.stroke;
    }
    return std::nullopt;
}

void screen_keyboard::draw(const overlay& screen) const {
    screen.panel(board.grown(1));
    for (const key& each : layout(shifted_)) {
        // Compared by place, since the label changes once shift drops: a pressed "A" is an "a"
        // when it is next drawn.
        const bool lit = (lit_steps_ > 0 && each.where == lit_key_) || (shifted_ && each.stroke.code == keys::shift);
        screen.button(each.label, each.where, lit ? window_style::brass : window_style::field);
    }
}

}  // namespace engine
