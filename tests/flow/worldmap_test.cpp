/*
 * Plays on the world map: the token is walked from stop to stop, places are entered and left with
 * a chosen result, and the roads, the token and the shared state are checked. To see what a save
 * keeps, a test opens a second campaign on the files of the first, after Jump has confirmed the
 * save menu. Most tests end a level through come_back() instead of playing it. One move covers 32
 * pixels, so positions can be reckoned from the letters.
 */
#include "core/items/item_table.h"
#include "flow/campaign.h"
#include "support/pilot.h"

#include "names/music.h"
#include "names/sounds.h"

namespace game {
namespace {

constexpr point first_stop{32, 176}, quarrow{64, 144}, orvesk{160, 80};

TEST(world_map, a_level_bars_the_road_until_it_is_beaten_and_a_save_keeps_that) {
    campaign s;
    s.walk("L");
    EXPECT_TRUE(s.heard(snd_bump));
    // Up and Right lead from the first stop at (32, 176) to quarrow at (64, 144). The second Right
    // is refused, because the level there is not beaten yet.
    s.walk("URR");
    EXPECT_EQ(s.token().position(), quarrow);
    s.walk("L");
    EXPECT_NE(s.token().position(), quarrow);
    s.walk("R");
    s.enter_place();
    s.enter(rm_template);  // a short level stands in for the real one
    const instance& pole = s.the(kind::flagpole);
    ASSERT_TRUE(pilot{s}.take(kind::flagpole, pole.position()));
    s.await_map();
    s.press(keys::jump);

    // This campaign shares only the files with the first, so the token's place and the open road
    // must come from the save.
    campaign next_day{{.files = s.machine().files.path_of("")}};
    EXPECT_EQ(next_day.token().position(), quarrow);
    next_day.walk("R");
    EXPECT_EQ(next_day.token().position(), (point{96, 144}));
}

TEST(world_map, every_place_can_be_reached_and_is_remembered_across_a_save) {
    struct visit {
        const char* moves;
        room_id room;
        room_result result = room_result::cleared;
    };
    // The order matters. Each row starts where the one before it left the token, and needs the
    // roads which earlier results have opened. That is why rm_pipesatvellan and rm_wildorvesk come
    // twice, first by the secret exit and later cleared.
    const std::vector<visit> tour{
        {"UR", rm_quarrowhills},
        {"RD", rm_mushroomhouse},
        {"R", rm_hammerbattle},
        {"R", rm_switchpalace_yellow},
        {"LLUU", rm_mappipearea},
        {"DD", rm_sledgebattle},
        {"DL", rm_mushroomhouse},
        {"RD", rm_switchpalace_blue},
        {"UUUU", rm_mappipearea},
        {"DRR", rm_pipesatvellan, room_result::secret_exit},
        {"RR", rm_firebattle},
        {"D", rm_switchpalace_green},
        {"ULL", rm_pipesatvellan},
        {"UR", rm_roulette},
        {"LU", rm_wildorvesk, room_result::secret_exit},
        {"LLL", rm_boomerangbattle},
        {"L", rm_switchpalace_red},
        {"RRU", rm_poweruppendrak},
        {"DRR", rm_wildorvesk},
        {"RRD", rm_mushroomhouse},
        {"UU", rm_forttamrivo},
    };
    campaign s;
    for (const visit& each : tour) {
        s.walk(each.moves);
        // Some places are entered as soon as the token arrives. The map is gone then, and a click
        // would land in the new room.
        if (s.in_room(rm_worldmap)) s.enter_place();
        ASSERT_TRUE(s.in_room(each.room)) << each.moves << " led to " << s.here().room().name;
        // Flipping the lowest bit makes him come out at the other end of the pipe, where the moves
        // of the next row begin.
        if (each.room == rm_mappipearea) s.shared().pipetype ^= 1;
        s.come_back(each.result);
        s.press(keys::jump);  // saves, where that is offered
    }

    campaign next_day{{.files = s.machine().files.path_of("")}};
    for (const kind_id gone : {kind_id{kind::lock}, kind::mapmekkar, kind::roulettelevel}) {
        EXPECT_EQ(next_day.count(gone), 0) << gone.name();
    }
    // These stay on the map when beaten and show frame 1, unlike the kinds above, which disappear.
    for (const kind_id ruin : {kind::palace_red, kind::palace_green, kind::levelcastle}) {
        EXPECT_EQ(next_day.the(ruin).frame_index(), 1) << ruin.name();
    }
    EXPECT_EQ(next_day.count(kind::mushhouse), 3);
}

TEST(world_map, a_secret_exit_opens_the_lock_and_leaves_the_level_unbeaten) {
    campaign s;
    s.jump_to(orvesk.x, orvesk.y);
    s.finish_level(room_result::secret_exit);
    // The road ahead stays barred because a secret exit does not count as beating the level, while
    // the way to the left is now open.
    s.walk("R");
    EXPECT_EQ(s.token().position(), orvesk);
    s.walk("L");
    EXPECT_EQ(s.token().x, orvesk.x - 32);
}

TEST(world_map, a_death_walks_the_token_back_and_the_level_is_forgotten) {
    campaign s;
    s.walk("UR");
    s.enter_place();
    game_state& state = s.shared();
    state.died = true, state.dunmo = mount::shoe, state.timer = 80, state.acecoins["1"] = 1;
    // Enters the map directly because come_back() would wait until the token had finished its
    // walk, and the walk is what the next lines look at.
    s.enter(rm_worldmap);
    // This press falls into the walk back and must be ignored: the token still ends on the first
    // stop.
    s.walk("R");
    EXPECT_TRUE(s.playing(snd_spin));
    s.await_map();
    EXPECT_EQ(s.token().position(), first_stop);
    EXPECT_FALSE(s.playing(snd_spin));
    EXPECT_EQ(std::tuple(state.dunmo, state.timer, state.acecoins.size()), std::tuple(mount::none, 0, 0U));
}

TEST(world_map, a_press_on_nothing_changes_nothing_and_the_next_enters_after_41_steps) {
    campaign s;
    s.enter_place();
    EXPECT_TRUE(s.playing(snd_mapmusic));
    s.walk("UR");
    s.click(300, 20);
    // 35 steps, one press and 5 steps make 41, with the map still showing; the next step enters
    // the level. The Left in between must not move the token, as its position at the end proves.
    s.step(35);
    s.press(keys::left);  // he is between two stops when the strip ends
    s.step(5);
    EXPECT_TRUE(s.in_room(rm_worldmap));
    s.step();
    EXPECT_TRUE(s.in_room(rm_quarrowhills));
    s.come_back(room_result::none);
    EXPECT_EQ(s.token().position(), quarrow);
}

TEST(world_map, a_checkpoint_belongs_to_the_level_that_was_left) {
    for (const bool same_level : {true, false}) {
        campaign s;
        s.walk("UR");
        s.enter_place();
        // The checkpoint lies in another room of the level, so entering the same level leads to
        // rm_template and not to rm_quarrowhills. Entering a different level drops it, and the
        // checkpoint becomes no_instance.
        s.shared().checkpoint = 77, s.shared().checkpointroom = rm_template;
        s.come_back(room_result::none);
        s.step();
        if (!same_level) s.jump_to(orvesk.x, orvesk.y);
        s.enter_place();
        EXPECT_TRUE(s.in_room(same_level ? rm_template : rm_wildorvesk));
        EXPECT_EQ(s.shared().checkpoint, same_level ? 77 : no_instance);
    }
}

TEST(world_map, a_high_score_brings_the_card_game_which_waits_until_it_is_played) {
    campaign s;
    s.walk("UR");
    s.shared().score = 100;
    s.finish_level();
    EXPECT_EQ(s.shared().cardscore, 80000);

    campaign next_day{{.files = s.machine().files.path_of("")}};
    // The last move alone starts the card game, with no click. Coming back from it removes the
    // card even with the result none.
    next_day.walk("LD");
    ASSERT_TRUE(next_day.in_room(rm_cardgame));
    next_day.come_back(room_result::none);
    next_day.step(30);
    EXPECT_EQ(next_day.count(kind::mapcard), 0);
}

TEST(inventory, swaps_forms_and_closes_up_when_he_was_small) {
    using slots = decltype(game_state::inventory);
    struct use {
        form before;
        // The first number counts the items after it: {3, 2, 4, 6} holds the three items 2, 4 and
        // 6.
        slots held;
        int reserve;
        std::vector<key_code> presses;
        form after;
        slots left;
        int reserve_left;
    };
    constexpr key_code left = keys::left, right = keys::right;
    // The choice starts on the first item, stops at both ends and has the reserve after the last
    // item. In the first row Right picks item 4, the leaf; he was small, so the gap closes and {2,
    // 2, 6} is left. In the second he was fire, so a 2 takes the leaf's place. In the third Left
    // does nothing and Right reaches the reserve, where the 2 is then put. The star in the last
    // row cannot be used here and stays.
    const std::vector<use> uses{
        {form::small, {3, 2, 4, 6}, 0, {right}, form::leaf, {2, 2, 6}, 0},
        {form::fire, {2, 3, 4}, 0, {right, right}, form::leaf, {2, 3, 2}, 0},
        {form::fire, {1, 3}, 8, {left, right}, form::ice, {1, 3}, 2},
        {form::fire, {2, 3, 4}, 8, {right, right, left}, form::leaf, {2, 3, 2}, 8},
        {form::small, {}, 8, {left}, form::ice, {}, 0},
        {form::fire, {}, 0, {right}, form::fire, {}, 0},
        {form::fire, {1, item::star}, 0, {}, form::fire, {1, item::star}, 0},
    };
    for (const use& each : uses) {
        SCOPED_TRACE(&each - uses.data());
        campaign s;
        game_state& state = s.shared();
        state.powerup = each.before, state.inventory = each.held, state.reserveitem = each.reserve;
        s.press(keys::space);
        for (const key_code key : each.presses) s.press(key);
        s.press(keys::jump);
        EXPECT_EQ(std::tie(state.powerup, state.inventory, state.reserveitem),
                  std::tie(each.after, each.left, each.reserve_left));
        // Using an item closes the inventory and gives the token its keys back; otherwise the
        // inventory stays open.
        EXPECT_EQ(s.token().waiting(), each.after != each.before);
    }
}

}  // namespace
}  // namespace game
