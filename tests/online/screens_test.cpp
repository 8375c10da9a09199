/*
 * Plays whole screens and judges what they sound and draw. The first test starts the numbered
 * tunes itself and sees which ones the end screen stops. The second walks the client against a
 * local server from login to the end of a match; on each screen it sorts the picture into notes
 * and other text, adds the buttons, and checks that nothing touches a note. Its steps must keep
 * their order, since each screen follows from the login, the peer or the clock before it.
 */
#include <set>

#include "online/online_game.h"
#include "platform/engine/window_style.h"
#include "server_support/peer.h"

#include "names/music.h"

namespace game {
namespace {

using namespace std::chrono_literals;

TEST(end_screen, silences_the_tunes_numbered_up_to_ten_and_plays_nothing) {
    scene s;
    const std::map<int, sound_id>& numbered = s.here().content().numbered_sounds;
    for (const auto& [number, tune] : numbered) s.here().audio().play(tune, {.loop = true});
    s.here().audio().play(snd_hurryup);
    // Drops the record of the sounds begun above, so that the final check sees only what the end
    // screen itself starts.
    s.take_sounds();

    s.enter(rm_endscreen);
    s.step();
    for (const auto& [number, tune] : numbered) EXPECT_EQ(s.playing(tune), number > 10) << number;
    EXPECT_TRUE(s.playing(snd_hurryup));
    EXPECT_TRUE(s.take_sounds().empty());
}

/// The online service's notes, each by its panel, and the letters of every other text in the picture.
struct notes_and_text {
    std::vector<box> notes, text;
};

notes_and_text notes_and_text_in(const draw_list& picture) {
    static const std::set<std::string> fonts{"spr_defaultfont", "spr_fuente", "spr_menufont", "spr_messagefont"};
    notes_and_text found;
    bool in_note = false;  // a note's words come straight after its panel
    for (const draw_command& each : picture.commands) {
        const auto* panel = std::get_if<rectangle_command>(&each);
        const auto* glyph = std::get_if<sprite_command>(&each);
        if (glyph && fonts.contains(glyph->sprite->name)) {
            const box letter = ink_of(*glyph);
            // The newest note is read only when in_note is set, which needs a brass panel first,
            // so the list is not empty here. A letter that clipping would change sticks out of its
            // note and counts as other text, which lets the overlap check catch words that run
            // over the edge.
            if (!in_note || letter.clipped(found.notes.back()) != letter) found.text.push_back(letter);
            continue;
        }
        const bool brass = panel && panel->fill == engine::window_style::brass;
        if (brass) found.notes.push_back(panel->where);
        // Brass opens a note and paper keeps it open; another fill, or a sprite outside the fonts,
        // closes it.
        in_note = brass || (in_note && panel && panel->fill == engine::window_style::paper);
    }
    return found;
}

TEST(online_screens, keep_their_text_and_buttons_clear_of_the_notes) {
    server::options chosen = test::test_server::quick();
    chosen.countdown = 1s;
    test::test_server server{chosen};
    online_game game{server};
    std::optional<test::peer> eve;

    const auto clear = [&](room_id room, const std::string& note, std::vector<kind_id> buttons) {
        SCOPED_TRACE(note);
        ASSERT_TRUE(game.runs_until([&] { return game.in_room(room) && game.shows(note); }));
        game.step();  // the step that changed rooms drew the room before
        auto [notes, text] = notes_and_text_in(game.here().picture());
        const viewport& view = game.here().view();
        // Bounds are in room pixels and the picture in view pixels: with the view at x 100, a
        // button at 120 is compared at 20.
        for (const kind_id each : buttons) text.push_back(game.the(each).bounds().shifted(-view.x, -view.y));
        const box screen{0, 0, view.width - 1, view.height - 1};
        ASSERT_FALSE(notes.empty());
        const std::string& in = game.here().room().name;
        for (const box& shown : notes) {
            EXPECT_EQ(shown.clipped(screen), shown) << "on the screen of " << in;
            EXPECT_EQ(std::ranges::count_if(text, [&](const box& other) { return other.overlaps(shown); }), 0) << in;
        }
    };

    game.enter(rm_play);
    clear(rm_login, "Log in to find a match.", {kind::login, kind::registerbutton, kind::backbutton});
    game.fill_in(kind::name, "Ada");
    game.tap(keys::enter);
    ASSERT_TRUE(game.reaches(rm_play));
    eve.emplace(server->destination(), "Eve");
    eve->say(wire::seek{});
    clear(rm_play, "Eve is here.", {kind::backbutton});
    server.let_pass(chosen.countdown);
    clear(rm_loading, "Eve is here.", {});
    clear(spr_clou, "Eve is here.", {});
    eve.reset();
    clear(rm_endscreen, "Eve has left the match.", {});
}

}  // namespace
}  // namespace game
