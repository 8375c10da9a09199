/*
 * Plays short scenes through key presses and checks what the player's hands hold: a pull that ends
 * in a throw, a pull broken off, holding and kicking, and going into another room. on_a_tuft gives
 * the two pull tests their start. Several step counts bracket a timing from both sides, so a
 * change to the pull's length shows up here.
 */
#include "core/carrying/carrying.h"

#include "support/scene.h"

#include "names/sounds.h"

namespace game {
namespace {

constexpr kind_id tuft = kind::pullparent, walker{"trundel"};

scene on_a_tuft() {
    // The player is one of the room's placements here, so a room that restarts after his death
    // makes him anew.
    scene s = on_flat_ground({{.kind = kind::tovan, .x = 100, .y = standing_y}});
    s.place(tuft, 92, ground_y - 16);
    s.step(4);
    return s;
}

TEST(carrying, pulls_carries_and_throws_onto_an_enemy) {
    scene s = on_a_tuft();
    s.press(keys::action);
    // After 19 steps he is still hidden by the pull; after 21 he is back with his load.
    s.step(19);
    EXPECT_FALSE(s.player().visible);
    s.step(2);
    EXPECT_TRUE(s.player().visible);
    EXPECT_EQ(s.player().holding, hands::carrying);
    EXPECT_EQ(s.count(tuft), 0);

    const handle victim = s.place(walker, 124, ground_y - 16);
    s.press(keys::action);
    EXPECT_TRUE(s.heard(snd_throw));
    // The handle turns false once the walker is gone.
    ASSERT_TRUE(s.step_until([&] { return !victim; }, 30));
    EXPECT_EQ(s.shared().score, 100);
    EXPECT_EQ(s.player().holding, hands::empty);
    EXPECT_TRUE(s.step_until([&] { return s.count(kind::carryparent) == 0; }));
}

TEST(carrying, a_pull_that_is_cut_short_gives_the_player_back) {
    for (const bool dies : {false, true}) {
        scene s = on_a_tuft();
        s.press(keys::action, 5);
        ASSERT_EQ(s.count(kind::puller), 1);
        // Both arms of the conditional must be void, hence the cast.
        dies ? s.player().die() : void(s.player().x += 40);
        s.step(30);
        EXPECT_TRUE(s.player().visible);
        EXPECT_FALSE(s.player().disablecontrols);
        EXPECT_EQ(s.player().holding, hands::empty);
    }
}

TEST(carrying, holds_while_the_key_is_down_and_kicks_once_he_has_his_controls) {
    scene s = on_flat_ground();
    s.place_player(100, standing_y);
    const handle thing = s.place(kind_of<holdparent>{kind::spring}, 130, ground_y - 16);
    s.hold(keys::action);
    s.press(keys::right, 40);
    EXPECT_EQ(s.player().holding, hands::holding);
    EXPECT_EQ(thing->x, s.player().x + 2);

    s.step(60);
    // The key comes up while he has no controls, so the kick has to wait until they return.
    s.player().disablecontrols = true;
    s.release(keys::action);
    s.step(5);
    EXPECT_TRUE(thing->held);
    s.player().disablecontrols = false;
    s.step(40);
    EXPECT_EQ(s.player().holding, hands::empty);
    EXPECT_GT(thing->x, s.player().x + 10);
    EXPECT_EQ(thing->hspeed, 0);
}

TEST(carrying, comes_along_into_the_next_room_but_not_through_a_death) {
    for (const auto& [thing, grip] :
         {std::pair{kind::vegetable_small, hands::carrying}, {kind::spring, hands::holding}}) {
        scene s = on_flat_ground({{.kind = kind::tovan, .x = 100, .y = standing_y}});
        // The key stays down through the restart and the death, so letting go cannot be what
        // empties his hands.
        s.hold(keys::action);
        s.step(4);
        s.place(thing, 92, ground_y - 16);
        s.step(2);
        s.here().restart_room();
        s.step(3);
        EXPECT_EQ(s.player().holding, grip);
        EXPECT_NEAR(s.the(thing).bounds().centre_x(), s.player().x, 12);

        s.player().die();
        s.step(3);
        EXPECT_EQ(s.count(thing), 0);
        EXPECT_EQ(s.player().holding, hands::empty);
    }
}

}  // namespace
}  // namespace game
