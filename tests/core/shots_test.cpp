/*
 * Checks what shots and other attacks do to enemies, walls, slopes and the player himself. Most
 * tests launch an attack straight into a scene and follow it through a handle, which turns false
 * once the attack is gone. Armour, score, flight and lifetime are each judged after a fixed number
 * of steps, so start positions and speeds are chosen to make the attack arrive within them.
 */
#include "core/protocols/enemy.h"
#include "enemies/kinds.h"
#include "support/scene.h"

#include "names/sounds.h"

namespace game {
namespace {

// Places the attack without a thrower, so a test can choose the exact spot and speed. The speed is
// signed: negative goes left.
handle<> launch(scene& s, kind_id kind, double x, double y, double hspeed) {
    return s.place(kind, x, y, {{"hspeed", hspeed}});
}

// The target stands on the ground, and its armour is written over whatever its kind starts with,
// so one kind of enemy serves for every row of the table.
enemy& place_target(scene& s, double x, armour hardness = armour::none) {
    enemy& target = s.place(kind_of<enemy>{kind::trundel}, x, ground_y - 16);
    target.hardness = hardness;
    return target;
}

TEST(attacks, obey_the_enemys_armour) {
    constexpr std::array armours{armour::none, armour::shotproof, armour::heavy, armour::immune, armour::intangible};
    // For each armour: x the enemy and the attack are gone, K only the enemy, b only the attack, - neither.
    const std::pair<kind_id, std::string> cases[] = {
        {kind::fireball, "xbbb-"},  {kind::teamfireball, "xbbb-"}, {kind::superball, "xbbb-"},
        {kind::shuriken, "xbbb-"},  {kind::hammer, "Kbbb-"},       {kind::iceball, "xxbb-"},
        {kind::pyreball, "KKK--"},  {kind::boomerang_b, "K----"},  {kind::minibomb, "-----"},
        {kind::explosion, "KKK--"}, {kind::blockbumper, "KKK--"},  {kind::stomp, "KKK--"},
    };
    for (const auto& [attack, expected] : cases) {
        std::string outcomes;
        // Each armour gets a fresh scene, so neither the score nor a surviving shot carries over
        // to the next letter.
        for (armour hardness : armours) {
            scene s = on_flat_ground();
            const handle target = place_target(s, 200, hardness);
            const handle shot = launch(s, attack, 204, ground_y - 14, 1);
            s.step();
            // One letter is added per armour, in the order of the array. "Kbbb-" for the hammer
            // thus reads: it kills an unarmoured enemy and flies on, is used up by the next three
            // armours without harm to them, and passes the intangible one.
            outcomes += target ? (shot ? '-' : 'b') : (shot ? 'K' : 'x');
            // An iceball that removes its target leaves a frozen enemy in its place, and that
            // earns nothing yet; the other kills earn 100.
            const bool frozen = attack == kind::iceball && !target;
            EXPECT_EQ(s.count(kind::enemy_frozen), frozen);
            EXPECT_EQ(s.shared().score, target || frozen ? 0 : 100) << attack.name();
        }
        EXPECT_EQ(outcomes, expected) << attack.name();
    }
}

TEST(attacks, those_that_go_on_score_in_a_chain) {
    for (kind_id attack : {kind::pyreball, kind::vombelkiller}) {
        scene s = on_flat_ground();
        for (int x : {40, 80, 120}) place_target(s, x);
        place_target(s, 400);  // awake, but out of view
        const bool whole_view = attack == kind::vombelkiller;
        // The pyreball starts at the left and at 3 a step covers 150 pixels in 50 steps, enough to
        // pass the target at 120. The vombelkiller is put at the top of the view and does not
        // move.
        launch(s, attack, 0, whole_view ? s.here().view().y : ground_y - 10, whole_view ? 0 : 3);
        s.step(50);
        // The points double with each enemy, which gives 700 for three. The fourth target would
        // raise the sum, so this also proves that it was spared.
        EXPECT_EQ(s.shared().score, 100 + 200 + 400) << attack.name();
    }
}

TEST(shots, each_form_throws_one_that_gets_clear_of_the_thrower) {
    const std::pair<form, kind_id> cases[] = {
        {form::fire, kind::teamfireball}, {form::hammer, kind::hammer},         {form::bomb, kind::minibomb},
        {form::ice, kind::iceball},       {form::superball, kind::superball},   {form::ninja, kind::shuriken},
        {form::pyre, kind::pyreball},     {form::boomerang, kind::boomerang_b},
    };
    for (auto [shape, shot] : cases) {
        SCOPED_TRACE(shot.name());
        scene s = on_flat_ground();
        s.shared().powerup = shape;
        s.place_player(200, standing_y);
        s.step(2);
        s.press(keys::action);
        s.step(24);
        // He stands at 200, so a shot beyond 220 has left him behind, and one above ground_y + 2
        // has not sunk into the floor. The unchanged form shows that his own shot did not hurt
        // him.
        EXPECT_GT(s.the(shot).x, 220);
        EXPECT_LT(s.the(shot).bottom(), ground_y + 2);
        EXPECT_EQ(s.shared().powerup, shape);
        EXPECT_TRUE(s.heard(snd_fireball));
    }
}

TEST(shots, burst_on_a_wall) {
    for (kind_id kind : {kind::fireball, kind::iceball, kind::pyreball, kind::shuriken}) {
        scene s = on_flat_ground();
        s.place_area(kind::solid, 200, ground_y - 64, 16, 64);
        const handle shot = launch(s, kind, 100, ground_y - 16, 3);
        // The wall is 100 pixels away and 36 steps at 3 make 108, so the shot has to burst on
        // first contact.
        EXPECT_TRUE(s.step_until([&] { return !shot; }, 36)) << kind.name();
        EXPECT_TRUE(s.heard(snd_bump));
    }
}

TEST(fireball, burns_out_quietly_after_a_second_even_out_of_view) {
    scene s = on_flat_ground();
    launch(s, kind::fireball, 700, ground_y - 16, 3);
    // One step short of a second, at 60 steps a second, it must still be there; the next step
    // removes it. Counting smoke as well makes sure that it leaves no puff behind.
    s.step(59);
    EXPECT_EQ(s.count(kind::fireball), 1);
    s.step();
    EXPECT_EQ(s.count(kind::fireball) + s.count(kind::smoke), 0);
}

TEST(shuriken, only_a_slope_that_rises_ahead_stops_it) {
    for (auto [slope, side, stopped] : {std::tuple{kind::slope_up, 1, true},
                                        {kind::slope_up, -1, false},
                                        {kind::slope_down, 1, false},
                                        {kind::slope_down, -1, true}}) {
        scene s = on_flat_ground();
        s.place(slope, 200, 200);
        // The sign of side sets both start and heading: 1 starts at 178 and flies right, -1 starts
        // at 238 and flies left. Twelve steps of 5 are 60 pixels, which takes an unstopped
        // shuriken right across the slope.
        const handle shot = launch(s, kind::shuriken, 208 - 30 * side, 208, 5 * side);
        s.step(12);
        EXPECT_EQ(!shot, stopped) << slope.name() << side;
    }
}

TEST(superball, is_reflected_by_floor_and_wall_and_sent_back_by_a_slope) {
    scene s = on_flat_ground();
    s.place_area(kind::solid, 160, 200, 16, 120);
    s.place(kind::slope_up, 300, 240);
    const handle cornered = launch(s, kind::superball, 120, ground_y - 20, 2);
    const handle returned = launch(s, kind::superball, 280, 216, 2);
    s.step(25);
    // Both balls set out to the right and must end up going left and upwards. The cornered one
    // needs two bounces for that, one off the floor and one off the wall, while the slope turns
    // both speeds of the other at once.
    for (const handle<>& ball : {cornered, returned}) EXPECT_EQ((point{ball->hspeed, ball->vspeed}), (point{-2, -2}));
}

TEST(boomerang, comes_back_at_the_height_of_the_throw_and_is_caught_only_then) {
    scene s = on_flat_ground();
    s.place_player(200, standing_y);
    const handle shot = launch(s, kind::boomerang_b, 192, standing_y + 16, 1.5);
    // After 50 steps it is 32 pixels above the throw, and after 110 it is back at that height and
    // flying left. It starts on top of the player, so its survival until then shows that he cannot
    // catch it on the way out.
    s.step(50);
    EXPECT_EQ(shot->y, standing_y - 16);
    s.step(60);
    EXPECT_EQ(shot->y, standing_y + 16);
    EXPECT_EQ(shot->hspeed, -1.5);
    ASSERT_TRUE(s.step_until([&] { return !shot; }, 65));
    // The smoke near his own x of 200 shows that he caught it, and that it did not vanish
    // elsewhere.
    EXPECT_NEAR(s.the(kind::smoke).x, 200, 8);
}

TEST(minibomb, lies_still_then_blows_up_its_own_thrower) {
    scene s = on_flat_ground();
    s.place_player(240, standing_y);
    const handle bomb = launch(s, kind::minibomb, 160, standing_y + 16, 1.5);
    // The fuse is 150 steps: after 149 the bomb lies still and the player is unharmed, and the
    // next step sets it off.
    s.step(149);
    EXPECT_EQ(bomb->speed(), 0);
    EXPECT_EQ(s.shared().powerup, form::big);
    // The box is copied before the explosion, to be compared with the blast afterwards. Equal
    // margins on opposite sides, within 2 pixels, mean that the blast is centred on the bomb.
    const box lay_at = bomb->bounds();
    s.step();
    const box blast = s.the(kind::explosion).bounds();
    EXPECT_NEAR(lay_at.left - blast.left, blast.right - lay_at.right, 2);
    EXPECT_NEAR(lay_at.top - blast.top, blast.bottom - lay_at.bottom, 2);
    EXPECT_TRUE(s.heard(snd_explode));
    EXPECT_EQ(s.shared().powerup, form::small);
}

TEST(cloud, carries_the_player_until_it_has_blinked_away) {
    scene s = on_flat_ground();
    const handle cloud = s.place(kind::cloud, 176, 232);
    s.place_player(200, 196);
    s.step(259);
    // The cloud is opaque for 259 steps and starts to blink with the 260th. It still carries the
    // player 99 steps later, at step 359, and by step 419 he has fallen to the ground.
    EXPECT_EQ(cloud->alpha, 1);
    EXPECT_EQ(cloud->frame_index(), 2);
    s.step();
    EXPECT_LT(cloud->alpha, 1);
    s.step(99);
    // Boxes include their last pixel, so someone standing on a surface at 232 has his bottom at
    // 231.
    EXPECT_EQ(s.player().bottom(), 231);
    s.step(60);
    EXPECT_EQ(s.player().bottom(), ground_y - 1);
}

}  // namespace
}  // namespace game
