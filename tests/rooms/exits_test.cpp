// Every way out of the rooms of Quarrow Hills, Vellan, the fort and the facility, by key presses alone.

#include <set>

#include "level/kinds.h"
#include "support/pilot.h"

#include "names/rooms.h"

namespace game {
namespace {

// Each of these is entered directly, so a side room is tested even if the way into it is broken.
constexpr std::array rooms{rm_quarrowhills,       rm_quarrowhills_sky,    rm_quarrowhills_bonus,
                           rm_pipesatvellan,      rm_pipesatvellan_water, rm_pipesatvellan_cave,
                           rm_pipesatvellan_snow, rm_forttamrivo,         rm_poweruppendrak};

/// The door inside the facility's vault is only reached through the one outside.
constexpr point vault_door{2768, 64};

// Gives the exits from left to right, so the last one is the rightmost, which leads_on relies on.
// The pointers refer to the room's own placements and stay good only as long as those do.
std::vector<const placement*> open_exits(const room_info& room) {
    constexpr std::array<kind_id, 6> open{kind::door,     kind::warptop,   kind::warpbottom,
                                          kind::warpleft, kind::warpright, kind::flagpole};
    std::vector<const placement*> found;
    for (const placement& each : room.placements) {
        // Hidden, locked and boarded doors are kinds of their own and are left out here, since
        // they need a bell, a key or a bomb first. The tests below open them one by one.
        if (std::ranges::count(open, each.kind) && point{each.x, each.y} != vault_door) found.push_back(&each);
    }
    std::ranges::sort(found, {}, &placement::x);
    return found;
}

/// A room from its start, with a big player on foot.
struct visit {
    explicit visit(room_id room, std::uint64_t seed = 1) : s({.seed = seed}) {
        s.shared().dunmo = mount::none;
        s.enter(room);
        keys.shape = form::big;
    }

    bool take(const placement& exit) { return keys.keep_up_to(exit.x + 48) && keys.take(exit.kind, {exit.x, exit.y}); }

    /// From wherever he has arrived, by the room's last exit. The boss rooms have their own tests.
    bool leads_on() {
        // The room is read from the scene at this moment, so it is the one that the exit led to
        // and not the one the visit began in.
        const room_info& room = s.here().room();
        // The underscore at the end matters: it matches the rooms behind the fort but not
        // rm_forttamrivo itself, where he still has to find the exit.
        if (s.count(kind::goaltovan) > 0 || room.name.starts_with("rm_forttamrivo_")) return true;
        // The room must have at least one open exit, as back() needs a filled list.
        return take(*open_exits(room).back());
    }

    /// From the floor four cells below its top.
    bool bump(point block) {
        // He stands under the middle of the block: for the one at {672, 336} that is x 680 on the
        // floor at 400.
        if (!keys.go_to(block.x + 8, block.y + 64)) return false;
        keys.press(keys::jump, 15);
        // The jump has to play out before the caller sends him elsewhere.
        keys.step(60);
        return true;
    }

    void steer_to(double x, bool jumping) {
        // Aims with the place he would reach in 10 steps at his present speed, so that he brakes
        // in time. With 40 pixels to go, a speed of 3 leaves 10 and he pushes right, but a speed
        // of 5 gives -10 and he pushes left.
        keys_held{.across = sign(x - s.player().x - 10 * s.player().hspeed), .jump = jumping}.apply_to(s);
    }

