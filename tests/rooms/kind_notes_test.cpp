// The notes in docs/kinds describe each kind that a room may place. Each of them is placed by some room, so that the
// levels show it at work.

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "support/scene.h"

namespace game {
namespace {

/// The names in the first column of the tables that list kinds. A name that begins with "_" stands for the first
/// name of its cell with its last part replaced, as `conveyor_left`, `_right`.
std::vector<std::string> kinds_in_notes(const std::filesystem::path& notes) {
    static const std::regex quoted{"`([^`]+)`"};
    std::vector<std::string> names;
    std::ifstream file{notes};
    bool in_kind_table = false;
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with('|')) {
            in_kind_table = false;
            continue;
        }
        const std::string first_cell = line.substr(1, line.find('|', 1) - 1);
        if (first_cell.find("kind") != std::string::npos && first_cell.find('`') == std::string::npos) {
            in_kind_table = true;
            continue;
        }
        if (!in_kind_table) continue;
        std::string stem;
        for (std::sregex_iterator each{first_cell.begin(), first_cell.end(), quoted}, end; each != end; ++each) {
            const std::string name = (*each)[1];
            if (name.starts_with('_')) {
                names.push_back(stem + name);
                continue;
            }
            if (stem.empty()) stem = name.substr(0, name.rfind('_'));
            names.push_back(name);
        }
    }
    return names;
}

TEST(kind_notes, name_only_kinds_that_some_room_places) {
    const content& loaded = test_content();
    std::set<std::uint32_t> placed;
    for (const auto& room : loaded.data.rooms.all()) {
        for (const placement& each : room->placements) placed.insert(each.kind.hash());
    }

    int named = 0;
    for (const auto& notes : std::filesystem::directory_iterator{TOVAN_KIND_NOTES}) {
        for (const std::string& name : kinds_in_notes(notes.path())) {
            const kind_info* kind = loaded.kinds.find(kind_id{name});
            if (!kind) continue;  // a letter of the legend, or a setting
            ++named;
            EXPECT_TRUE(placed.contains(kind->id.hash())) << name << " of " << notes.path().filename();
        }
    }
    EXPECT_GT(named, 300) << "the notes were not read";
}

}  // namespace
}  // namespace game
