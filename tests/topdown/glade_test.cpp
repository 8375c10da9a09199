/*
 * Plays the top-down game by its keys and checks the hero, her foes, her inventory and the way
 * out. Most tests start from in_a_field and add what they need at chosen distances; the last one
 * enters rm_glade itself. Many expected positions are exact, so a change of speed, reach or throw
 * shows up here as a different number.
 */
#include "support/scene.h"
#include "topdown/jugador.h"

#include "names/rooms.h"

namespace game {
namespace {

/// An empty field with the hero at (400, 300), facing right.
scene in_a_field() {
    scene s;
    s.enter_stage({.size = {1600, 1200},
                   .view = {800, 600},
                   .placements = {{.kind = kind::inicio}, {.kind = kind::jugador, .x = 400, .y = 300}}});
    // This has to follow enter_stage, which creates the hero. The imp test swings the sword
    // without ever turning her.
    s.the(kind::jugador).direccion = facing::right;
    return s;
}

// The second step runs with the key up, so that tapping the same key twice makes two separate
// presses.
void tap(scene& s, key_code code) {
    s.press(code);
    s.step();
}

TEST(jugador, walks_up_to_a_bush_cuts_it_and_walks_on) {
    scene s = in_a_field();
    const jugador& hero = s.the(kind::jugador);
    s.place(kind::arbusto, 480, 284);
    s.hold(keys::right);
    s.step(20);
    EXPECT_EQ(hero.x, 463);

    s.press(sword_key, 4);
    EXPECT_EQ(hero.x, 463);
    EXPECT_EQ(s.count(kind::tronco_arbusto), 1);
    s.press(keys::down, 10);
    // The right key is still held, so ten steps with down as well carry her 7 pixels a step both
    // ways: 463 + 70 = 533 and 300 + 70 = 370.
    EXPECT_EQ(hero.position(), (point{533, 370}));
    EXPECT_EQ(s.count(kind::rango_espada), 0);
}

TEST(imp, falls_to_four_cuts_each_of_which_throws_it_back) {
    scene s = in_a_field();
    // A handle is needed because the fourth cut destroys the foe; from then on it tests false.
    const handle foe = s.place(kind::Enemigo_new, 500, 300);
    for (int cuts = 1; cuts <= 4; ++cuts) {
        ASSERT_TRUE(s.step_until([&] { return foe->x <= 450; }));
        // The throw is reckoned from 2 pixels nearer than where the foe was last seen: from 450 it
        // is expected at 448 + 60 = 508.
        const double cut_at = foe->x - 2;
        s.press(sword_key, 5);
        ASSERT_EQ(bool{foe}, cuts < 4);
        EXPECT_TRUE(!foe || foe->x == cut_at + 60) << foe->x;
    }
    EXPECT_EQ(s.count(kind::Enemigo_muere), 1);
    EXPECT_EQ(s.the(kind::jugador).corazones, 6);
}

TEST(imp, waits_out_of_sight_and_during_the_pause_and_finds_its_way_round_a_wall) {
    scene s = in_a_field();
    // Four pieces, at y 236, 268, 300 and 332, stand between the hero at x 400 and the nearer foe
    // at 560.
    for (int y = 236; y < 364; y += 32) s.place(kind::topdownwall, 480, y);
    const instance& far = s.place(kind::Enemigo_new, 400, 570);
    const instance& near = s.place(kind::Enemigo_new, 560, 300);
    s.press(keys::enter, 30);
    EXPECT_EQ(near.x, 560);
    // One step with the key up, so that the next tap is a new press and ends the pause.
    s.step();
    tap(s, keys::enter);

    const jugador& hero = s.the(kind::jugador);
    ASSERT_TRUE(s.step_until([&] { return hero.corazones < 6; }, 200));
    EXPECT_EQ(far.y, 570);
    s.step(6);
    // No walking key was pressed, so the whole 75 pixels come from being hit.
    EXPECT_EQ(hero.x, 400 - 75);
}

TEST(imp, of_the_old_kind_passes_walls_and_ignores_the_hero_and_her_sword) {
    scene s = in_a_field();
    s.place(kind::topdownwall, 480, 284);
    const instance& ghost = s.place(kind::Enemigo, 560, 300);
    // Each tap takes two steps, so the ghost has 100 steps to cross the wall and come to rest on
    // the hero's own spot.
    for (int swings = 0; swings < 50; ++swings) tap(s, sword_key);
    EXPECT_EQ(ghost.position(), (point{400, 300}));
    EXPECT_EQ(s.the(kind::jugador).corazones, 6);
}

TEST(inventory, takes_only_after_x_and_equips_only_from_the_top_row) {
    scene s = in_a_field();
    const gear_inventory& bag = s.the(kind::jugador).inventory;
    // Slots count from 0 in the order of this list. A second find of the same gear moves it to the
    // later slot, so botas end in 3 and not in 1.
    for (const kind_id found :
         {kind::arco_take, kind::botas_take, kind::arco_take, kind::botas_take, kind::bombas_take, kind::pala_take}) {
        s.place(found, 400, 300);
    }
    s.step(3);
    EXPECT_FALSE(bag[gear::arco].have);
    tap(s, take_key);
    EXPECT_EQ(bag[gear::arco].amount, 10);
    EXPECT_EQ(bag[gear::botas].slot, 3);
    EXPECT_EQ(bag[gear::pala].slot, 5);

    // The menu stays open and its cursor stays put between calls, so each list of keys goes on
    // from where the last one stopped.
    const auto equipped_after = [&](std::initializer_list<key_code> presses) {
        for (const key_code each : presses) tap(s, each);
        return bag.equipped;
    };
    EXPECT_EQ(equipped_after({keys::enter, keys::down, take_key}), std::nullopt);
    EXPECT_EQ(equipped_after({keys::up, take_key}), gear::arco);
    EXPECT_EQ(equipped_after({keys::right, take_key}), gear::arco) << "the first boots' slot shows nothing";
    EXPECT_EQ(equipped_after({keys::left, keys::left, take_key}), gear::bombas);
}

TEST(glade, is_left_by_the_last_heart_or_key_1_for_a_fresh_program) {
    for (const bool dies : {true, false}) {
        int connections = 0;
        // Counts each time the program asks for its online service: once for the scene itself and
        // once more for the fresh start, hence the 2 below.
        scene s{{.connect = [&](host&) { return ++connections, std::make_unique<online_service>(); }}};
        s.enter(rm_glade);
        s.shared().coins = 7;
        if (dies) {
            jugador& hero = s.the(kind::jugador);
            // With one heart left, a single hit placed right on her is enough.
            hero.corazones = 1;
            s.place(kind::rango_enemigoATK, hero.x, hero.y);
        } else {
            s.hold(restart_key);
        }
        s.step(3);
        EXPECT_TRUE(s.in_room(rm_menu));
        EXPECT_EQ(s.shared().coins, 0);
        EXPECT_EQ(s.count(kind_id{"onlinedriver"}), 1);
        EXPECT_EQ(connections, 2);
    }
}

}  // namespace
}  // namespace game
