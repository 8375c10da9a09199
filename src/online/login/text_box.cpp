/*
 * Keeps one line of typed text and draws it over a rectangle that follows its size. A click sets
 * `Selected`, and only a selected box takes keystrokes, which are filtered into `textshow`.
 * Drawing turns that into `text`, as placeholder, stars or plain, and the next background is
 * measured from it. The click is tested against the size so measured, so drawing and input share
 * `textWidth` and `textHeight`.
 */
#include "online/login/text_box.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/window_style.h"

namespace game {

using namespace engine;

text_box text_box::TextBox_Create(point at, accepts input_type, std::string placeholder) {
    text_box made;
    made.xx = at.x;
    made.yy = at.y;
    made.InputType = input_type;
    made.textdef = std::move(placeholder);
    return made;
}

// Typing

void text_box::TextBox_Step(input_state& input) {
    if (!Selected) return;
    for (const keystroke stroke : input.take_keystrokes()) take(stroke);
}

void text_box::take(keystroke stroke) {
    if (stroke.code == keys::backspace) {
        // A typed "#" is stored as two characters, so its backslash must go with it, or it would
        // be left behind.
        if (textshow.ends_with('#')) textshow.pop_back();
        if (!textshow.empty()) textshow.pop_back();
        return;
    }
    // Checked after backspace, so that a full box can still be shortened. It counts stored
    // characters: with a limit of 32, a "#" typed at 31 is accepted and makes 33.
    if (MaxChar != no_limit && std::ssize(textshow) >= MaxChar) return;

    if (stroke.code == keys::space) {
        if (SpaceAllow && !textshow.ends_with(' ')) textshow += ' ';
    } else if (admits(stroke.character) && (stroke.code != keys::enter || EnterAllow)) {
        textshow += literal_text({&stroke.character, 1});
    }
}

bool text_box::admits(char character) const {
    // The `<cctype>` functions are undefined for negative values, which a plain `char` may hold.
    const auto code = static_cast<unsigned char>(character);
    switch (InputType) {
        case accepts::letters: return std::isalpha(code) != 0;
        case accepts::digits: return std::isdigit(code) != 0;
        default: return code != 0;
    }
}

std::string text_box::TextBox_GetText(bool reset) {
    std::string typed = textshow;
    if (reset) TextBox_ResetText();
    return typed;
}

void text_box::TextBox_ResetText() {
    textshow.clear();
    Selected = false;
}

// The rectangle

box text_box::TextBox_backalign(int border) const {
    // For centred text at x 320, 256 wide with a border of 32, the left edge is 320 - 128 - 16 =
    // 176 and the right edge 464.
    const double before = textAlign == align::start ? 0 : textAlign == align::end ? textWidth : textWidth / 2.0;
    const double left = xx - before - border / 2.0, top = yy - (textHeight + border) / 2.0;
    return area(left, top, left + textWidth + border, top + textHeight + border);
}

void text_box::TextBox_Click(point press, int border) {
    const box edge = TextBox_backalign(border);
    Selected = press.x > edge.left && press.x < edge.right && press.y > edge.top && press.y < edge.bottom;
}

void text_box::TextBox_DrawBackground(canvas& screen, const sized_font& font, const backing& style) {
    if (text.empty()) return;
    const extent needed = shown_size(screen, font);
    textWidth = std::max(style.least.width, needed.width);
    textHeight = std::max(style.least.height, needed.height);
    const colour fill = Selected || !style.highlights ? style.selected : style.other;
    screen.rectangle(TextBox_backalign(style.border), fill, 1, style.corner_radius);
}

// The text

void text_box::TextBox_Draw(canvas& screen, const sized_font& font) {
    constexpr double placeholder_alpha = 0.55;
    // One star for each stored character, so a masked "#" shows two. The placeholder is never
    // masked.
    text = textshow.empty() ? textdef : pass ? std::string(textshow.size(), '*') : textshow;
    screen.text(font.glyphs, text, xx, yy,
                {textAlign, align::centre, window_style::ink, textshow.empty() ? placeholder_alpha : 1, font.scale});
}

extent text_box::shown_size(const canvas& screen, const sized_font& font) const {
    const extent plain = screen.measure(font.glyphs, text);
    return {plain.width * font.scale, plain.height * font.scale};
}

double text_box::TextBox_GetWidth(const canvas& screen, const sized_font& font) const {
    return xx + shown_size(screen, font).width;
}

double text_box::TextBox_GetHeight(const canvas& screen, const sized_font& font) const {
    return yy + shown_size(screen, font).height;
}

}  // namespace game
