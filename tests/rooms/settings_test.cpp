#include "support/scene.h"

#include "names/rooms.h"

namespace game {
namespace {

/// Every number that a room gives to one setting, in the order of its instances.
struct tuning {
    room_id room;
    std::string_view setting;
    std::vector<double> values;
};

const std::vector<tuning> tunings{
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

std::vector<double> numbers_given(const room_info& room, std::string_view wanted) {
    std::vector<double> found;
    for (const placement& each : room.placements) {
        for (const auto& [name, value] : each.settings) {
            if (name != wanted) continue;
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
        const room_info& room = *test_content().data.rooms.find(id);
        EXPECT_EQ(numbers_given(room, setting), values) << room.name << ": " << setting;
    }
}

}  // namespace
}  // namespace game
