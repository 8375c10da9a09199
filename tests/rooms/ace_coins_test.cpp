// Every level's five ace coins, taken in one play from its start. Here he may jump in the air, and try again after a
// death: what matters is that each coin can be had on the way.

#include "core/kinds.h"
#include "level/kinds.h"
#include "rooms/routes.h"
#include "support/pilot.h"

#include "names/rooms.h"

namespace game {
namespace {

class ace_coins : public testing::Test {
protected:
    ace_coins() {
        s.shared().dunmo = mount::none;
        s.shared().lives = 99;  // so that no number of tries ends the game
        keys.shape = form::big;
    }

    /// Until it has twirled away.
    bool take(int id) {
        const auto taken = [&] { return s.shared().acecoins.contains(std::to_string(id)); };
        for (int tries = 0; tries < 5 && !taken(); ++tries) {
            const instance* coin = find(id);
            if (!coin || !keys.keep_up_to(coin->x + 48) || !keys.reach(coin->bounds().grown(-2))) break;
        }
        if (!taken()) ADD_FAILURE() << "no ace coin " << id << ", " << keys.whereabouts();
        return taken();
    }

    bool leave_by(kind_id exit, point at, room_id into) {
        const bool left = keys.keep_up_to(at.x + 48) && keys.take(exit, at) && s.in_room(into);
        if (!left) ADD_FAILURE() << "not through the exit at x " << at.x << ", " << keys.whereabouts();
        return left;
    }

    /// Bounces on a drum from the ground beside it until it sends him up.
    bool ride_drum(point drum, point take_off, room_id into) {
        if (!keys.go_to(take_off.x, take_off.y)) return false;
        for (int steps = 0; steps < 100 && s.count(kind::tovan) > 0; ++steps, keys.step()) {
            keys_held{.across = sign(drum.x + 8 - s.player().x - 10 * s.player().hspeed), .jump = true}.apply_to(s);
        }
        return keys.wait_until([&] { return s.in_room(into); }, 100);
    }

    /// Stands on sand and digs it away, layer by layer, until he falls through.
    bool dig_down(double x, double floor_y) {
        if (!keys.go_to(x, floor_y)) return false;
        for (int layers = 0; layers < 8 && s.player().bottom() < floor_y + 48; ++layers) {
            keys.press(keys::action);
            keys.step(40);
        }
        return s.player().bottom() >= floor_y + 48;
    }

    int taken() { return static_cast<int>(s.shared().acecoins.size()); }

    scene s;
    pilot keys{s};

private:
    const instance* find(int id) {
        for (const instance& each : s.here().instances().of_kind(kind::acecoin)) {
            if (each.id() == id) return &each;
        }
        return nullptr;
    }
};

TEST_F(ace_coins, of_quarrow_hills) {
    s.enter(rm_quarrowhills);
    ASSERT_TRUE(take(1001));
    ASSERT_TRUE(ride_drum({976, 112}, {924, 160}, rm_quarrowhills_sky)) << keys.whereabouts();
    ASSERT_TRUE(take(1004));
    ASSERT_TRUE(leave_by(kind::warptop, {1696, 224}, rm_quarrowhills));
    ASSERT_TRUE(leave_by(kind::warptop, {1312, 176}, rm_quarrowhills_bonus));
    ASSERT_TRUE(dig_down(376, 112)) << keys.whereabouts();
    ASSERT_TRUE(take(1005));
    ASSERT_TRUE(leave_by(kind::warpleft, {816, 176}, rm_quarrowhills));
    ASSERT_TRUE(take(1002));
    ASSERT_TRUE(take(1003));
    EXPECT_EQ(taken(), 5);
}

TEST_F(ace_coins, of_vellan) {
    s.enter(rm_pipesatvellan);
    ASSERT_TRUE(take(2001));
    ASSERT_TRUE(leave_by(kind::warptop, {1056, 336}, rm_pipesatvellan_water));
    ASSERT_TRUE(take(2003));
    ASSERT_TRUE(leave_by(kind::warpleft, {1504, 176}, rm_pipesatvellan));
    ASSERT_TRUE(leave_by(kind::warpbottom, {2480, 288}, rm_pipesatvellan_snow));
    ASSERT_TRUE(take(2005));

    // The snow comes out on the aqueduct, whose keyhole he keeps away from.
    ASSERT_TRUE(leave_by(kind::warptop, {1728, 240}, rm_pipesatvellan));
    ASSERT_TRUE(take(2002));
    ASSERT_TRUE(leave_by(kind::door, {992, 96}, rm_pipesatvellan));
    ASSERT_TRUE(leave_by(kind::warptop, {1536, 304}, rm_pipesatvellan_cave));
    ASSERT_TRUE(take(2004));
    EXPECT_EQ(taken(), 5);
}

TEST_F(ace_coins, of_wild_orvesk) {
    s.enter(rm_wildorvesk);
    ASSERT_TRUE(take(3001));
    ASSERT_TRUE(leave_by(kind::warptop, {768, 288}, rm_wildorvesk_cave));
    ASSERT_TRUE(leave_by(kind::door, {208, 240}, rm_wildorvesk_cave));
    ASSERT_TRUE(take(3004));
    ASSERT_TRUE(leave_by(kind::warptop, {2000, 224}, rm_wildorvesk));
    ASSERT_TRUE(take(3002));

    // The beanstalk grows out of the block under the coin.
    ASSERT_TRUE(climb_orvesk_beanstalk(s, keys));
    ASSERT_TRUE(take(3005));
    ASSERT_TRUE(leave_by(kind::warptop, {2016, 160}, rm_wildorvesk));
    ASSERT_TRUE(take(3003));
    EXPECT_EQ(taken(), 5);
}

TEST_F(ace_coins, of_fort_tamrivo) {
    s.enter(rm_forttamrivo);
    for (const int id : {4001, 4002, 4003, 4004, 4005}) ASSERT_TRUE(take(id));
    EXPECT_EQ(taken(), 5);
}

TEST_F(ace_coins, of_the_facility) {
    s.enter(rm_poweruppendrak);
    for (const int id : {5001, 5002, 5003, 5004}) ASSERT_TRUE(take(id));

    // The last is in the vault, behind the door that the plunger shows and the key opens.
    ASSERT_TRUE(keys.ring(kind::eswitch)) << keys.whereabouts();
    ASSERT_TRUE(keys.go_to(2544, 272) && keys.pick_up(kind::key) && keys.go_to(2600, 272)) << keys.whereabouts();
    keys.let_go();
    ASSERT_TRUE(leave_by(kind::door_hidden, {2592, 256}, rm_poweruppendrak));
    ASSERT_TRUE(take(5005));
    EXPECT_EQ(taken(), 5);
}

}  // namespace
}  // namespace game
