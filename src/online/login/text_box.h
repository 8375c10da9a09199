#pragma once

#include <string>

#include "platform/engine/canvas.h"
#include "platform/engine/input.h"

namespace game {

/// A font, and the whole number by which it is enlarged.
struct sized_font {
    engine::sprite_font glyphs;
    int scale = 1;
};

/// One line of text entry in a rounded rectangle. Its owner calls `TextBox_Step` and `TextBox_Click` in its step, and
/// `TextBox_DrawBackground` and `TextBox_Draw` when it draws.
class text_box {
public:
    enum class accepts { any, letters, digits };
    static constexpr int no_limit = -1;

    struct backing {
        int border = 0;  ///< pixels added to the text's width and height
        engine::extent least;
        int corner_radius = 0;
        engine::colour selected, other;
        bool highlights = true;  ///< otherwise it always has the selected colour
    };

    /// The point is the text's vertical middle, and its left end, right end or centre by the alignment.
    static text_box TextBox_Create(engine::point at, accepts input_type, std::string placeholder);

    void TextBox_Step(engine::input_state& input);
    /// A press at that point of the room selects or deselects it.
    void TextBox_Click(engine::point press, int border);
    /// It fits the text of the drawing before, so a new box has none.
    void TextBox_DrawBackground(engine::canvas& screen, const sized_font& font, const backing& style);
    void TextBox_Draw(engine::canvas& screen, const sized_font& font);

    /// A typed "#" is in it as backslash-"#", which is how a visible one is drawn.
    std::string TextBox_GetText(bool reset = false);
    void TextBox_SetText(std::string typed) { textshow = std::move(typed); }
    void TextBox_ResetText();

    void TextBox_Select(bool selected) { Selected = selected; }
    void TextBox_MaxChar(int limit) { MaxChar = limit; }
    void TextBox_Pass(bool masked) { pass = masked; }
    void TextBox_TextAlign(engine::align across) { textAlign = across; }
    void TextBox_AllowChar(bool enter, bool space) { EnterAllow = enter, SpaceAllow = space; }

    bool TextBox_GetSelect() const { return Selected; }
    double TextBox_GetX() const { return xx; }
    double TextBox_GetY() const { return yy; }
    /// Its x plus the shown text's width, and its y plus that text's height.
    double TextBox_GetWidth(const engine::canvas& screen, const sized_font& font) const;
    double TextBox_GetHeight(const engine::canvas& screen, const sized_font& font) const;

private:
    void take(engine::keystroke stroke);
    bool admits(char character) const;
    engine::extent shown_size(const engine::canvas& screen, const sized_font& font) const;
    /// The rectangle's corners.
    engine::box TextBox_backalign(int border) const;

    double xx = 0, yy = 0;
    accepts InputType = accepts::any;
    engine::align textAlign = engine::align::centre;
    int MaxChar = no_limit;
    bool pass = false, Selected = false, EnterAllow = false, SpaceAllow = true;

    std::string textdef;   ///< shown while nothing is typed
    std::string textshow;  ///< what was typed
    std::string text;      ///< what was last drawn
    int textWidth = 0, textHeight = 0;
};

}  // namespace game
