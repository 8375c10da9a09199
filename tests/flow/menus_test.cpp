/*
 * Drives the message box, the pause menu, the level splash and the start menu with keys, clicks
 * and steps. Results are read from the sprites in the last picture, which drawn() counts, from the
 * present room and from the shared game state. Tests that try several choices build a new scene
 * for each, because a choice changes the room or the shared state.
 */
#include "core/game/fonts.h"
#include "core/protocols/message_window.h"
#include "flow/campaign.h"

#include "names/music.h"
#include "names/sounds.h"
#include "names/sprites/flow/screens.h"

namespace game {
namespace {

/// How often the last picture shows that sprite.
auto drawn(scene& s, sprite_id picture) {
    return std::ranges::count_if(s.here().picture().commands, [&](const draw_command& each) {
        // get_if gives null for a command of another type, so the null check has to come before
        // the name is read.
        const auto* command = std::get_if<sprite_command>(&each);
        return command && sprite_id{command->sprite->name} == picture;
    });
}

TEST(message_box, types_page_by_page_over_a_frozen_room) {
    scene s = on_flat_ground();
    const handle<tovan> hero = s.place_player(100, standing_y);
    s.step(5);
    std::string message;
    // Nine words of 30 letters. The counts below show that blanks draw no glyph and that a page
    // takes seven words, which leaves two for the second page.
    for (int line = 0; line < 9; ++line) message += std::string(30, 'a') + ' ';
    s.place(kind::messagebox, 0, 0).varmsg = message;
    s.step(10);
    // The handle tests false while the box is open and true again after it closes, without being
    // assigned anew.
    EXPECT_FALSE(hero);
    EXPECT_EQ(s.count(kind::persistent), 1);
    EXPECT_EQ(drawn(s, messagefont.glyphs), 10);

    for (const int letters : {7 * 30, 0, 2 * 30}) {  // the page at once, the next begun, and that at once
        s.press(keys::jump);
        EXPECT_EQ(drawn(s, messagefont.glyphs), letters);
    }
    s.press(keys::jump, 3);
    EXPECT_EQ(s.count(kind::messagebox), 0);
    ASSERT_TRUE(hero);
    EXPECT_TRUE(hero->on_ground());
}

TEST(pause_menu, stops_the_level_until_enter_without_alt_or_continue) {
    for (const key_code resume : {keys::enter, keys::jump}) {
        scene s = on_flat_ground();
        // He starts 60 above standing height and is still falling, so y stands still during the
        // pause and grows once the level runs again.
        tovan& hero = s.place_player(100, standing_y - 60);
        s.press(keys::enter);
        const double paused_y = hero.y;
        s.hold(keys::alt);
        s.press(keys::enter);
        s.release(keys::alt);
        s.step(30);
        EXPECT_EQ(hero.y, paused_y);
        s.press(resume);
        s.step(30);
        EXPECT_GT(hero.y, paused_y);
    }
}

TEST(pause_menu, leaves_for_the_map_or_the_title) {
    for (auto [downs, room, coins] : {std::tuple{1, rm_worldmap, 9}, {2, rm_title, 0}, {3, rm_title, 0}}) {
        scene s = on_flat_ground();
        s.shared().coins = 9;
        s.step(3);
        const sound_id music = s.manager().music();
        // Without this check the last one would also pass in a room that had no music to stop.
        ASSERT_TRUE(s.playing(music));
        s.press(keys::enter);
        for (int times = 0; times < downs; ++times) s.press(keys::down);
        s.press(keys::jump);
        EXPECT_TRUE(s.in_room(room));
        EXPECT_EQ(s.shared().coins, coins);
        EXPECT_FALSE(s.playing(music));
    }
}

TEST(pause_menu, takes_down_before_up_when_both_come_at_once) {
    // From the first entry they go down and back up; from the last, up to "Return to World Map".
    for (auto [downs, room] : {std::pair{0, room_id{"flat_ground"}}, {2, rm_worldmap}}) {
        // Both cases tell the two orders apart. If Up came first, entry 0 would end on entry 1 and
        // leave for the map, and entry 2 would end where it began and leave for the title.
        scene s = on_flat_ground();
        s.place_player(100, standing_y);
        s.press(keys::enter);
        for (int times = 0; times < downs; ++times) s.press(keys::down);
        s.heard(snd_move);
        s.hold(keys::down);
        s.hold(keys::up);
        s.step();
        s.release(keys::down);
        s.release(keys::up);
        EXPECT_TRUE(s.heard(snd_move));
        s.press(keys::jump);
        s.step();
        EXPECT_TRUE(s.in_room(room)) << downs;
        EXPECT_EQ(s.count(kind::pausemenu), 0);
    }
}

TEST(level_splash, covers_steps_30_to_89) {
    scene s = on_flat_ground();
    s.place(kind::levelsplash, 0, 0);
    for (int step = 1; step < 95; ++step) {
        s.step();
        EXPECT_EQ(drawn(s, spr_tovanstart), step >= 30 && step < 90) << step;
    }
}

TEST(start_menu, leads_down_each_road_by_keys_or_a_click) {
    int entry = 0;
    for (const room_id road : {room_id{"rm_login"}, rm_title, scene{}.here().room().next}) {
        // A road whose room is not in the content is skipped before entry is raised, so the later
        // roads move up one place, as they must in the menu itself.
        if (!test_content().data.rooms.find(road)) continue;
        scene by_keys, by_click;
        for (int times = 0; times < entry; ++times) by_keys.press(keys::down);
        by_keys.press(keys::jump);
        by_click.click(20, 110);  // beside the entries
        by_click.step();
        // Entries lie 16 apart, so entry 2 is clicked at y 142. The count is raised here, after
        // the key presses have used it, so that both scenes choose the same entry.
        by_click.click(192, 110 + 16 * entry++);
        by_click.step();
        EXPECT_TRUE(by_keys.in_room(road));
        EXPECT_TRUE(by_click.in_room(road));
        EXPECT_FALSE(by_keys.playing(snd_titlemusic));
    }
}

TEST(start_menu, the_campaign_gets_nothing_of_the_match_before_it) {
    scene s;
    game_state& state = s.shared();
    // Each value differs from that of a new game, so one that is carried over shows up below. The
    // reference stays in use across the room changes, which means the state is reset in place.
    state.lives = 0, state.score = 4200, state.danoa = 7, state.powerup = form::ice;
    s.enter(rm_aftermatch);
    s.press(keys::down);
    s.press(keys::jump);
    s.step(30);
    EXPECT_TRUE(s.in_room(rm_worldmap));
    EXPECT_EQ(std::tuple(state.lives, state.score, state.danoa, state.powerup), std::tuple(5, 0, 0, form::small));
}

}  // namespace
}  // namespace game
