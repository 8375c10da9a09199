/*
 * Drops, walks and jumps a player onto springs, note blocks and a propeller block on flat ground
 * and checks the speeds, sounds, items and positions that follow. Each test builds a scene of its
 * own, places things by pixel, drives the keys and lets steps pass, so the tests share only the
 * two constants below. The number of steps matters: checks read the state right after a given
 * step, or poll with step_until, which gives up at a limit.
 */
#include "level/kinds.h"
#include "support/scene.h"

#include "names/sounds.h"

namespace game {
namespace {

// y grows downwards, so subtracting lifts a thing. A 16 pixel block at overhead has 48 free pixels
// beneath it, enough for the player to stand there and jump against it.
constexpr int on_floor = ground_y - 16, overhead = ground_y - 64;
const std::vector<setting> to_the_map{{"myroom", std::string{"rm_worldmap"}}};

TEST(springs, throw_the_landing_player_by_their_kind_and_the_jump_key) {
    struct bounce {
        kind_id kind;
        bool key;
        double speed;
        sound_id sound;
    };
    // Only the first row names bounce, because the list's element type is deduced from it; the
    // other rows are converted to that type.
    for (const auto& [kind, key, speed, sound] : {bounce{kind::spring, false, -5.2, snd_spring},
                                                  {kind::spring_timed, true, -5.2, snd_spring},
                                                  {kind::spring_super, false, -5.2, snd_spring},
                                                  {kind::spring_super, true, -6.7, snd_superspring},
                                                  {kind::noteblock, false, -5.2, snd_bump},
                                                  {kind::noteblock, true, -5.2, snd_spring},
                                                  {kind::noteblock_yellow, false, -5.2, snd_bump},
                                                  {kind::noteblock_yellow, true, -6.7, snd_superspring},
                                                  {kind::noteblock_warp, false, -5.2, snd_bump},
                                                  {kind::bouncer, false, -5.2, snd_spring}}) {
        // Four starting heights, one pixel apart, shift the point at which a falling step first
        // meets the block, so the throw may not depend on how deep he sinks in.
        for (int height = 60; height < 64; ++height) {
            SCOPED_TRACE(testing::Message() << kind.name() << ", key " << key << ", from " << height);
            scene s = on_flat_ground();
            if (key) s.hold(keys::jump);
            // The key has already been down for a step when the player appears, so he lands with
            // it held rather than freshly pressed.
            s.step();
            s.place(kind, 192, on_floor);
            tovan& hero = s.place_player(200, standing_y - height);
            // Negative vspeed is upwards. Polling stops at the first step in which he rises,
            // before gravity can wear the throw down.
            ASSERT_TRUE(s.step_until([&] { return hero.vspeed < 0; }, 60));
            EXPECT_NEAR(hero.vspeed, speed, 0.35);  // a drum's throw has had one step of gravity
            EXPECT_TRUE(s.heard(sound));
            EXPECT_EQ(s.heard(snd_spring), false);
        }
    }
}

TEST(note_block, gives_its_item_once_on_the_side_away_from_the_player) {
    for (const bool from_above : {true, false}) {
        scene s = on_flat_ground();
        s.place(kind::noteblock, 192, overhead, {{"sprout", 2.0}});
        // From above he falls 60 pixels onto the block; from below he first settles on the ground
        // and then jumps.
        s.place_player(200, from_above ? overhead - 60 : standing_y);
        s.step(2);
        if (!from_above) s.press(keys::jump, 10);
        ASSERT_TRUE(s.step_until([&] { return s.count(kind::fireflower) > 0; }));
        // A larger y is lower, so a block struck from above must let its item out beneath itself,
        // and one struck from below on top.
        EXPECT_EQ(s.the(kind::fireflower).y > overhead, from_above);
        s.step(60);
        EXPECT_EQ(s.count(kind::powerupsprout), 0);
    }
}

TEST(note_block, hidden_warp_is_found_from_below_and_leads_to_its_room) {
    scene s = on_flat_ground();
    s.place(kind::warpnoteblock_hidden, 192, overhead, to_the_map);
    tovan& hero = s.place_player(200, overhead - 60);
    // Falling past the block from above must not reveal it; only the jump from the ground
    // afterwards does.
    s.step(60);
    ASSERT_EQ(s.count(kind::noteblock_warp), 0);
    s.hold(keys::jump);
    s.step(60);
    ASSERT_EQ(s.count(kind::noteblock_warp), 1);
    // The jump key is still held here, so he comes down on the revealed block with the key
    // pressed.
    hero.y = overhead - 60;
    EXPECT_TRUE(s.step_until([&] { return s.in_room(room_id{"rm_worldmap"}); }));
}

TEST(timed_spring, goes_home_500_steps_after_it_is_first_held) {
    for (const bool kept : {true, false}) {
        SCOPED_TRACE(kept ? "kept in hand" : "put down");
        scene s = on_flat_ground();
        const handle<> first = s.place(kind::spring_timed, 192, on_floor);
        s.place_player(200, standing_y);
        // 600 steps are more than the spring's 500, so this wait shows that the time does not run
        // before the spring is first held.
        s.step(600);
        s.hold(keys::action);
        s.press(keys::right, 40);
        if (!kept) s.release(keys::action);
        // The 40 steps of walking and these 455 make 495, when the first spring must still exist.
        // The poll below allows 10 more, which brackets the 500.
        s.step(455);
        ASSERT_TRUE(first);
        ASSERT_TRUE(s.step_until([&] { return !first; }, 10));
        EXPECT_EQ(s.player().holding, hands::empty);
        // The handle to the first spring has gone false by now, so this is a new spring at the old
        // place.
        EXPECT_EQ(s.the(kind::spring_timed).position(), (point{192, on_floor}));
        EXPECT_EQ(s.count(kind::smoke), 1);
    }
}

TEST(timed_spring, lost_down_a_pit_is_back_at_once) {
    scene s = on_flat_ground();
    instance& spring = s.place(kind::spring_timed, 192, on_floor);
    const handle<> first = spring;
    // Eight pixels below the lower edge of the room.
    spring.move_to(400, s.here().room().size.height + 8);
    s.step();
    EXPECT_FALSE(first);
    EXPECT_EQ(s.the(kind::spring_timed).position(), (point{192, on_floor}));
}

TEST(propeller_block, about_doubles_a_jump_but_only_in_the_hands) {
    // The block is there in both runs, so only the action key differs. The result is the rise in
    // pixels up to the first falling step. EXPECT_TRUE is used because a failing ASSERT_TRUE
    // returns without a value, which a lambda with a result cannot do.
    const auto jump_height = [](bool held) {
        scene s = on_flat_ground();
        s.place(kind::propellerblock, 192, on_floor);
        tovan& hero = s.place_player(200, standing_y);
        if (held) s.hold(keys::action);
        s.step(5);
        s.hold(keys::jump);
        EXPECT_TRUE(s.step_until([&] { return hero.vspeed > 0; }));
        return standing_y - hero.y;
    };
    EXPECT_NEAR(jump_height(true) / jump_height(false), 2, 0.1);
}

}  // namespace
}  // namespace game
