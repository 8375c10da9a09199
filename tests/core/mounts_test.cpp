/*
 * Checks the dinosaur and the shoe: getting on and off, eating and spitting, pounding and flying,
 * and what becomes of them when the rider is hit, dies, leaves the room or reaches the goal.
 * riding gives a mounted player, and with_full_mouth adds a yellow shoe in the dinosaur's mouth,
 * which later tests recognise by its picture. While he rides, the player himself is invisible and
 * his hands count as riding. expect_on_foot is the common check that nothing of the mount is left
 * on him.
 */
#include "core/carrying/carrying.h"
#include "core/player/powers.h"
#include "core/travel/travellers.h"
#include "core/travel/warp_markers.h"
#include "enemies/kinds.h"
#include "level/kinds.h"
#include "support/scene.h"

#include "names/rooms.h"
#include "names/sounds.h"
#include "names/sprites/core/mount_items.h"
#include "names/sprites/core/runner.h"
#include "names/sprites/level/bricks.h"

namespace game {
namespace {

// The values that the shared ycolor takes; items, mounts and their pictures are matched through
// them.
constexpr int green = 0, red = 1, yellow = 2, blue = 3;
constexpr double start_x = 200;

/// A death brings the player back.
scene riding(kind_id ridden, int colour = green) {
    scene s = on_flat_ground({{.kind = kind::tovan, .x = start_x, .y = standing_y}});
    // The colour is set before the mount is placed. Where the mount is put does not matter, as it
    // goes to its rider.
    s.shared().ycolor = colour;
    s.place(ridden, 0, 0);
    s.step(2);
    return s;
}

// 36 pixels in front of a rider who faces right, which the tongue can reach.
instance& place_in_reach(scene& s, kind_id prey) { return s.place(prey, start_x + 36, ground_y - 16); }
void lick(scene& s) {
    s.press(keys::action);
    // Long enough for the whole lick: the tongue starts within 10 steps and is out for 25.
    s.step(45);
}

scene with_full_mouth(int colour) {
    scene s = riding(kind::dunmo, colour);
    // The shoe is yellow whatever the colour of the dinosaur, so the two can be told apart.
    place_in_reach(s, kind::getshoe).set_sprite(spr_grakkashoe);
    lick(s);
    return s;
}

void expect_on_foot(scene& s) {
    EXPECT_EQ(s.shared().dunmo, mount::none);
    // One sum covers both mounts and the tongue; it is 0 only when all three are gone.
    EXPECT_EQ(s.count(kind::dunmo) + s.count(kind::zevrinshoe) + s.count(kind::tongue), 0);
    EXPECT_TRUE(s.player().visible);
    EXPECT_FALSE(s.player().disablecontrols);
    EXPECT_EQ(s.player().holding, hands::empty);
}

void jump_off(scene& s) {
    // Up has to be down when the jump comes, since a jump alone keeps him mounted.
    s.hold(keys::up);
    s.press(keys::jump);
    s.release(keys::up);
}

// Enters a different room with its own player at 500, so a mount found there has to come from the
// state that is carried over.
void enter_next_room(scene& s) {
    s.enter_stage({.name = "next",
                   .size = {1024, 432},
                   .placements = {{.kind = kind::solid, .y = ground_y, .xscale = 64},
                                  {.kind = kind::levelmanager, .settings = {{"hiper", 40.0}}},
                                  {.kind = kind::tovan, .x = 500, .y = standing_y}}});
    s.step(5);
}

TEST(mounts, are_mounted_from_above_in_the_colour_of_their_item) {
    struct item {
        kind_id kind;
        sprite_id picture;
        mount gives;
        int colour;
    };
    for (const item each : {item{kind::hatch, spr_hatch, mount::dinosaur, green},
                            {kind::hatch, spr_hatch_r, mount::dinosaur, red},
                            {kind::hatch, spr_hatch_y, mount::dinosaur, yellow},
                            {kind::hatch, spr_hatch_b, mount::dinosaur, blue},
                            {kind::getshoe, spr_zevrinshoe, mount::shoe, green},
                            {kind::getshoe, spr_ollemoshoe, mount::shoe, red},
                            {kind::getshoe, spr_grakkashoe, mount::shoe, yellow},
                            {kind::getshoe, spr_siffloshoe, mount::shoe, blue}}) {
        SCOPED_TRACE(each.kind.name() + std::to_string(each.colour));
        scene s = on_flat_ground();
        // Never the colour expected: 0 becomes 3 and 1 becomes 2, and the other way round. The
        // check below can pass only if the item has set it.
        s.shared().ycolor = 3 - each.colour;
        tovan& hero = s.place_player(start_x + 8, standing_y);
        s.place(each.kind, start_x, ground_y - 16).set_sprite(each.picture);
        s.step(60);
        EXPECT_EQ(s.shared().dunmo, mount::none) << "standing in it does not mount it";

        // The jump brings him down on the item from above, which is what mounts it.
        s.press(keys::jump, 10);
        s.step(70);
        EXPECT_EQ(s.shared().dunmo, each.gives);
        EXPECT_EQ(s.shared().ycolor, each.colour);
        EXPECT_FALSE(hero.visible);
        EXPECT_EQ(hero.y, standing_y);
    }
}

TEST(dinosaur, deals_with_each_prey_in_its_own_way) {
    struct meal {
        kind_id prey;
        int colour;
        kind_id kept, spat;
        int pieces;
    };
    // An empty kept means that the prey is swallowed, with the sound of eating. The same walker
    // becomes three pieces of fire in a red mouth, while a shell, a key and a shoe come out as
    // they went in and bricks come out as thrown ones.
    for (const meal each : {meal{kind::trundel, green, {}, kind::trundel, 0},
                            {kind::trundel, red, kind::dunmofire, kind::dunmofire, 3},
                            {kind::shell, red, kind::shell, kind::shell, 1},
                            {kind::getshoe, green, kind::getshoe, kind::getshoe, 1},
                            {kind::key, red, kind::key, kind::key, 1},
                            {kind::bluebrick, red, kind::thrownbrick, kind::thrownbrick, 1},
                            {kind::bombbrick, green, kind::thrownbrick, kind::thrownbrick, 1}}) {
        SCOPED_TRACE(each.prey.name());
        scene s = riding(kind::dunmo, each.colour);
        place_in_reach(s, each.prey);
        lick(s);
        EXPECT_EQ(s.count(each.prey), 0);
        EXPECT_EQ(s.the(kind::dunmo).inmouth(), each.kept);
        EXPECT_EQ(s.heard(snd_eat), !each.kept);

        s.press(keys::action);
        // For swallowed prey this counts the prey itself and expects none to come back out.
        EXPECT_EQ(s.count(each.spat), each.pieces);
        for (const instance& piece : s.player().all(each.spat)) EXPECT_GT(piece.hspeed, 0);
        s.step(30);
        ASSERT_EQ(s.count(kind::dunmo), 1) << "what it spits does not hurt the rider";
        EXPECT_FALSE(s.the(kind::dunmo).inmouth());
    }
}

TEST(dinosaur, hands_a_power_up_to_the_rider_and_catches_one_thing_only) {
    scene s = riding(kind::dunmo);
    place_in_reach(s, kind::fireflower);
    // Both flowers lie in the same spot, so the tongue touches them together and one must be left.
    place_in_reach(s, kind::fireflower);
    lick(s);
    EXPECT_EQ(s.shared().powerup, form::fire);
    EXPECT_EQ(s.count(kind::fireflower), 1);
    EXPECT_FALSE(s.the(kind::dunmo).inmouth());
}

/// How far out from the first piece of the tongue, in the last picture, the next two pieces and the tip lie; none
/// while no tongue is drawn.
std::optional<std::array<int, 3>> tongue_drawn(scene& s, int direct) {
    // The positions are multiplied by direct, so that a tongue to the left measures like one to
    // the right.
    std::vector<int> pieces;
    std::optional<int> tip;
    for (const draw_command& each : s.here().picture().commands) {
        const auto* command = std::get_if<sprite_command>(&each);
        if (!command || sprite_id{command->sprite->name} != spr_tongue) continue;
        EXPECT_EQ(command->how.xscale, direct);
        // Frame 0 is the tip and frame 1 a piece.
        if (command->frame == 0) tip = command->x;
        if (command->frame == 1) pieces.push_back(command->x * direct);
    }
    if (!tip || pieces.size() != 3) return std::nullopt;
    std::ranges::sort(pieces);
    // Sorting puts the piece nearest the mouth first. Facing left with pieces at 180, 172 and 164
    // and the tip at 156, the values are -180, -172 and -164, and the result is 8, 16 and 24.
    return std::array{pieces[1] - pieces[0], pieces[2] - pieces[0], *tip * direct - pieces[0]};
}

TEST(dinosaur, draws_its_tongue_in_pieces_that_go_out_one_after_the_other_and_come_back_alike) {
    struct picture {
        int step;
        std::array<int, 3> out;
    };
    // The steps count from 1. At first everything moves out together, 2 pixels a step; at 8 the
    // second piece stays and the rest go on. The full length holds for steps 12 and 13, then the
    // pieces come back in the same way until all lie on the first.
    constexpr picture pictures[] = {{1, {2, 2, 2}},    {4, {8, 8, 8}},    {6, {8, 12, 12}},
                                    {12, {8, 16, 24}}, {13, {8, 16, 24}}, {14, {6, 14, 22}},
                                    {17, {0, 8, 16}},  {21, {0, 0, 8}},   {25, {0, 0, 0}}};
    for (const int direct : {1, -1}) {
        SCOPED_TRACE(direct);
        scene s = riding(kind::dunmo);
        // One tap is enough to turn him round.
        if (direct < 0) s.press(keys::left);
        s.press(keys::action);
        // The list starts with the very step in which the tongue appears, so its length is the
        // tongue's whole life.
        ASSERT_TRUE(s.step_until([&] { return s.count(kind::tongue) == 1; }, 10));
        std::vector<std::array<int, 3>> seen;
        for (; s.count(kind::tongue) == 1; s.step()) {
            const auto drawn = tongue_drawn(s, direct);
            ASSERT_TRUE(drawn);
            seen.push_back(*drawn);
        }
        ASSERT_EQ(seen.size(), 25);
        for (const picture& each : pictures) EXPECT_EQ(seen[each.step - 1], each.out) << "step " << each.step;
    }
}

TEST(dinosaur, cannot_swallow_a_heavy_enemy) {
    scene s = riding(kind::dunmo);
    auto& prey = *place_in_reach(s, kind::trundel).as<enemy>();
    // Only the armour differs from the walker that is swallowed in the test above.
    prey.hardness = armour::heavy;
    s.press(keys::action);
    s.step(20);
    EXPECT_EQ(s.count(kind::trundel), 1);
}

TEST(dinosaur, knocks_a_snail_into_its_shell_instead_of_swallowing_it) {
    scene s = riding(kind::dunmo);
    place_in_reach(s, kind::turvel);
    s.press(keys::action);
    ASSERT_TRUE(s.step_until([&] { return s.count(kind::turvel) == 0; }, 20));
    // The shell lies in the room; it is not in the mouth.
    EXPECT_EQ(s.count(kind::shell), 1);
}

TEST(mounts, pound_and_fly_by_their_colour) {
    struct trial {
        scene s;
        bool pounds, flies;
    };
    // The mouth holds a yellow shoe in both cases, yet the blue dinosaur flies and does not pound:
    // its own colour decides, and it needs the mouthful to do either. A shoe needs nothing but its
    // colour.
    trial trials[] = {{riding(kind::dunmo, yellow), false, false},  {with_full_mouth(yellow), true, false},
                      {riding(kind::dunmo, blue), false, false},    {with_full_mouth(blue), false, true},
                      {riding(kind::zevrinshoe), false, false},     {riding(kind::zevrinshoe, yellow), true, false},
                      {riding(kind::zevrinshoe, blue), false, true}};
    for (trial& each : trials) {
        SCOPED_TRACE(&each - trials);
        // The jump is held for 90 steps, long enough to rise 150 pixels when flying; y grows
        // downwards.
        each.s.press(keys::jump, 90);
        EXPECT_EQ(each.s.player().y < standing_y - 150, each.flies);
        EXPECT_EQ(each.s.heard(snd_stomp2), each.pounds);
    }
}

TEST(dinosaur, bolts_when_the_rider_is_hit_and_can_be_caught_once_calm) {
    scene s = with_full_mouth(blue);
    s.player().takehit();
    // No step has passed, so the hit itself must clear the mount, the tongue and his hands.
    expect_on_foot(s);
    EXPECT_EQ(s.shared().powerup, form::big);
    EXPECT_EQ(s.the(kind::getshoe).sprite(), spr_grakkashoe);
    // The dropped shoe could be mounted as well, so it is taken away before he falls onto the
    // dinosaur.
    s.the(kind::getshoe).destroy();

    const auto drop_onto_it = [&] {
        // Its position is read anew each time, because it keeps running. He is put 12 pixels above
        // standing height and moving down, so that he meets it from above.
        s.player().move_to(s.the(kind::dunmo_runaway).x, standing_y - 12);
        s.player().vspeed = 1;
        s.step();
    };
    // The first fall comes at step 71 and is too early; the second comes at step 82, just after it
    // calms down at 80.
    s.step(70);
    drop_onto_it();
    EXPECT_EQ(s.shared().dunmo, mount::none);
    s.step(10);
    drop_onto_it();
    EXPECT_EQ(s.shared().dunmo, mount::dinosaur);
    EXPECT_EQ(s.shared().ycolor, blue);
}

TEST(dinosaur, that_has_calmed_down_blinks_until_it_is_next_full) {
    scene s = riding(kind::dunmo);
    s.player().takehit();
    const handle runaway = s.the(kind::dunmo_runaway);
    std::vector<int> faint;
    for (int step = 1; step <= 120; ++step) {
        s.step();
        if (runaway->alpha < 1) faint.push_back(step);
    }
    ASSERT_EQ(faint.size(), 44) << "eleven times 4 steps";
    EXPECT_EQ(faint.front(), 1);
    // Four faint steps and four full ones take turns: 1 to 4, 9 to 12 and so on. The eleventh
    // faint turn is 81 to 84, and it is finished although the calm has come at 80.
    EXPECT_EQ(faint.back(), 84) << "it is calm from step 80, with a faint turn still to come";
}

TEST(mounts, stay_behind_after_a_spin_jump) {
    scene s = with_full_mouth(red);
    jump_off(s);
    expect_on_foot(s);
    EXPECT_TRUE(s.player().stompstyle);
    EXPECT_EQ(s.the(kind::dunmo_abandon).sprite(), spr_dunmo_walk_r);
    // The shoe from its mouth lies free beside the abandoned dinosaur.
    EXPECT_EQ(s.count(kind::getshoe), 1);

    scene by_a_wall = riding(kind::zevrinshoe, yellow);
    by_a_wall.place_area(kind::solid, start_x + 5, ground_y - 64, 16, 64);
    jump_off(by_a_wall);
    expect_on_foot(by_a_wall);
    EXPECT_EQ(by_a_wall.the(kind::getshoe).sprite(), spr_grakkashoe);
    // The shoe is left clear of the wall: its last pixel is at start_x + 4 and the wall begins at
    // start_x + 5.
    EXPECT_EQ(by_a_wall.the(kind::getshoe).right(), start_x + 4);
}

TEST(shoe, is_lost_for_good_by_a_hit) {
    scene s = riding(kind::zevrinshoe);
    EXPECT_TRUE(s.player().stompstyle);
    s.player().takehit();
    s.step();
    expect_on_foot(s);
    // Unlike the dinosaur, which runs away, a shoe leaves nothing to catch.
    EXPECT_EQ(s.count(kind::getshoe), 0);
}

TEST(mounts, come_along_into_the_next_room) {
    scene s = with_full_mouth(yellow);
    enter_next_room(s);
    EXPECT_EQ(s.the(kind::dunmo).x, 500);
    // The picture shows that the mouth is still full, and the spit that follows shows that it is
    // the same shoe.
    EXPECT_EQ(s.the(kind::dunmo).sprite(), spr_dunmo_hold_y);
    s.press(keys::action);
    EXPECT_EQ(s.the(kind::getshoe).sprite(), spr_grakkashoe);

    scene in_a_shoe = riding(kind::zevrinshoe, red);
    enter_next_room(in_a_shoe);
    EXPECT_EQ(in_a_shoe.the(kind::zevrinshoe).sprite(), spr_ollemoshoe);
    EXPECT_EQ(in_a_shoe.player().holding, hands::riding);
}

TEST(mounts, go_through_a_pipe_with_the_rider) {
    for (const kind_id ridden : {kind::dunmo, kind::zevrinshoe}) {
        SCOPED_TRACE(ridden.name());
        scene s = riding(ridden);
        s.place_area(kind::solid, start_x + 6, ground_y - 48, 96, 48);
        // Puts him straight into the pipe, with the solid beside him to go into.
        s.player().become(kind::warptovan);
        s.step(25);
        EXPECT_FALSE(s.the(ridden).visible);
        // The hidden mount keeps up with the figure that travels, so it is in place when he comes
        // out.
        EXPECT_EQ(s.the(ridden).x, s.the(kind::warptovan).x);

        ASSERT_TRUE(s.step_until([&] { return s.count(kind::tovan) == 1; }));
        s.step();
        EXPECT_TRUE(s.the(ridden).visible);
        // The player is back but stays invisible, since he is riding again.
        EXPECT_FALSE(s.player().visible);
        EXPECT_EQ(s.player().holding, hands::riding);
    }
}

TEST(dinosaur, keeps_a_brick_in_its_mouth_by_every_way_out_of_a_room) {
    for (const kind_id way : {kind::door, kind::warptop, {kind::warpnoteblock}}) {
        SCOPED_TRACE(way.name());
        scene s = riding(kind::dunmo);
        place_in_reach(s, kind::greenbrick);
        lick(s);
        if (way == kind::warpnoteblock) {
            // The launch is called directly, so this way needs neither a block nor a marker.
            launch_to_room(s.player(), rm_template);
        } else {
            const bool by_door = way == kind::door;
            by_door ? s.place(way, start_x - 8, ground_y - 16) : s.place(way, start_x - 16, ground_y);
            // The marker lies on the door, or 16 pixels under the top of the pipe, and names the
            // room to go to.
            s.place(kind::warproom, start_x - 8, by_door ? ground_y - 16 : ground_y + 16,
                    {{"myroom", "rm_template"}, {"postchange", 2.0}, {"postx", 100.0}, {"posty", 200.0}});
            s.press(by_door ? keys::up : keys::down);
        }
        ASSERT_TRUE(s.step_until([&] { return s.in_room(rm_template); }));
        // Set only after the change of room, as the manager now belongs to the new one.
        s.manager().hiper = 40;
        ASSERT_TRUE(s.step_until([&] { return s.count(kind::tovan) == 1; }));
        s.step();
        EXPECT_EQ(s.the(kind::dunmo).position(), s.player().position());
        s.press(keys::action);
        // The picture proves that the brick is still the green one.
        EXPECT_EQ(s.the(kind::thrownbrick).sprite(), spr_greenbrick_th);
    }
}

TEST(mounts, leave_the_rider_no_free_hand_as_he_comes_out_of_a_door) {
    for (const kind_id ridden : {kind::dunmo, kind::zevrinshoe}) {
        SCOPED_TRACE(ridden.name());
        scene s = riding(ridden);
        s.place(kind::door, start_x - 8, ground_y - 16);
        // The key lies at the door itself and action is held, so a free hand would pick it up on
        // the way out.
        const handle key = s.place(kind::key, start_x - 8, ground_y - 16).as<holdparent>();
        s.press(keys::up);
        s.hold(keys::action);
        s.step(60);
        EXPECT_FALSE(key->held);
        EXPECT_FALSE(s.player().visible);
    }
}

TEST(mounts, at_the_goal_the_dinosaur_lands_and_walks_on_and_the_shoe_is_lost) {
    scene rides[] = {with_full_mouth(blue), riding(kind::zevrinshoe, blue)};
    for (scene& s : rides) {
        // Read before the goal, where the shoe is lost and the shared mount changes.
        const bool shod = s.shared().dunmo == mount::shoe;
        s.hold(keys::jump);
        // Both are blue and fly, so they meet the pole in the air and have to come down first.
        s.step(50);
        s.place(kind::flagpole, start_x - 8, ground_y - 160);
        s.place(kind::goalmarker, start_x + 80, ground_y - 16);
        s.step(3);
        // On the dinosaur the walking figure itself is invisible; the one who wore the shoe is
        // seen on foot.
        EXPECT_EQ(s.the(kind::goaltovan).visible, shod);
        EXPECT_TRUE(s.heard(snd_lick));
        s.step(200);
        EXPECT_FALSE(s.heard(snd_lick)) << "its wings are still";

        ASSERT_TRUE(s.step_until([&] { return s.in_room(rm_worldmap); }, 1000));
        EXPECT_EQ(s.shared().dunmo, shod ? mount::none : mount::dinosaur);
    }
}

TEST(dinosaur, is_not_seen_again_once_the_goal_walk_has_left_the_room) {
    scene s = riding(kind::dunmo);
    s.place(kind::flagpole, start_x - 8, ground_y - 160);
    s.step(140);
    // With the ground gone, the walk falls out of the room.
    s.manager().destroy_all(kind::solid);
    s.step(80);
    // The figure still exists, but what it draws must be fully transparent.
    EXPECT_EQ(s.the(kind::goaltovan).figure_look().alpha, 0);
}

TEST(mounts, do_not_outlive_the_rider) {
    scene licking = riding(kind::dunmo);
    licking.press(keys::action);
    licking.step(10);
    // Makes sure that he dies with the tongue out; otherwise this case would test nothing of its
    // own.
    ASSERT_EQ(licking.count(kind::tongue), 1);

    scene rides[] = {std::move(licking), with_full_mouth(green), riding(kind::zevrinshoe)};
    for (scene& s : rides) {
        s.player().die();
        s.step(3);
        expect_on_foot(s);
        // The shoe in the mouth goes too; a death does not drop it as a hit does.
        EXPECT_EQ(s.count(kind::getshoe), 0);
    }

    scene dies_last = with_full_mouth(green);
    dies_last.player().die();
    // The room changes with no step after the death, so the mount must not slip through with the
    // state that is carried over.
    enter_next_room(dies_last);
    expect_on_foot(dies_last);
    EXPECT_EQ(dies_last.count(kind::getshoe), 0);
}

}  // namespace
}  // namespace game
