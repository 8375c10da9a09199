/*
 * Pins the numbers that the rooms give to their settings, so that a change to a room's data shows
 * up as a failed row. A table names a room, a setting and the expected numbers; numbers_given
 * collects the actual ones from the loaded room, and the test compares the two. No scene is run,
 * as only the placements are read.
 */
#include "support/scene.h"

#include "names/rooms.h"

namespace game {
namespace {

/// Every number that a room gives to one setting, in the order of its instances.
struct tuning {
    room_id room;
    // A view of a string literal in the table below, which lives as long as the program.
    std::string_view setting;
    // An empty list is a claim as well: the room must give this setting no number at all.
    std::vector<double> values;
};

// Order and repeats count. The rows for postx and posty of one room go together by position: the
// fourth pair of rm_pipesatvellan is 992 and 80, the arrival behind its locked door. Only what has
// a row is checked, so a new setting needs a row of its own.
const std::vector<tuning> tunings{
    {rm_template, "leveltime", {500}},
    {rm_template, "levelmusic", {2}},
    {rm_quarrowhills, "leveltime", {}},
    {rm_quarrowhills, "levelmusic", {}},
    {rm_quarrowhills, "sprout", {}},
    {rm_quarrowhills_sky, "levelmusic", {4}},
    {rm_quarrowhills_sky, "sprout", {15, 7, -26}},
    {rm_quarrowhills_sky, "postx", {1168}},
    {rm_quarrowhills_sky, "posty", {96}},
    {rm_quarrowhills_sky, "xmin", {112}},
    {rm_quarrowhills_sky, "xmax", {832}},
    {rm_quarrowhills_sky, "setspeed", {2}},
    {rm_quarrowhills_bonus, "levelmusic", {10}},
    {rm_quarrowhills_bonus, "postx", {1168}},
    {rm_quarrowhills_bonus, "posty", {96}},
    {rm_pipesatvellan, "leveltime", {525}},
    {rm_pipesatvellan, "levelmusic", {4}},
    {rm_pipesatvellan, "sprout", {7, -19, -11, -25, 2, -22, 7, -12, 3}},
    {rm_pipesatvellan, "item", {-23, -16, -22}},
    {rm_pipesatvellan, "postx", {576, 208, 208, 992, 1728, 576, 208}},
    {rm_pipesatvellan, "posty", {368, 368, 368, 80, 80, 368, 368}},
    {rm_pipesatvellan, "ropelength", {4}},
    {rm_pipesatvellan, "anibg", {1, 2, 3, 2}},
    {rm_pipesatvellan, "type", {1}},
    {rm_pipesatvellan, "enemy", {4}},
    {rm_pipesatvellan, "xmin", {}},
    {rm_pipesatvellan, "xmax", {}},
    {rm_pipesatvellan_water, "leveltime", {250}},
    {rm_pipesatvellan_water, "levelmusic", {5}},
    {rm_pipesatvellan_water, "sprout", {6}},
    {rm_pipesatvellan_water, "postx", {1968}},
    {rm_pipesatvellan_water, "posty", {368}},
    {rm_pipesatvellan_cave, "levelmusic", {3}},
    {rm_pipesatvellan_cave, "sprout", {9, -15}},
    {rm_pipesatvellan_cave, "postx", {16, 992}},
    {rm_pipesatvellan_cave, "posty", {352, 80}},
    {rm_pipesatvellan_snow, "leveltime", {250}},
    {rm_pipesatvellan_snow, "levelmusic", {4}},
    {rm_pipesatvellan_snow, "sprout", {14}},
    {rm_pipesatvellan_snow, "item", {-24, -25, -17}},
    {rm_pipesatvellan_snow, "postx", {1968}},
    {rm_pipesatvellan_snow, "posty", {16}},
    {rm_pipesatvellan_snow, "ropelength", {4}},
    {rm_pipesatvellan_snow, "type", {-1, -1}},
    {rm_pipesatvellan_snow, "enemy", {2, 3}},
    {rm_pipesatvellan_snow, "setspeed", {2}},
    {rm_pipesatvellan_snow, "xmin", {}},
    {rm_pipesatvellan_snow, "xmax", {}},
    {rm_forttamrivo, "leveltime", {275}},
    {rm_forttamrivo, "levelmusic", {6}},
    {rm_forttamrivo, "sprout", {11, -21, -21, -11, 17, 3, 5, 14}},
    {rm_forttamrivo, "xmin", {1216, 1216}},
    {rm_forttamrivo, "xmax", {1808, 1808}},
    {rm_forttamrivo, "frame", {3, 1, 2, 0, 1, 1}},
    {rm_forttamrivo, "ready", {1, -1}},
    {rm_forttamrivo_classicvorrak, "xmin", {128}},
    {rm_forttamrivo_tovorrak, "sprout", {9}},
    {rm_poweruppendrak, "levelmusic", {8}},
    {rm_wildorvesk, "leveltime", {375}},
    {rm_wildorvesk, "levelmusic", {2}},
    {rm_wildorvesk, "sprout", {1, -21, 12, 13, -13, -16, -21, -28, 22, 24}},
    {rm_wildorvesk, "item", {-26, -14, -15, -27}},
    {rm_wildorvesk, "xmin", {304, 1328, 1888}},
    {rm_wildorvesk, "xmax", {1328, 1680, 2176}},
    {rm_wildorvesk, "ropelength", {3}},
    {rm_wildorvesk_cave, "leveltime", {375}},
    {rm_wildorvesk_cave, "levelmusic", {3}},
    {rm_wildorvesk_cave, "sprout", {-17, 12, 11, -19, -20}},
    {rm_wildorvesk_cave, "postx", {288, 1648}},
    {rm_wildorvesk_cave, "posty", {224, 352}},
    {rm_wildorvesk_cave, "vspeed", {1, 1, 1}},
    {rm_wildorvesk_cave, "time", {3, 2, 6}},
    {rm_wildorvesk_sky, "levelmusic", {4}},
    {rm_wildorvesk_sky, "postx", {1648}},
    {rm_wildorvesk_sky, "posty", {352}},
    {rm_wildorvesk_sky, "xmin", {112}},
    {rm_wildorvesk_sky, "xmax", {832}},
    {rm_wildorvesk_sky, "ropelength", {6}},
    {rm_wildorvesk_sky, "setspeed", {1}},
    {rm_wildorvesk_secret, "levelmusic", {2}},
    {rm_wildorvesk_secret, "sprout", {2, 3, 16, 10}},
};

// Joins the numbers of all instances into one flat list, in the order of the placements. If one
// instance gives 1 and the next gives the list 2, 3, the result is 1, 2, 3, and the borders
// between instances are lost.
std::vector<double> numbers_given(const room_info& room, std::string_view wanted) {
    std::vector<double> found;
    for (const placement& each : room.placements) {
        for (const auto& [name, value] : each.settings) {
            if (name != wanted) continue;
            // A value holds one type at a time, so at most one of these two branches applies. A
            // setting that holds text adds nothing and raises no error, so it looks the same as a
            // missing one.
            if (const auto* one = std::get_if<double>(&value)) found.push_back(*one);
            if (const auto* list = std::get_if<std::vector<double>>(&value)) {
                found.insert(found.end(), list->begin(), list->end());
            }
        }
    }
    return found;
}

TEST(campaign_rooms, keep_their_times_prizes_ranges_and_arrival_points) {
    for (const auto& [id, setting, values] : tunings) {
        // The room must exist in the loaded content, as the result of find is used directly.
        const room_info& room = *test_content().data.rooms.find(id);
        // The lists must agree in length, order and exact value. A mismatch does not stop the
        // loop, so one run reports every row that differs.
        EXPECT_EQ(numbers_given(room, setting), values) << room.name << ": " << setting;
    }
}

}  // namespace
}  // namespace game
