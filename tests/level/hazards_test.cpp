/*
 * Drops or places the player near spikes, lava and biting plants and checks whether he is hurt,
 * killed or spared. A hurt shows as a spell of grace or as the loss of his form, a death as the
 * died flag in the shared state.
 */
#include "level/kinds.h"
#include "support/scene.h"

namespace game {
namespace {

constexpr int on_floor = ground_y - 16;

TEST(hazards, hurt_whoever_lands_on_them_but_the_shoe_stands_on_a_gubbick) {
    for (auto [hazard, shod, hurt] :
         {std::tuple{kind::gubbick, false, true}, {kind::gubbick, true, false}, {kind::wobbrin, false, true}}) {
        scene s = on_flat_ground();
        s.place(hazard, 192, on_floor);
        s.place_player(200, standing_y - 80);
        // The shoe takes two things: the mount in the shared state and the shoe's own instance in
        // the room.
        if (shod) {
            s.shared().dunmo = mount::shoe;
            s.place(kind_id{kind::zevrinshoe}, 0, 0);
        }
        s.step(60);
        EXPECT_EQ(s.player().invincible == protection::grace, hurt) << hazard.name();
    }
}

TEST(lava, kills_even_with_star_power) {
    scene s = on_flat_ground();
    s.place_area(kind::lava, 160, on_floor, 96, 16);
    s.place_player(200, standing_y - 80);
    // The star lies where he starts, so he has its power before he reaches the lava.
    s.place(kind_id{kind::invincibility}, 200, standing_y - 80);
    EXPECT_TRUE(s.step_until([&] { return s.shared().died; }, 60));
}

TEST(falling_spike, waits_for_a_player_below_it_and_then_falls_through_everything) {
    scene s = on_flat_ground();
    const handle<> spike = s.place(kind::fallingspike, 192, 224);
    // This spike hangs at his own height, not above him, and must stay where it is throughout.
    const instance& level_with_him = s.place(kind::fallingspike, 144, standing_y);
    tovan& hero = s.place_player(120, standing_y);
    s.step(200);
    hero.x = 121;
    s.step(80);
    EXPECT_EQ(spike->y, 224);
    hero.x = 200;
    // The handle tests false once the spike is gone, so it has not come to rest on the floor. It
    // hurt him on its way down.
    ASSERT_TRUE(s.step_until([&] { return !spike; }, 100));
    EXPECT_EQ(s.shared().powerup, form::small);
    EXPECT_EQ(level_with_him.y, standing_y);
}

}  // namespace
}  // namespace game
