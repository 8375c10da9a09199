/*
 * Checks walkers that fall apart and rise again, and heavy things that drop on the player. Waits
 * are measured with steps_until and compared exactly, so the tests fix the rhythm of each enemy as
 * well as where it ends up. In several of them the player is moved away or destroyed halfway,
 * because his presence would start the next attack or hold the enemy back.
 */
#include "roster_support.h"

#include "names/sounds.h"

namespace game {
namespace {

TEST(bone_walker, falls_apart_under_a_stomp_and_gets_up_in_the_same_place) {
    for (const auto& [walker, height] : {std::pair{kind::drybones, 24}, {kind::bonybeetle, 16}}) {
        SCOPED_TRACE(walker.name());
        scene s = on_flat_ground();
        // He starts 36 pixels above the top of the walker and falls on to it, so this is a real
        // stomp through the collision code.
        s.place_player(200, s.place(walker, 200, ground_y - height).top() - 36);
        ASSERT_TRUE(s.step_until([&] { return s.count(kind::crumblebones) == 1; }, 20));
        EXPECT_EQ(s.shared().score, 100);
        EXPECT_TRUE(s.heard(snd_crumble));
        EXPECT_FALSE(s.heard(snd_kick));

        const point place = s.the(kind::crumblebones).position();
        // He has to get out of the way, or he would be standing where the walker gets up.
        s.player().x = 100;
        EXPECT_EQ(steps_until(s, [&] { return s.count(walker) == 1; }), 280);
        EXPECT_EQ(s.the(walker).position(), place);
    }
}

TEST(bonybeetle, bristles_only_once_the_player_is_clear_of_it) {
    scene s = on_flat_ground();
    s.place_area(kind::solidtop, 184, 200, 32, 16);
    const enemy& beetle = place_enemy(s, kind::bonybeetle, 200, 184);
    // He stands right below the platform on which the beetle walks. It keeps walking for 260 steps
    // while he is there and bristles 11 steps after he is gone.
    tovan& hero = place_onlooker(s, 200, 240);
    s.step(260);
    EXPECT_NE(beetle.hspeed, 0);

    hero.destroy();
    EXPECT_EQ(steps_until(s, [&] { return beetle.stomp == landing::unstompable; }), 11);
    // The spikes stay out for 216 steps, and it walks on 2 steps after they are in.
    EXPECT_EQ(steps_until(s, [&] { return beetle.stomp == landing::stomps_silently; }), 216);
    EXPECT_EQ(steps_until(s, [&] { return beetle.hspeed != 0; }), 2);
}

TEST(grodlem, drops_on_a_player_within_reach_and_returns) {
    // The reach is not symmetrical: offsets from -39 to 71 make it drop, and the pairs test both
    // sides of each limit.
    for (const auto& [offset, drops] : {std::pair{-40, false}, {-39, true}, {71, true}, {72, false}}) {
        SCOPED_TRACE(offset);
        scene s = on_flat_ground();
        const instance& bell = s.place(kind::grodlem, 200, 200);
        place_onlooker(s, 200 + offset);
        ASSERT_EQ(s.step_until([&] { return s.heard(snd_grodlem); }, 60), drops);
        if (!drops) continue;
        EXPECT_EQ(bell.bottom(), ground_y - 1);
        EXPECT_EQ(steps_until(s, [&] { return bell.vspeed < 0; }), 60);
        // Without him it cannot drop again, so 120 steps later it must be found at rest in its old
        // place.
        s.player().destroy();
        s.step(120);
        EXPECT_EQ(bell.y, 200);
    }
}

TEST(ram, warns_lands_on_the_floor_and_waits_at_home) {
    // The giantspike waits where it was placed, but the crusher is placed on the ground and has
    // its home 192 above. The first wait and the lunge that gives warning differ between them; the
    // wait of 100 after the return is the same.
    for (const auto& [ram_kind, placed_y, home, first_wait, lunge] :
         {std::tuple{kind::giantspike, 190, 190, 50, 32}, {kind::crusher, ground_y, ground_y - 192, 30, 64}}) {
        SCOPED_TRACE(ram_kind.name());
        scene s = on_flat_ground();
        const instance& ram = s.place(ram_kind, 100, placed_y);
        const auto moving = [&] { return ram.vspeed != 0; };
        EXPECT_EQ(steps_until(s, moving), first_wait);
        s.step(20);
        EXPECT_EQ(ram.y, home + lunge);
        ASSERT_TRUE(s.step_until([&] { return s.heard(snd_grodlem); }));
        EXPECT_EQ(ram.y, ground_y);
        // Both conditions are needed, as the height alone could be met while the ram is still
        // moving.
        ASSERT_TRUE(s.step_until([&] { return ram.y == home && !moving(); }));
        EXPECT_EQ(steps_until(s, moving), 100);
    }
}

TEST(crusher, strikes_in_the_view_and_kills_through_the_star_but_not_by_a_graze) {
    for (const auto& [overlap, dies] : {std::pair{4, false}, {5, true}}) {
        scene s = on_flat_ground();
        instance& driver = s.place(kind::crusher, 0, ground_y);
        const handle hero = place_onlooker(s, 600);
        s.step(30);
        // It was placed at 0 and picks its own place in the view, so its x can be set only after
        // that.
        EXPECT_EQ(driver.x, s.here().view().x + 248);
        // The right side is the last pixel he covers, so adding 1 and taking off the overlap makes
        // them share exactly that many columns: 4 leave him alive and 5 kill him.
        driver.x = hero->right() + 1 - overlap;
        EXPECT_EQ(s.step_until([&] { return !hero; }, 100), dies);
    }
}

}  // namespace
}  // namespace game
