/*
 * Lays out text on a canvas and turns the recorded glyphs back into characters with positions, so
 * that one string states a whole layout.
 */
#include "platform/engine/bare_world.h"

namespace engine::bare {
namespace {

TEST(canvas, lays_out_text) {
    // The glyphs are 6 x 8, and drawn in columns 1 to 4.
    constexpr sprite_font fixed{default_font.glyphs};
    struct row {
        sprite_font font;
        std::string words;
        text_look how;
        std::string glyphs;
    };
    const assets content = make_assets();
    // In the last row "ab" is 12 wide and starts at -6, "c" is 6 wide and starts at -3, and two
    // lines of 8 ending at 0 start at -16.
    for (const auto& [font, words, how, glyphs] : {
             row{fixed, "a b#c", {}, "a0,0 b12,0 c0,8 "},
             {fixed,
              "a\\#\xe9",
              {},
              "a0,0 #6,0 \x7f"
              "12,0 "},
             {default_font, "ab", {}, "a-1,0 b4,0 "},
             {fixed, "ab#c", {align::centre, align::end}, "a-6,-16 b0,-16 c-3,-8 "},
         }) {
        canvas screen(content);
        screen.text(font, words, 0, 0, how);
        std::string drawn;
        for (const draw_command& command : screen.picture().commands) {
            const auto& glyph = std::get<sprite_command>(command);
            // Frames count from '!', so frame 65 reads as 'b'.
            drawn +=
                static_cast<char>('!' + glyph.frame) + std::to_string(glyph.x) + "," + std::to_string(glyph.y) + " ";
        }
        EXPECT_EQ(drawn, glyphs) << words;
    }
}

}  // namespace
}  // namespace engine::bare
