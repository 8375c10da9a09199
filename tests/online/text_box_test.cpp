/*
 * Drives a text box directly, without a room. One test types strings into it and compares the
 * stored text; the other presses around its edges, and draws it first because the rectangle's
 * least size is given only to the drawing.
 */
#include "online/login/text_box.h"

#include "support/scene.h"

namespace game {
namespace {

using enum text_box::accepts;

TEST(text_box, takes_what_its_rules_allow) {
    struct typing {
        text_box::accepts type;
        int limit;
        std::string keys, stored;
    };
    // The limit counts stored characters, and # is stored as two: in "a#b" with limit 3 the b no
    // longer fits. One backspace takes both back.
    for (const auto& [type, limit, typed, stored] : {
             typing{any, -1, " a  b\r", " a b"},
             {any, -1, "a#", "a\\#"},
             {any, -1, "a#\b", "a"},
             {any, -1, "\b\ba", "a"},
             {any, 3, "abcd \bz", "abz"},
             {any, 3, "a#b", "a\\#"},
             {letters, -1, "a1#B", "aB"},
             {digits, -1, "a1 2", "1 2"},
         }) {
        SCOPED_TRACE(typed);
        text_box entry = text_box::TextBox_Create({}, type, "");
        entry.TextBox_MaxChar(limit);
        entry.TextBox_Select(true);
        input_state input;
        // Codes below the blank go in as keys and the rest as text; the whole string is waiting
        // before the one step that handles it.
        for (const char key : typed) key < ' ' ? input.repeat(key) : input.type({&key, 1});
        input.begin_step();
        entry.TextBox_Step(input);
        EXPECT_EQ(entry.TextBox_GetText(), stored);
    }
}

TEST(text_box, is_selected_by_a_press_strictly_inside_its_rectangle) {
    canvas screen{test_content().data};
    screen.start({0, 0, 383, 215});
    const sized_font font{default_font};
    // The least size, 100 by 20, grows by half the border on each side: at align::start that is
    // 195 to 305 across and 85 to 115 down. Centring moves the left edge back by 50, align::end by
    // 100.
    for (const auto& [across, left] : {std::pair{align::start, 195}, {align::centre, 145}, {align::end, 95}}) {
        text_box entry = text_box::TextBox_Create({200, 100}, any, "Hi");
        entry.TextBox_TextAlign(across);
        entry.TextBox_Draw(screen, font);
        entry.TextBox_DrawBackground(screen, font, {.border = 10, .least = {100, 20}});
        const auto selects = [&](double x, double y) {
            entry.TextBox_Click({x, y}, 10);
            return entry.TextBox_GetSelect();
        };
        EXPECT_TRUE(selects(left + 1, 86));
        EXPECT_FALSE(selects(left, 100));
        EXPECT_TRUE(selects(left + 109, 114));
        EXPECT_FALSE(selects(left + 110, 100));
        EXPECT_FALSE(selects(200, 115));
    }
}

}  // namespace
}  // namespace game
