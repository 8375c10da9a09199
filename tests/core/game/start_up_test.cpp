/*
 * Starts the program and checks the state it reaches before anyone plays: the menu, the shared
 * values and the settings it has read. A last test covers the padding and wrapping of text.
 */
#include "core/game/start_up.h"

#include "core/game/fonts.h"
#include "support/scene.h"

#include "names/rooms.h"
#include "names/sounds.h"

namespace game {
namespace {

TEST(start_up, chimes_once_and_leads_to_the_menu_ready_for_a_match) {
    scene s;
    EXPECT_TRUE(s.in_room(rm_menu));
    EXPECT_EQ(std::ranges::count(s.take_sounds(), "snd_coin"), 1);
    EXPECT_EQ(s.shared().powerup, form::fire);
    EXPECT_EQ(s.shared().dunmo, mount::shoe);
    EXPECT_EQ(s.shared().cardscore, 0);
    EXPECT_TRUE(s.shared().tovanstart);

    // This entry must outlive init_globals, while powerup and cardscore change to the values of a
    // new game.
    s.shared().worldmap["7"] = 1.0;
    s.shared().init_globals();
    EXPECT_EQ(s.shared().powerup, form::small);
    EXPECT_EQ(s.shared().cardscore, 80000);
    EXPECT_EQ(s.shared().worldmap.size(), 1U) << "the title screen clears the map, a new game does not";
}

TEST(start_up, takes_the_settings_file_only_when_it_is_two_numbers) {
    struct example {
        const char* file;
        extent display;
        double fullscreen, filter;
    };
    // The file counts only as a whole: a lone 1, or a 1 followed by a word, leaves fullscreen at
    // 0. Without a usable file the display decides the filter: 2 at 1536 by 864, but 1 when it is
    // one pixel narrower.
    for (const auto& [file, display, fullscreen, filter] : {
             example{"1\r\n0\r\n", {1920, 1080}, 1, 0},
             {nullptr, {1536, 864}, 0, 2},
             {nullptr, {1535, 864}, 0, 1},
             {"1\n", {1536, 864}, 0, 2},
             {"1\nsmooth\n", {800, 600}, 0, 1},
         }) {
        SCOPED_TRACE(file ? file : "no file");
        windowless_host machine{""};
        machine.display = display;
        // Written before the program is built, because the settings are looked at without a step
        // in between.
        ASSERT_TRUE(!file || machine.files.write("Settings.dat", file));
        program game{test_content(), machine, 1};
        const auto* read = game.here().instances().first(kind::persistent)->as<start_up>();
        EXPECT_EQ(read->fullscreen, fullscreen);
        EXPECT_EQ(read->filter, filter);
    }
}

TEST(text, is_padded_and_wrapped) {
    EXPECT_EQ(string_add_zeros(42, 5), "00042");
    EXPECT_EQ(string_add_zeros(123456, 5), "123456");

    scene s;
    const int glyph = s.here().screen().measure(messagefont, "a").width;
    const auto wrapped = [&](const char* text) {
        return string_make_width(s.here().screen(), messagefont, text, 8 * glyph);
    };
    // The line is 8 glyphs wide, so "three" goes behind a break, written as #. A word longer than
    // the line gets a break before it too, and is not cut.
    EXPECT_EQ(wrapped("one two three"), "one two #three ");
    EXPECT_EQ(wrapped("a  b"), "a  b ");
    EXPECT_EQ(wrapped("overlongword"), "#overlongword ");
}

}  // namespace
}  // namespace game
