/*
 * Places effects in a plain scene and steps it to see when they vanish, how bright they are and
 * what they hit or throw. The step counts are part of the expected behaviour.
 */
#include "core/effects/hit_areas.h"
#include "core/effects/shards.h"
#include "level/kinds.h"
#include "support/scene.h"

namespace game {
namespace {

TEST(effects, none_stays_in_the_room) {
    scene s = on_flat_ground();
    s.place_area(kind::swim, 160, 160, 96, 96);
    four_shard_break(s.manager());
    constexpr std::array kinds{kind::shard,     kind::bubble,      kind::blownbubble, kind::rain,  kind::lightningsheet,
                               kind::spinsmoke, kind::blockbumper, kind::explosion,   kind::stomp, kind::vombelkiller};
    // Before :: only namespaces, types and templates are looked up, so the loop variable does not
    // hide kind::blownbubble.
    for (kind_id kind : kinds) s.place(kind, 200, 200, {{"vspeed", kind == kind::blownbubble ? -4.0 : 2.0}});
    s.the(kind::bubble).vspeed = 0;
    s.step(150);
    for (kind_id kind : kinds) EXPECT_EQ(s.count(kind), 0) << kind.name();
}

TEST(lightning, is_fully_bright_for_one_step_and_dark_five_later) {
    scene s = on_flat_ground();
    const instance& flash = s.place(kind::lightningsheet, 0, 0);
    // The flash gains a fifth a step, reaches 1 at the fifth step and 0 at the tenth.
    for (int fifths : {1, 2, 3, 4, 5, 4, 3, 2, 1, 0, 0}) {
        s.step();
        EXPECT_NEAR(flash.alpha, fifths / 5.0, 1e-9);
    }
}

TEST(spinsmoke, throws_a_fireball_each_way_from_the_fire_shoe_only) {
    for (int colour : {0, 1}) {
        scene s = on_flat_ground();
        s.shared().dunmo = mount::shoe;
        s.shared().ycolor = colour;
        s.place(kind::spinsmoke, 200, 200);
        // No step is taken, so the fireballs must come with the smoke itself: none for 0, two for
        // 1.
        EXPECT_EQ(s.count(kind::teamfireball), 2 * colour);
    }
}

TEST(blockbumper, two_at_once_are_one_hit_and_a_lasting_one_hits_again) {
    scene s = on_flat_ground();
    s.place(kind::block_multicoin, 200, 256);
    s.place(kind::blockbumper, 190, 256);
    spawn_lasting_bumper(s.manager(), 210, 256);
    // Both bumpers together earn one coin in the first eight steps; the ninth brings the second.
    s.step(8);
    EXPECT_EQ(s.shared().coins, 1);
    s.step();
    EXPECT_EQ(s.shared().coins, 2);
}

}  // namespace
}  // namespace game
