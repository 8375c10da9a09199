/*
 * Plays the rooms that are entered from the world map and checks what they pay. A pilot walks and
 * presses keys in the scene it wraps, or a fixed series of presses drives the room, until the map
 * is back. The winnings are then read from the shared state, which outlives the room.
 */
#include "flow/campaign.h"
#include "support/pilot.h"

#include "names/music.h"
#include "names/sounds.h"

namespace game {
namespace {

bool back_on_map(scene& s, pilot& hands) {
    return hands.wait_until([&] { return s.in_room(rm_worldmap); });
}

TEST(mushroom_house, shows_a_chest_for_each_prize_and_lets_one_be_opened) {
    for (auto [house, chests, prize] : {std::tuple{point{96, 176}, 1, 5}, {{304, 144}, 3, 6}}) {
        campaign s;
        s.jump_to(house.x, house.y);
        s.enter_place();
        EXPECT_EQ(s.count(kind::chest), chests);
        s.step(35);
        EXPECT_EQ(s.count(kind::messagebox), 1);
        pilot hands{s};
        // Both spots are tried whatever the first press opened; in the house with three chests the
        // second press must not add another prize.
        for (const double chest_x : {184, 216}) {
            ASSERT_TRUE(hands.go_to(chest_x, 176)) << hands.whereabouts();
            hands.press(keys::action);
        }
        ASSERT_TRUE(hands.wait_until([&] { return s.count(kind::inventoryprev) == 1; }));
        ASSERT_TRUE(back_on_map(s, hands));
        EXPECT_EQ(std::pair(s.shared().inventory[0], s.shared().inventory[1]), std::pair(1, prize));
    }
}

TEST(roulette, pays_a_life_only_for_a_whole_picture) {
    // A running reel shows what the one above it does three turns later.
    for (auto [between_presses, lives] : {std::pair{30, 6}, {20, 5}}) {
        scene s;
        s.enter(rm_roulette);
        s.step(14);
        for (int reel = 0; reel < 3; ++reel) {
            s.press(keys::jump);
            // The press takes a step itself, so waiting one less sets the presses exactly 30 or 20
            // steps apart. Thirty fits the three turns and completes a picture, worth a sixth
            // life; twenty does not.
            s.step(between_presses - 1);
        }
        EXPECT_TRUE(s.heard(snd_correct));
        s.press(keys::jump);
        EXPECT_TRUE(s.heard(snd_correct)) << "the press after the last reel";
        s.press(keys::jump);
        EXPECT_FALSE(s.heard(snd_correct)) << "a second press after the last reel";
        ASSERT_TRUE(s.step_until([&] { return s.in_room(rm_worldmap); }, 60));
        EXPECT_EQ(std::pair(s.shared().lives, s.shared().clear), std::pair(lives, room_result::cleared));
        EXPECT_FALSE(s.playing(snd_bonusmusic));
    }
}

/// Cards are numbered row by row.
void turn_cards(scene& s, std::initializer_list<int> cards) {
    for (const int card : cards) {
        // Five presses each way bring the cursor to the top left from any card, provided that it
        // stops at the edges. With six cards to a row, card 14 is then 14 % 6 = 2 to the right and
        // 14 / 6 = 2 down.
        for (int times = 0; times < 5; ++times) s.press(keys::left), s.press(keys::up);
        for (int times = 0; times < card % 6; ++times) s.press(keys::right);
        for (int times = 0; times < card / 6; ++times) s.press(keys::down);
        s.press(keys::jump);
        s.step(95);
    }
}

TEST(card_game, keeps_its_pairs_between_visits_until_all_are_found) {
    scene s;
    s.enter(rm_cardgame);
    // Turning card 1 a second time has no effect, so 7 completes its pair. Cards 0 and 2 do not
    // match; that first miss leaves him in the room, and the same miss again ends the visit.
    turn_cards(s, {1, 1, 7, 0, 2});
    EXPECT_EQ(s.shared().lives, 6);
    EXPECT_TRUE(s.in_room(rm_cardgame));
    turn_cards(s, {0, 2});
    EXPECT_TRUE(s.in_room(rm_worldmap));
    // Found cards are kept under 200 plus their number: 1 as "201" and 7 as "207".
    EXPECT_EQ(s.shared().cardgame, (value_map{{"COUNT", 2.0}, {"201", 1.0}, {"207", 1.0}}));

    s.enter(rm_cardgame);
    // Card 7 is already found and is passed over; the other sixteen follow as eight pairs,
    // beginning with 0 and 3. Finding the last pair empties the record.
    turn_cards(s, {7, 0, 3, 8, 14, 2, 5, 10, 15, 4, 11, 6, 12, 13, 16, 9, 17});
    EXPECT_TRUE(s.in_room(rm_worldmap));
    EXPECT_EQ(std::pair(s.shared().cardgame.size(), s.shared().lives), std::pair(std::size_t{0}, 6));
}

TEST(switch_palace, a_landing_on_the_switch_sets_its_colour_alone) {
    for (auto [room, flag] : {std::pair{rm_switchpalace_red, &game_state::palacered},
                              {rm_switchpalace_blue, &game_state::palaceblue},
                              {rm_switchpalace_yellow, &game_state::palaceyellow},
                              {rm_switchpalace_green, &game_state::palacegreen}}) {
        campaign s;
        const game_state& state = s.shared();
        s.enter(room);
        SCOPED_TRACE(s.here().room().name);
        const box plunger = s.the(kind::palaceswitch).bounds();
        pilot hands{s};
        ASSERT_TRUE(hands.go_to(plunger.left - 16, plunger.bottom + 1)) << hands.whereabouts();
        // Walking into the side of the switch leaves the flag unset; it takes the jump that
        // follows, which comes down on top.
        hands.press(keys::right, 30);
        EXPECT_FALSE(state.*flag);
        s.hold(keys::right);
        hands.press(keys::jump, 10);
        s.release(keys::right);
        ASSERT_TRUE(back_on_map(s, hands)) << hands.whereabouts();
        EXPECT_TRUE(state.*flag);
        EXPECT_EQ(state.palacered + state.palaceblue + state.palaceyellow + state.palacegreen, 1);
        EXPECT_EQ(state.clear, room_result::cleared);
    }
}

TEST(brother_battle, the_prize_comes_when_the_brothers_are_beaten) {
    for (auto [brother, item, lives] :
         {std::tuple{point{128, 176}, 10, 5}, {{224, 144}, 0, 6}, {{64, 80}, 16, 5}, {{336, 112}, 11, 5}}) {
        campaign s;
        s.jump_to(brother.x, brother.y);
        SCOPED_TRACE(s.here().room().name);
        pilot hands{s};
        hands.step(200);
        instance& prize = s.the(kind::hammerprize);
        EXPECT_FALSE(prize.visible);
        s.manager().destroy_all(kind::deactenemyparent);
        ASSERT_TRUE(hands.reach(prize.bounds())) << hands.whereabouts();
        ASSERT_TRUE(back_on_map(s, hands));
        s.await_map();
        // Item 0 goes with a sixth life, as that prize is not put into the inventory. Three
        // brothers are left on the map of the four listed above.
        EXPECT_EQ(std::tuple(s.shared().inventory[1], s.shared().lives, s.count(kind::mapmekkar)),
                  std::tuple(item, lives, 3));
    }
}

TEST(pipe_area, lets_the_token_out_at_the_end_that_he_leaves_by) {
    constexpr std::array on_map{point{96, 112}, point{336, 48}};
    constexpr std::array mouth_x{48, 592};
    // Indices 0 and 1 name the same two ends in both arrays. The pair {0, 0} leaves where he came
    // in, which shows that the token follows the exit taken and is not simply moved across.
    for (auto [in, out] : {std::pair{0, 1}, {1, 0}, {0, 0}}) {
        campaign s;
        s.jump_to(on_map[in].x, on_map[in].y);
        s.enter_place();
        pilot hands{s};
        ASSERT_TRUE(hands.wait_for_player());
        EXPECT_EQ(s.player().x, mouth_x[in]);
        ASSERT_TRUE(hands.go_to(mouth_x[out], 144)) << hands.whereabouts();
        hands.press(keys::down, 5);
        s.await_map();
        EXPECT_EQ(s.token().position(), on_map[out]);
    }
}

}  // namespace
}  // namespace game
