// Random keys and clicks in every room. ABUSE_STEPS and ABUSE_SEEDS in the environment make the run longer.

#include <cstdlib>

#include "support/scene.h"

namespace game {
namespace {

// Text that is not a number counts as 0, and then the loops below do not run at all.
int from_environment(const char* name, int usual) {
    const char* given = std::getenv(name);
    return given ? std::atoi(given) : usual;
}

/// Mashes the keys in one room, and goes back there whenever that leads out of it.
class monkey {
public:
    // The scene's seed is drawn from `chance_`, so `chance_` must be declared before `game_`. One
    // seed thus decides both the keys and the game's own chances.
    monkey(const room_info& room, int seed) : room_(room), chance_(seed), game_({.seed = chance_seed()}) { go_back(); }

    void step() {
        // Right and jump stand here twice and are drawn twice as often, which carries him onwards.
        // A key listed once is toggled about every 4 * 10 = 40 steps, so it stays down for a
        // while.
        constexpr std::array often{keys::left, keys::right, keys::right,  keys::up,      keys::down,
                                   keys::jump, keys::jump,  keys::action, key_code{'X'}, key_code{'Z'}};
        constexpr std::array seldom{keys::enter, keys::space, keys::alt, keys::backspace, keys::escape};
        if (chance_.one_in(4)) toggle(often[chance_.whole(0, often.size() - 1)]);
        if (chance_.one_in(150)) toggle(seldom[chance_.whole(0, seldom.size() - 1)]);
        if (chance_.one_in(60)) game_.click(chance_.below(room_.view.width), chance_.below(room_.view.height));
        if (chance_.one_in(60)) game_.type(std::string(1, static_cast<char>(chance_.whole(' ', '~'))));
        if (chance_.one_in(400)) game_.shared().powerup = any_form();
        if (chance_.one_in(200)) drop_him_elsewhere();

        game_.step();
        game_.take_sounds();
        // Counts steps spent outside the room, and waits for an open dialog to close before going
        // back. Returning by himself does not reset the count, so several short trips add up.
        if (&game_.here().room() != &room_ && ++steps_away_ > 100 && !game_.here().dialogs().open()) go_back();
    }

    int population() {
        int instances = 0;
        for ([[maybe_unused]] const instance& each : game_.here().instances().everyone()) ++instances;
        return instances;
    }

    /// Everything about the present moment that a second run could get differently.
    std::vector<double> fingerprint() {
        std::vector<double> numbers;
        game_.shared().for_each_number([&](const char*, auto value) { numbers.push_back(static_cast<double>(value)); });
        for (const instance& each : game_.here().instances().everyone()) {
            // The factor 1.0 turns the whole numbers into doubles, since a braced list of doubles
            // accepts no narrowing from integers.
            numbers.insert(numbers.end(), {1.0 * each.id(), each.x, each.y, each.frame, 1.0 * each.sprite().hash()});
        }
        return numbers;
    }

private:
    std::uint64_t chance_seed() { return chance_.whole(1, 1'000'000); }
    form any_form() { return static_cast<form>(chance_.whole(0, form_count - 1)); }
    void toggle(key_code code) { game_.here().input().down(code) ? game_.release(code) : game_.hold(code); }

    // Passes through the menu so that the room is entered anew even when he is still in it. The
    // state is set between the two, after the old room is left and before the new one can read it.
    void go_back() {
        steps_away_ = 0;
        game_.enter(room_id{"rm_menu"});
        game_state& state = game_.shared();
        state.powerup = any_form();
        state.dunmo = chance_.pick({mount::none, mount::none, mount::dinosaur, mount::shoe});
        state.ycolor = chance_.whole(0, 3);
        state.star = chance_.one_in(8) ? 300 : 0;
        state.postchange = arrival::as_placed;
        game_.enter(room_id{room_.name});
    }

    /// Random keys never get far by themselves.
    void drop_him_elsewhere() {
        world& here = game_.here();
        auto* hero = static_cast<tovan*>(here.instances().first(kind::tovan));
        if (!hero || hero->exists(kind::autoscroll)) return;
        const point at{chance_.below(here.room().size.width), chance_.below(here.room().size.height) - figure::height};
        // A spot is refused when his body, 16 wide and `figure::height` tall, would touch
        // something solid there. He then stays where he is until the next chance.
        if (hero->meets(area(at.x - 8, at.y, at.x + 8, at.y + figure::height), kind::solid)) return;
        hero->move_to(at.x, at.y);
        game_.manager().raise_barrier(3);
    }

    const room_info& room_;
    random_source chance_;
    scene game_;
    int steps_away_ = 0;
};

TEST(every_room, stands_up_to_random_keys_without_growing_for_ever) {
    constexpr int most_created = 1200;  // at one time; a storm's rain is the most that any room makes
    const int steps = from_environment("ABUSE_STEPS", 1500), seeds = from_environment("ABUSE_SEEDS", 1);
    for (const auto& room : test_content().data.rooms.all()) {
        for (int seed = 1; seed <= seeds; ++seed) {
            SCOPED_TRACE(room->name + ", seed " + std::to_string(seed));
            // Keeps the seeds of one room apart and varies them between rooms: seed 2 and a
            // remainder of 345 give 2345.
            monkey player{*room, seed * 1000 + static_cast<int>(room_id{room->name}.hash() % 1000)};
            int most = 0;
            EXPECT_NO_THROW(for (int step = 0; step < steps; ++step) {
                player.step();
                // Counting walks through every instance, so it is done at every 50th step: 30
                // times in the usual 1500.
                if (step % 50 == 0) most = std::max(most, player.population());
            });
            // A room with 500 placements must stay below 800 + 1200 = 2000, one with 1000 below
            // 2200.
            EXPECT_LT(most, std::max<int>(room->placements.size(), 800) + most_created);
        }
    }
}

TEST(every_room, runs_the_same_from_the_same_seed_and_keys) {
    for (const auto& room : test_content().data.rooms.all()) {
        // Both take their steps in turn within one process, so state that the two games shared by
        // mistake could also drive them apart.
        monkey one{*room, 7}, other{*room, 7};
        for (int step = 0; step < 400; ++step) {
            one.step();
            other.step();
        }
        EXPECT_EQ(one.fingerprint(), other.fingerprint()) << room->name;
    }
}

}  // namespace
}  // namespace game
