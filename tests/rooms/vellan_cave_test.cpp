// The cellars under Vellan, where a crusher keeps pace with the view.

#include "support/scene.h"

#include "names/rooms.h"

namespace game {
namespace {

/// It lunges a little way, pauses and only then drops. Wherever he stands, that warning is in sight.
TEST(vellan_cave, shows_its_crusher_well_before_it_lands) {
    constexpr int stroke = 192, spikes = 16;  // pixels
    constexpr int least_warning = 40;         // steps from when its spikes show until it lands
    for (const point feet :
         {point{120, 384}, {440, 352}, {640, 352}, {744, 320}, {872, 304}, {1000, 304}, {1250, 320}, {1380, 320}}) {
        SCOPED_TRACE(feet.x);
        scene s;
        s.shared().dunmo = mount::none;
        s.enter(rm_pipesatvellan_cave);
        const handle weight = s.here().instances().first(kind_id{"crusher"});
        const auto stand_and_step = [&] {
            tovan& hero = s.player();
            hero.x = feet.x;
            hero.y = feet.y - figure::height;
            hero.startgrace();
            s.step();
            return weight.get() != nullptr;
        };
        // Once the view has come to him, from the next time that the crusher sets off.
        const auto at_home = [&] { return weight->y == weight->ystart - stroke; };
        for (int steps = 0; steps < 600 || !at_home(); ++steps) ASSERT_TRUE(stand_and_step());
        while (at_home()) ASSERT_TRUE(stand_and_step());

        int shown_at = -1, landed_at = -1;
        for (int step = 0; landed_at < 0 && step < 200; ++step) {
            ASSERT_TRUE(stand_and_step()) << "he stood where it lands";
            if (shown_at < 0 && weight->bottom() >= s.here().view().y + spikes) shown_at = step;
            if (weight->y == weight->ystart) landed_at = step;
        }
        ASSERT_GE(shown_at, 0);
        EXPECT_GE(landed_at - shown_at, least_warning);
    }
}

}  // namespace
}  // namespace game
