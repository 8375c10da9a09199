/*
 * Plays through the moves that take over the player (spin, statue, slide, rock roll, karate, wall
 * run) and the star, and checks how they start, what they hit and how they end. A test builds a
 * scene on flat ground, picks the form in the shared state, starts the move by keys or by a direct
 * call, and steps the scene until the move's own instance is gone. Such a move may hide the
 * player, hold his controls and protect him, so expect_given_back is the common check afterwards.
 * Positions are pixels with y growing downwards, and durations are counted in steps.
 */
#include "core/moves/wall_run.h"
#include "core/player/powers.h"
#include "core/protocols/enemy.h"
#include "enemies/kinds.h"
#include "level/kinds.h"
#include "support/scene.h"

#include "names/music.h"
#include "names/sounds.h"

namespace game {
namespace {

constexpr double start_x = 200;

/// A death brings the player back.
scene in_form(form shape) {
    // The player is among the placements with which the stage is entered, so a room that starts
    // over can create him again.
    scene s = on_flat_ground({{.kind = kind::tovan, .x = start_x, .y = standing_y}});
    s.shared().powerup = shape;
    s.step(2);
    return s;
}

enemy& place_enemy(scene& s, double ahead, armour hardness = armour::none) {
    enemy& placed = *s.place(kind::trundel, s.player().x + ahead, ground_y - 16).as<enemy>();
    placed.hardness = hardness;
    return placed;
}

void place_wall(scene& s, double x) { s.place_area(kind::solid, x, ground_y - 96, 16, 96); }

// Returns false if the move outlasts most_steps. A move that never began has no instance either,
// so true alone does not show that it took place.
bool runs_out(scene& s, kind_id move, int most_steps = 300) {
    return s.step_until([&] { return s.count(move) == 0; }, most_steps);
}

// Checks what a move borrows from the player. It fails while a star or a grace still protects him,
// so tests with those compare invincible themselves.
void expect_given_back(scene& s) {
    EXPECT_TRUE(s.player().visible);
    EXPECT_FALSE(s.player().disablecontrols);
    EXPECT_EQ(s.player().invincible, protection::none);
    EXPECT_EQ(s.count(kind::blockbumper), 0);
}

void use_action(scene& s) {
    s.press(keys::action);
    s.step();
}

void turn_to_stone(scene& s) {
    s.hold(keys::down);
    s.hold(keys::action);
    s.step(2);
}

// Sets the speed directly, which spares a run-up and starts the slide at a known place.
void dive_forward(scene& s) {
    s.player().hspeed = 3;
    s.hold(keys::down);
    s.step();
}

TEST(special_moves, give_the_player_back_when_his_form_changes_or_he_dies) {
    struct move {
        kind_id kind;
        form needs;
        void (*start)(scene&);
    };
    // The start function varies with the form: a press of action, down together with action, or
    // down while moving.
    for (const move each : {move{kind::spinner, form::leaf, use_action},
                            {kind::statue, form::fesker, turn_to_stone},
                            {kind::slider, form::blueshell, dive_forward},
                            {kind::slider, form::penguin, dive_forward},
                            {kind::rockroller, form::rock, use_action},
                            {kind::karateattack, form::karate, use_action}}) {
        for (const bool dies : {false, true}) {
            SCOPED_TRACE(std::string{each.kind.name()} + (dies ? " dies" : " changes form"));
            scene s = in_form(each.needs);
            each.start(s);
            s.step(5);
            ASSERT_EQ(s.count(each.kind), 1);

            // The form changes in both rounds. In the second the death follows before the next
            // step, so the move has to cope with both at once.
            s.shared().powerup = form::big;
            if (dies) s.player().die();
            s.step(2);
            EXPECT_EQ(s.count(each.kind), 0);
            expect_given_back(s);
        }
    }
}

TEST(star_power, kills_on_touch_and_ends_in_grace) {
    scene s = in_form(form::big);
    s.place(kind::star, start_x - 8, standing_y + 8);
    s.step(3);
    // A handle can still be asked whether its enemy exists after the enemy has been destroyed,
    // which a plain reference could not.
    const handle<enemy> heavy = place_enemy(s, 0, armour::heavy), immune = place_enemy(s, 0, armour::immune);
    s.step(990);
    EXPECT_FALSE(heavy.exists());
    EXPECT_TRUE(immune.exists());
    EXPECT_EQ(s.player().invincible, protection::star);

    ASSERT_TRUE(runs_out(s, kind::invincibility, 10));
    EXPECT_FALSE(s.playing(snd_dazzik));
    EXPECT_FALSE(s.player().isflashing);
    EXPECT_EQ(s.player().invincible, protection::grace);
    s.step(121);
    EXPECT_EQ(s.player().invincible, protection::none);
}

TEST(star_power, comes_along_into_the_next_room_unless_it_is_nearly_over) {
    // One step passes before the count, so 200 steps left give 199. A star with 10 left is
    // extended and lasts 30 more, and one with 6 left is dropped, so the limit lies between 6 and
    // 10.
    for (const auto& [left, lasts] : {std::pair{200, 199}, {10, 30}, {6, 0}}) {
        SCOPED_TRACE(left);
        scene s = in_form(form::big);
        s.place(kind::invincibility, 0, 0).set_steps_left(left);
        s.here().restart_room();
        s.step();
        int steps = 0;
        for (; s.count(kind::invincibility) > 0; ++steps) s.step();
        EXPECT_EQ(steps, lasts);
    }
}

TEST(star_power, still_protects_in_the_step_in_which_a_move_ends) {
    scene s = in_form(form::fesker);
    s.place(kind::invincibility, 0, 0);
    turn_to_stone(s);
    s.release(keys::down);
    ASSERT_TRUE(runs_out(s, kind::statue));
    // The statue and the star share this one field. The statue's end must not leave it at none,
    // not even for the single step before the star would set it again.
    EXPECT_EQ(s.player().invincible, protection::star);
}

TEST(tail_spin, knocks_what_comes_near_late_in_the_turn) {
    scene s = in_form(form::leaf);
    use_action(s);
    s.step(8);
    // The enemy appears when nine steps of the turn are over, so a hit that is tested only at the
    // start would miss it.
    place_enemy(s, 6);
    ASSERT_TRUE(runs_out(s, kind::spinner, 20));
    EXPECT_EQ(s.count(kind::trundel), 0);
    expect_given_back(s);
}

TEST(statue, cannot_be_hurt_for_two_seconds) {
    scene s = in_form(form::fesker);
    turn_to_stone(s);
    // With the two steps of turn_to_stone this makes 121. The hit must still fail here, and one
    // step later the statue is over although both keys are held.
    s.step(119);
    s.player().takehit();
    EXPECT_EQ(s.shared().powerup, form::fesker);
    s.step();
    expect_given_back(s);
}

TEST(slide, gathers_speed_down_a_slope_and_stops_on_the_flat) {
    scene s = in_form(form::big);
    // Four cells fall 16 pixels each: the first is at x 192 and 64 above the floor, the last at x
    // 240 and 16 above it, so the flat begins at x 256.
    for (int cell = 0; cell < 4; ++cell) s.place(kind::slope_down, 192 + 16 * cell, ground_y - 64 + 16 * cell);
    s.player().y = standing_y - 70;
    s.step(30);
    s.hold(keys::down);
    s.step();
    ASSERT_EQ(s.count(kind::slider), 1);
    place_enemy(s, 80);

    ASSERT_TRUE(runs_out(s, kind::slider));
    EXPECT_GT(s.player().x, 280);
    EXPECT_EQ(s.player().y, standing_y);
    EXPECT_EQ(s.count(kind::trundel), 0);
    expect_given_back(s);
}

TEST(slide, bounces_off_a_wall_only_in_a_shell) {
    for (const form shape : {form::blueshell, form::penguin}) {
        scene s = in_form(shape);
        place_wall(s, start_x + 60);
        dive_forward(s);
        s.step(40);
        // The comparison gives 1 for the shell, whose slide goes on backwards, and 0 for the
        // penguin, whose slide has ended at the wall.
        EXPECT_EQ(s.count(kind::slider), shape == form::blueshell);
        EXPECT_EQ(s.player().hspeed < 0, shape == form::blueshell);
        EXPECT_LT(s.player().right(), start_x + 60);
    }
}

TEST(slide, in_a_shell_bumps_the_block_that_it_bounces_off) {
    for (const int side : {-1, 1}) {
        // Six neighbouring gaps shift the contact by a pixel at a time, so the bump may not depend
        // on where a fast step happens to end.
        for (int gap = 16; gap < 22; ++gap) {
            SCOPED_TRACE(side * gap);
            scene s = in_form(form::blueshell);
            s.hold(keys::action);
            s.hold(side < 0 ? keys::left : keys::right);
            s.step(60);
            // The gap runs from the player's x to the near edge of a block 16 wide. At x 300 and
            // gap 16 the block goes to 316 on the right, or to 268 on the left, where it ends at
            // 284.
            s.place(kind::block, pixel(s.player().x) - 8 + side * (8 + gap), ground_y - 16);
            s.press(keys::down, 15);
            EXPECT_EQ(s.shared().coins, 1);
        }
    }
}

TEST(rock_roll, flattens_enemies_until_a_wall_breaks_it) {
    scene s = in_form(form::rock);
    place_wall(s, start_x + 200);
    place_enemy(s, 120, armour::heavy);
    use_action(s);
    ASSERT_TRUE(runs_out(s, kind::rockroller));
    s.step();
    // The wall begins at start_x + 200, so 199 is flush with it, without overlap.
    EXPECT_EQ(s.player().right(), start_x + 199);
    EXPECT_EQ(s.count(kind::trundel), 0);
    EXPECT_EQ(s.count(kind::shard), 4);
    EXPECT_TRUE(s.heard(snd_break));
    expect_given_back(s);

    use_action(s);
    EXPECT_EQ(s.count(kind::rockroller), 0) << "no room beside the wall";
    // A roller that started and broke within the same step would also leave a count of 0. The
    // missing sound rules that out.
    EXPECT_FALSE(s.heard(snd_break));
}

TEST(karate, follows_a_punch_with_a_kick) {
    scene s = in_form(form::karate);
    place_enemy(s, 40);
    use_action(s);
    s.step(10);
    // Eleven steps after the press the picture tells the two blows apart: 2 in the punch, 4 in the
    // kick below.
    EXPECT_EQ(s.the(kind::karateattack).frame_index(), 2);
    ASSERT_TRUE(s.step_until([&] { return s.player().hspeed == 0; }));
    EXPECT_EQ(s.count(kind::trundel), 0);

    s.hold(keys::left);
    use_action(s);
    s.step(10);
    EXPECT_EQ(s.the(kind::karateattack).frame_index(), 4);
    EXPECT_LT(s.player().hspeed, 0);
    ASSERT_TRUE(runs_out(s, kind::karateattack));
    expect_given_back(s);
}

TEST(karate, dashes_level_through_the_air_and_further_with_the_arrow_held) {
    for (const bool pressing : {false, true}) {
        scene s = in_form(form::karate);
        s.press(keys::jump, 15);
        // The arrow goes down only after the jump, so both rounds rise alike and differ in the
        // dash alone.
        if (pressing) s.hold(keys::right);
        use_action(s);
        const double height = s.player().y;
        s.step(8);
        EXPECT_EQ(s.player().y, height);
        s.step(12);
        // After 20 steps the short dash has ended and he has left the height, while the longer one
        // still holds him level.
        EXPECT_EQ(s.player().y == height, pressing);
        ASSERT_TRUE(runs_out(s, kind::karateattack));
        expect_given_back(s);
    }
}

TEST(karate, ends_between_two_close_walls) {
    scene s = in_form(form::karate);
    // The walls cover x 176 to 192 and 208 to 224, which leaves 16 pixels around him. The attack
    // must end although he has no room to dash.
    place_wall(s, start_x - 24);
    place_wall(s, start_x + 8);
    use_action(s);
    ASSERT_TRUE(runs_out(s, kind::karateattack, 60));
    expect_given_back(s);
}

/// A closed hall from x 128 to 335 and y 160 down to the floor, with the runner at the foot of the wall on that side.
scene running_up_a_hall(int direct) {
    scene s = in_form(form::big);
    s.place_area(kind::solid, 112, 144, 240, 16);
    for (const double x : {112, 336}) s.place_area(kind::solid, x, 160, 16, 160);
    // The run begins 16 pixels from the wall's inner face. The angle 90 leads up the wall for both
    // directions, and 270, used for the hanging block, leads down.
    start_wall_run(s.player(), direct > 0 ? 320 : 144, ground_y - 48, direct, 90);
    return s;
}

TEST(wall_run, goes_round_a_hall_and_comes_out_running) {
    for (const int direct : {1, -1}) {
        SCOPED_TRACE(direct);
        scene s = running_up_a_hall(direct);
        s.place(kind::walltriangle_ir, 320, 160);
        s.place(kind::walltriangle_il, 128, 160);
        // The upper corners both have a triangle, but at the floor only the wall that he comes
        // down has one, to lead him out onto the ground.
        s.place(direct > 0 ? kind::walltriangle_l : kind::walltriangle_r, direct > 0 ? 128 : 320, ground_y - 16);
        s.hold(keys::action);
        s.hold(direct > 0 ? keys::right : keys::left);

        ASSERT_TRUE(runs_out(s, kind::wallrunner));
        EXPECT_EQ(s.player().x, direct > 0 ? 144 : 320);
        EXPECT_GT(s.player().y, ground_y - 56);
        EXPECT_EQ(s.player().hspeed, 3 * direct);
        expect_given_back(s);
    }
}

TEST(wall_run, goes_round_the_underside_of_a_hanging_block) {
    for (const int direct : {1, -1}) {
        SCOPED_TRACE(direct);
        scene s = in_form(form::big);
        s.place_area(kind::solid, 160, 64, 96, 128);
        // This narrower slab leaves a 16 pixel notch at both lower corners, which the two
        // triangles fill, so the way round the underside has no square corner.
        s.place_area(kind::solid, 176, 192, 64, 16);
        s.place(kind::walltriangle_ir, 160, 192);
        s.place(kind::walltriangle_il, 240, 192);
        start_wall_run(s.player(), direct > 0 ? 272 : 144, 96, direct, 270);
        s.hold(keys::action);
        s.hold(direct > 0 ? keys::right : keys::left);

        ASSERT_TRUE(runs_out(s, kind::wallrunner));
        EXPECT_NEAR(s.player().x, direct > 0 ? 144 : 272, 4);
        EXPECT_LT(s.player().y, 64);
    }
}

TEST(wall_run, is_left_by_a_jump_or_by_slowing_down) {
    for (const int direct : {1, -1}) {
        scene leaps = running_up_a_hall(direct);
        leaps.step(3);
        leaps.press(keys::jump);
        // With direct at 1 the wall is on his right, so the jump throws him left at -3.
        EXPECT_EQ(leaps.player().hspeed, -3 * direct);
        EXPECT_LT(leaps.player().vspeed, 0);
        expect_given_back(leaps);

        scene tires = running_up_a_hall(direct);
        // No key is held, so the run loses speed. It still hides him after 25 steps and must be
        // over by the 30th.
        tires.step(25);
        EXPECT_FALSE(tires.player().visible);
        tires.step(5);
        expect_given_back(tires);
    }
}

}  // namespace
}  // namespace game
