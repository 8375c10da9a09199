#include "enemies/protocols/enemyparent.h"
#include "support/scene.h"

namespace game {
namespace {

TEST(paratrundel, hops_low_high_low_and_a_stomp_only_costs_its_wings) {
    scene s = on_flat_ground();
    const handle winged = s.place(kind::paratrundel, 300, ground_y - 16);

    std::vector<double> heights;
    while (s.here().step_number() < 195) {
        const double before = winged->vspeed;
        s.step();
        if (before < 0 && winged->vspeed >= 0) heights.push_back(ground_y - 16 - winged->y);
    }
    ASSERT_EQ(heights.size(), 3U);
    EXPECT_GT(heights[1], 2 * heights[0]);
    EXPECT_NEAR(heights[2], heights[0], 2);

    s.place_player(winged->bounds().centre_x(), winged->top() - 36);
    ASSERT_TRUE(s.step_until([&] { return !winged; }, 20));
    EXPECT_EQ(s.the(kind::trundel).hspeed, -0.5);
    EXPECT_EQ(s.shared().score, 100);
}

}  // namespace
}  // namespace game