    // The scene must be declared before the pilot, which is built from it.
    scene s;
    pilot keys{s};
};

TEST(campaign_room, has_every_open_exit_within_reach_and_every_arrival_leads_on) {
    for (const room_id id : rooms) {
        const room_info& room = *test_content().data.rooms.find(id);
        // Without this check a room with no exits would pass, because the loop below would have
        // nothing to try.
        ASSERT_FALSE(open_exits(room).empty()) << room.name;
        for (std::uint64_t seed = 1; const placement* exit : open_exits(room)) {
            SCOPED_TRACE(room.name + ", the exit at x " + std::to_string(pixel(exit->x)));
            // Each exit gets a fresh scene and the next seed, so nothing done on the way to one
            // exit helps or hinders another.
            visit v{id, seed++};
            EXPECT_TRUE(v.take(*exit) && v.leads_on()) << v.keys.whereabouts();
        }
    }
}

TEST(quarrow_hills, has_two_drums_that_lead_to_the_sky) {
    struct drum {
        point at, take_off;
        bool hidden;
    };
    for (const auto& [at, take_off, hidden] : {drum{{976, 112}, {924, 160}, false}, {{16, 208}, {40, 272}, true}}) {
        visit v{rm_quarrowhills};
        // Only the hidden drum has to be bumped out of its block first.
        ASSERT_TRUE(!hidden || v.bump(at));
        ASSERT_TRUE(v.keys.go_to(take_off.x, take_off.y)) << v.keys.whereabouts();
        // Entering the drum takes the player out of the room, so his presence is checked before
        // each steer_to, which reads his position.
        for (int steps = 0; steps < 100 && v.s.count(kind::tovan) > 0; ++steps, v.keys.step()) {
            v.steer_to(at.x + 8, true);
        }
        EXPECT_TRUE(v.keys.wait_until([&] { return v.s.in_room(rm_quarrowhills_sky); }, 100)) << v.keys.whereabouts();
    }
}

TEST(vellan, opens_its_hidden_door_to_the_bell) {
    visit v{rm_pipesatvellan};
    ASSERT_TRUE(v.bump({672, 336}));
    ASSERT_TRUE(v.keys.ring(kind::klavet)) << v.keys.whereabouts();
    ASSERT_TRUE(v.keys.take(kind::door_hidden, {704, 384})) << v.keys.whereabouts();
    // An arrival lies 8 pixels to the right of the warp's postx: 208 in this room's settings
    // becomes 216.
    EXPECT_EQ(v.s.player().x, 216);
}

TEST(vellan, opens_its_locked_door_to_the_key) {
    visit v{rm_pipesatvellan};
    ASSERT_TRUE(v.bump({768, 336}));
    ASSERT_TRUE(v.keys.pick_up(kind::key) && v.keys.go_to(808, 400)) << v.keys.whereabouts();
    // The key is put down in front of the door, whose middle is at x 808, before he tries to
    // enter.
    v.keys.let_go();
    ASSERT_TRUE(v.keys.take(kind::door, {800, 384})) << v.keys.whereabouts();
    EXPECT_EQ(v.s.player().position(), (point{1000, 80}));
    EXPECT_TRUE(v.leads_on()) << v.keys.whereabouts();
}

TEST(vellan, opens_its_boarded_door_to_a_bomb_and_its_keyhole_to_the_guarded_key) {
    visit v{rm_pipesatvellan};
    ASSERT_TRUE(v.keys.go_to(790, 400));
    // He changes form only to throw the bomb to the right from x 790, and is big again before he
    // goes through the door.
    v.keys.shape = form::bomb;
    v.keys.press(keys::right);
    v.keys.press(keys::action);
    ASSERT_TRUE(v.keys.wait_until([&] { return v.s.count(kind::door_bomb) == 0; }, 200));
    v.keys.shape = form::big;
    ASSERT_TRUE(v.keys.take(kind::door, {864, 384})) << v.keys.whereabouts();
    EXPECT_EQ(v.s.player().position(), (point{1736, 80}));

    ASSERT_TRUE(v.keys.pick_up(kind::key) && v.keys.reach(spot(2076, 100))) << v.keys.whereabouts();
    // Bringing the key to the keyhole is enough: no door is taken, and the room's result tells
    // that the secret exit was found.
    EXPECT_TRUE(v.keys.wait_until([&] { return v.s.shared().clear == room_result::secret_exit; }, 10));
}

TEST(facility, shelves_every_form_and_opens_its_vault_to_plunger_and_key) {
    visit v{rm_poweruppendrak};
    std::set<int> shelved;
    for (const instance& each : v.s.here().instances().of_kind(kind::block_view)) {
        // A shelf counts only if its picture stands still and fits its place, one every 32 pixels:
        // x 96 must show frame 1, x 128 frame 2. The set then counts different forms, so a
        // repeated one adds nothing.
        if (each.frame_speed == 0 && each.frame == (each.x - 96) / 32 + 1) shelved.insert(each.frame_index());
    }
    EXPECT_EQ(shelved.size(), 23U);

    // The order matters: the switch comes first, then the key is carried to the hidden door, and
    // only that door gives access to the one in the vault.
    ASSERT_TRUE(v.keys.ring(kind::eswitch)) << v.keys.whereabouts();
    ASSERT_TRUE(v.keys.go_to(2544, 272) && v.keys.pick_up(kind::key) && v.keys.go_to(2600, 272))
        << v.keys.whereabouts();
    v.keys.let_go();
    ASSERT_TRUE(v.keys.take(kind::door_hidden, {2592, 256})) << v.keys.whereabouts();
    ASSERT_TRUE(v.keys.take(kind::door, vault_door)) << v.keys.whereabouts();
    EXPECT_TRUE(v.leads_on()) << v.keys.whereabouts();
}

}  // namespace
}  // namespace game
