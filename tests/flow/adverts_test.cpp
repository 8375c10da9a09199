/*
 * Checks when adverts are requested and how they hold up the game. One case swaps in a recorder
 * that logs the service's calls as text; another writes settings and watches the picture and the
 * step number instead. The last case covers a touch key that holds two keys at once.
 */
#include <gmock/gmock.h>

#include "flow/kinds.h"
#include "support/scene.h"

#include "names/rooms.h"

namespace game {
namespace {

struct recorder final : advert_service {
    std::vector<std::string> calls;

    units configured_units() const override { return {"b", "i"}; }
    void advert_init(const std::string& unit) override { calls.push_back("init " + unit); }
    void advert_load_interstitial() override { calls.push_back("load"); }
    void advert_show_interstitial() override { calls.push_back("show"); }
    // Unit and size run together in the log, so unit b at size 1 reads "b1"; a move logs the sum
    // of x and y.
    void advert_add_banner(const std::string& unit, int size) override { calls.push_back(unit + std::to_string(size)); }
    void advert_move_banner(int x, int y) override { calls.push_back("move " + std::to_string(x + y)); }
};

scene with_adverts() { return on_flat_ground({{.kind = kind::adbanner}, {.kind = kind::adinterstitial}}); }

TEST(adverts, are_asked_for_in_order) {
    // Declared before the scene, which is given a pointer to it: locals are destroyed in reverse
    // order, so the recorder outlives the scene.
    recorder service;
    scene s = with_adverts();
    s.manager().context().adverts = &service;
    s.step(19);
    EXPECT_THAT(service.calls, testing::IsEmpty());
    s.step(6);
    s.enter(rm_template);
    EXPECT_THAT(service.calls, testing::ElementsAre("init i", "load", "b1", "move 0", "show"));
    EXPECT_THAT(s.machine().debug_lines, testing::Contains("Add banner"));
}

TEST(adverts, show_and_hold_the_game_up_only_with_units_in_the_settings) {
    // A number where a text belongs, as in banner = 5, counts as no unit.
    for (const auto& [settings, shown] : {std::pair{"", false},
                                          {"[adverts]\nbanner = 5", false},
                                          {"[adverts]\nbanner = 'b'\ninterstitial = 'i'", true}}) {
        SCOPED_TRACE(settings);
        scene s = with_adverts();
        ASSERT_TRUE(s.machine().files.write("services.toml", settings));
        s.step(24);
        const std::size_t without_banner = s.here().picture().commands.size();
        s.step();
        EXPECT_EQ(s.here().picture().commands.size() > without_banner, shown);

        s.enter(rm_template);
        const auto arrived = s.here().step_number();
        s.step(60);
        // With an advert up, 60 steps of the machine leave the room's own step number where it
        // was; the click then lets it run again.
        EXPECT_EQ(s.here().step_number() == arrived, shown);
        s.click(10, 10);
        s.step(2);
        EXPECT_GT(s.here().step_number(), arrived);
    }
}

TEST(touch_keys, z_holds_action_and_alt) {
    scene s = on_flat_ground({{.kind = kind::Z, .x = 16, .y = 100}});
    s.click(63, 147);
    s.step();
    EXPECT_TRUE(s.here().input().down(keys::action) && s.here().input().down(keys::alt));
}

}  // namespace
}  // namespace game
