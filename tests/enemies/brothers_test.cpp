/*
 * Plays short scenes step by step and checks where brothers, sumomekkar, fire and the flying crate
 * are, and what they have thrown, at known moments. The tests build a flat room, place an enemy,
 * advance it and compare positions, counts and sounds. Weapons and bolts are destroyed once
 * checked, so that the next count starts from zero.
 */
#include "enemies/protocols/enemyparent.h"
#include "support/scene.h"

#include "names/sounds.h"

namespace game {
namespace {

// Places the enemy at y 0 first, to learn how far its box reaches below its origin, then shifts it
// so that its bottom is one pixel above floor_y. With a bottom of 31 at y 0 and a floor at 200, y
// becomes 168 and the bottom 199.
handle<> stand(scene& s, kind_id kind, double x, double floor_y) {
    instance& placed = s.place(kind, x, 0);
    placed.y = floor_y - 1 - placed.bottom();
    return placed;
}

TEST(brothers, jump_onto_the_blocks_above_and_drop_through_them_again) {
    constexpr int layer_y = ground_y - 64;
    for (const kind_id kind : {kind::hammermekkar, kind::firemekkar, kind::boomerangmekkar, kind::sledgemekkar}) {
        scene s = on_flat_ground();
        for (int x = 128; x < 256; x += 16) s.place(kind::block, x, layer_y);
        const handle badger = stand(s, kind, 208, ground_y);
        SCOPED_TRACE(badger->info().name);
        // The jump must be over by step 290 and the drop back to the floor by step 440.
        s.step(290);
        EXPECT_EQ(badger->bottom(), layer_y - 1);
        EXPECT_EQ(s.heard(snd_grodlem), kind == kind::sledgemekkar);
        s.step(150);
        EXPECT_EQ(badger->bottom(), ground_y - 1);
    }
}

TEST(brothers, throw_at_the_player_in_their_own_rhythm) {
    const struct {
        kind_id brother, weapon;
        int first, second;
        double hspeed;
        double from_middle;  ///< where the weapon starts, from the middle of his box, give or take his pacing
    } cases[] = {
        {kind::hammermekkar, kind::mekkarhammer, 50, 150, 1.5, 0.5},
        {kind::sledgemekkar, kind::mekkarhammer, 50, 150, 1.5, 0.5},
        {kind::firemekkar, kind::mekkarfire, 25, 125, 3, 0.5},
        {kind::boomerangmekkar, kind::boomerang, 50, 207, 1.5, -7.5},  // 175, but for the jump that it waits out
    };
    for (const auto& [brother, weapon, first, second, hspeed, from_middle] : cases) {
        scene s = on_flat_ground();
        const handle badger = stand(s, brother, 100, ground_y);
        SCOPED_TRACE(badger->info().name);
        s.place_player(200, standing_y);
        for (const int steps : {first, second - first}) {
            // Stopping one step short pins the throw to an exact step: the firemekkar has nothing
            // out after 24 steps and one fire after 25, then nothing for 99 more and the next
            // after 100.
            s.step(steps - 1);
            EXPECT_EQ(s.count(weapon), 0);
            s.step();
            EXPECT_EQ(s.the(weapon).hspeed, hspeed);
            EXPECT_NEAR(s.the(weapon).xstart - badger->bounds().centre_x(), from_middle, 1);
            s.the(weapon).destroy();
        }
    }
}

TEST(sumomekkar, stamps_in_front_of_himself_at_both_ends_of_his_walk) {
    scene s = on_flat_ground();
    const handle sumo = stand(s, kind::sumomekkar, 200, ground_y);
    // The walk runs from his start to 32 pixels left of it and back. At the left end the bolt
    // falls 16 pixels further left, 48 from the start.
    for (const auto& [at_x, bolt_from_x] : {std::pair{0.0, 0.0}, {-32.0, -16.0}, {0.0, 0.0}}) {
        ASSERT_TRUE(s.step_until([&] { return s.count(kind::lightning) == 1; }, 200));
        EXPECT_EQ(sumo->x - sumo->xstart, at_x);
        EXPECT_EQ(s.the(kind::lightning).x - sumo->x, bolt_from_x);
        EXPECT_TRUE(s.heard(snd_grodlem));
        s.the(kind::lightning).destroy();
    }
}

TEST(mekkarfire, bounces_along_until_a_wall_or_the_player_puts_it_out) {
    for (const bool at_player : {false, true}) {
        scene s = on_flat_ground();
        s.place_area(kind::solid, 300, ground_y - 64, 16, 64);
        // At 250 the player stands in the fire's path, before the wall at 300; at 20 he is behind
        // it, so only the wall can stop it.
        s.place_player(at_player ? 250 : 20, standing_y);
        const handle fire = s.place(kind::mekkarfire, 100, ground_y - 16);
        fire->hspeed = 3;
        EXPECT_TRUE(s.step_until([&] { return fire->vspeed < 0; }, 20));
        ASSERT_TRUE(s.step_until([&] { return !fire; }, 70));
        EXPECT_TRUE(s.heard(snd_bump));
        EXPECT_EQ(s.player().invincible == protection::grace, at_player);
    }
}

TEST(mekkarfire, is_used_up_by_melting_every_ice_coin_in_reach) {
    scene s = on_flat_ground();
    s.place(kind::icecoin, 160, 224);
    s.place(kind::icecoin, 160, 240);
    // In 25 steps at speed 3 it could cover 75 pixels, enough to reach the coins 60 pixels ahead.
    s.place(kind::mekkarfire2, 100, 240).hspeed = 3;
    s.step(25);
    EXPECT_EQ(s.count(kind::coin), 2);
    EXPECT_EQ(s.count(kind::mekkarfire2), 0);
}

TEST(flyingmekkar, loses_its_rider_to_a_knock_from_below_and_then_carries_the_player) {
    scene s = on_flat_ground();
    const handle crate = s.place(kind::flyingmekkar, 100, 180);
    s.step(64);
    EXPECT_NEAR(crate->y, 244, 0.1);
    EXPECT_EQ(s.the(kind::flyingmekkar_rider).position(), (point{crate->x + 16, crate->y - 32}));
    EXPECT_TRUE(s.heard(snd_hammer));

    // Hammers already thrown are cleared away, so that they play no part in the knock from below.
    for (instance& mallet : crate->as<actor>()->all(kind::mekkarhammer)) mallet.destroy();
    s.place_player(crate->x + 20, crate->bottom() + 8).vspeed = -3;
    s.step(10);
    EXPECT_EQ(s.count(kind::flyingmekkar_rider), 0);

    s.player().move_to(crate->x + 24, crate->y - 40);
    s.step(200);
    // The crate may have moved during the 200 steps, so he is compared with where it is now; one
    // pixel above its top means standing on it.
    EXPECT_EQ(s.player().bottom(), crate->top() - 1);
}

}  // namespace
}  // namespace game
