// The campaign as a whole.

#include "flow/campaign.h"

#include <set>

#include "core/game/fonts.h"
#include "level/kinds.h"
#include "support/boss_fights.h"

namespace game {
namespace {

// One campaign object lasts through all four levels, so each walk starts on the map where the
// level before it left him. The first three levels end at a flagpole and the save menu, the fort
// in its boss room.
TEST(campaign, is_played_from_the_title_to_the_prize_of_the_last_boss) {
    campaign s;
    for (const auto& [way, level] :
         {std::pair{"UR", rm_quarrowhills}, {"RRR", rm_pipesatvellan}, {"UU", rm_wildorvesk}}) {
        s.walk(way);
        s.enter_place();
        ASSERT_TRUE(s.in_room(level)) << way;

        pilot hands{s};
        ASSERT_TRUE(hands.wait_until([&] { return s.count(kind::levelsplash) == 0; }));
        ASSERT_TRUE(hands.take(kind::flagpole, s.the(kind::flagpole).position())) << hands.whereabouts();
        s.here().input().release_all();
        ASSERT_TRUE(s.step_until([&] { return s.count(kind::savemenu) > 0; }, 3000));
        s.press(keys::jump);
        s.await_map();
    }

    s.walk("RRU");
    s.enter_place();
    ASSERT_TRUE(s.in_room(rm_forttamrivo));
    pilot hands{s};
    ASSERT_TRUE(hands.wait_until([&] { return s.count(kind::levelsplash) == 0; }));
    ASSERT_TRUE(hands.take(kind::door, {3696, 192})) << hands.whereabouts();
    ASSERT_TRUE(s.in_room(rm_forttamrivo_tovorrak));
    EXPECT_TRUE(win_boss_room(s, hands)) << hands.whereabouts();
}

/// Calls `visit(value)` for every setting of that name in a room.
template <class Value, class Visit>
void for_each_setting(const room_info& room, std::string_view wanted, Visit visit) {
    // Visits follow the order of the placements and include repeats. The setting must hold exactly
    // the type Value: std::get throws on another one, which fails the calling test.
    for (const placement& placed : room.placements) {
        for (const auto& [name, value] : placed.settings) {
            if (name == wanted) visit(std::get<Value>(value));
        }
    }
}

TEST(campaign, has_27_hints_that_fit_the_box_and_only_numbers_that_resolve) {
    const assets& data = test_content().data;
    const canvas screen{data};
    int hints = 0, door_hints = 0;
    for (const auto& room : data.rooms.all()) {
        SCOPED_TRACE(room->name);
        for_each_setting<std::string>(*room, "varmsg", [&](const std::string& text) {
            // The text is wrapped to 210 before it is measured, so the height counts the lines
            // that wrapping adds.
            const extent size = screen.measure(messagefont, string_make_width(screen, messagefont, text, 210));
            EXPECT_TRUE(size.width <= 210 && size.height <= 70) << text;
            ++hints;
            door_hints += text.starts_with("This door will take you to ");
        });
        for_each_setting<double>(*room, "levelmusic",
                                 [&](double number) { EXPECT_TRUE(data.numbered_sounds.contains(pixel(number))); });
        for_each_setting<std::vector<double>>(*room, "anibg", [&](const std::vector<double>& numbers) {
            for (const double number : numbers) EXPECT_TRUE(data.numbered_backgrounds.contains(pixel(number)));
        });
    }
    // Both totals are exact, so a hint added to a room has to be counted here too. The 13 door
    // hints are among the 27.
    EXPECT_EQ(hints, 27);
    EXPECT_EQ(door_hints, 13);
}

TEST(campaign, has_a_way_from_the_map_into_every_room_of_its_levels) {
    const assets& data = test_content().data;
    std::set<std::string> reached;
    // A search outward from the map: the rim holds the rooms still to be looked into.
    for (std::vector<std::string> rim{"rm_worldmap"}; !rim.empty();) {
        const room_info& room = *data.rooms.find(room_id{rim.back()});
        rim.pop_back();
        for_each_setting<std::string>(room, "myroom", [&](const std::string& name) {
            // Only a name met for the first time joins the rim, so rooms that lead back to each
            // other cannot keep the search going.
            if (reached.insert(name).second) rim.push_back(name);
        });
    }
    for (const auto& room : data.rooms.all()) {
        for (const char* level :
             {"rm_quarrowhills", "rm_pipesatvellan", "rm_wildorvesk", "rm_forttamrivo", "rm_poweruppendrak"}) {
            // A room that starts with a level's name must have been reached. rm_pipesatvellan_cave
            // is held to this through rm_pipesatvellan, while a room that matches none of the five
            // passes.
            EXPECT_TRUE(!room->name.starts_with(level) || reached.contains(room->name)) << room->name;
        }
    }
}

}  // namespace
}  // namespace game
