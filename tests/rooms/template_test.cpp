/*
 * Crosses rm_template on foot: the pilot must reach one fixed area first, then the flagpole
 * wherever the room has placed it.
 */
#include "support/pilot.h"

#include "names/rooms.h"

namespace game {
namespace {

TEST(rm_template, can_be_crossed) {
    scene s;
    s.shared().dunmo = mount::none;
    s.enter(rm_template);
    pilot keys{s};
    EXPECT_TRUE(keys.reach({30, 0, 40, 40})) << keys.whereabouts();
    EXPECT_TRUE(keys.take(kind::flagpole, s.the(kind::flagpole).position())) << keys.whereabouts();
}

}  // namespace
}  // namespace game
