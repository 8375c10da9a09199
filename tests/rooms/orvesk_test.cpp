/*
 * Plays the side ways of Wild Orvesk with three seeds: the secret goal, the cave and the sky. Each
 * test starts on foot at the beginning of the level and drives one shared scene through the pilot,
 * with longer routes taken from routes.h. The cave and the sky both finish with the same trip home
 * through a pipe, which checks that he comes out at the checkpoint and can walk on.
 */
#include "core/kinds.h"
#include "level/kinds.h"
#include "rooms/routes.h"
#include "support/pilot.h"

#include "names/rooms.h"

namespace game {
namespace {

class wild_orvesk : public testing::TestWithParam<std::uint64_t> {
protected:
    wild_orvesk() {
        s.shared().dunmo = mount::none;
        s.enter(rm_wildorvesk);
    }

    /// Both side rooms end in the pipe before the checkpoint.
    void go_home_by(point pipe) {
        // A failed ASSERT leaves only this helper and not the test that called it, so it is called
        // last.
        ASSERT_TRUE(keys.take(kind::warptop, pipe)) << keys.whereabouts();
        ASSERT_TRUE(s.in_room(rm_wildorvesk));
        EXPECT_NEAR(s.player().x, 1664, 1);
        EXPECT_TRUE(keys.go_to(1736, 368)) << keys.whereabouts();
    }

    /// Stays where he is until the view has brought the spot well into sight.
    bool scroll_to(double x, double floor_y) {
        // For the island at x 264 he waits until the right edge of the view has passed 328.
        return keys.wait_until([&] { return s.here().view().bounds().right > x + 64; }) && keys.go_to(x, floor_y);
    }

    /// Keeps a little behind the head of the train, and hops up after it when it climbs.
    bool ride_train_to(double x) {
        s.hold(keys::right);
        if (!keys.wait_until([&] { return s.count(kind::blocktrain_front) > 0; })) return false;
        return keys.wait_until([&] {
            // Once he has died or left there is no player to read, so the ride ends as failed.
            if (s.count(kind::tovan) == 0) return false;
            const tovan& hero = s.player();
            const point head = s.the(kind::blocktrain_front).position();
            // On the ground jump is pressed only if it was up the step before, which makes each
            // hop a new press. In the air it stays down while he rises.
            const bool hops =
                head.y < hero.bottom() - 8 && (hero.on_ground() ? !hero.key_down(keys::jump) : hero.vspeed < 0);
            // He looks 12 steps ahead and lets go of right in time, but never pushes left.
            keys_held{.across = hero.x + 12 * hero.hspeed < head.x - 8 ? 1 : 0, .jump = hops}.apply_to(s);
            return hero.x > x;
        });
    }

    scene s{{.seed = GetParam()}};
    pilot keys{s};
};

TEST_P(wild_orvesk, the_key_opens_the_way_to_the_secret_goal) { EXPECT_TRUE(play_orvesk_secret(s, keys)); }

TEST_P(wild_orvesk, the_cave_comes_out_at_the_checkpoint) {
    ASSERT_TRUE(keys.take(kind::warptop, {768, 288})) << keys.whereabouts();
    ASSERT_TRUE(s.in_room(rm_wildorvesk_cave));
    ASSERT_TRUE(keys.take(kind::door, {208, 240})) << keys.whereabouts();
    go_home_by({2000, 224});
}

TEST_P(wild_orvesk, the_beanstalk_leads_through_the_sky_to_the_checkpoint) {
    ASSERT_TRUE(climb_orvesk_beanstalk(s, keys));
    for (const point island : {point{264, 192}, {488, 176}, {664, 176}, {888, 192}}) {
        ASSERT_TRUE(scroll_to(island.x, island.y)) << keys.whereabouts();
    }
    ASSERT_TRUE(ride_train_to(1440)) << keys.whereabouts();
    for (const double x : {1576, 1816, 1976}) ASSERT_TRUE(scroll_to(x, 192)) << keys.whereabouts();
    go_home_by({2016, 160});
}

INSTANTIATE_TEST_SUITE_P(seeds, wild_orvesk, testing::Values(1, 2, 3));

}  // namespace
}  // namespace game
