/*
 * Loads a whole data folder written on the spot, to check that the first listed room becomes the
 * starting one and that an empty list is refused.
 */
#include "platform/data/load_assets.h"

#include <fstream>

#include <gmock/gmock.h>

#include "platform/data/data_error.h"
#include "platform/data/temporary_folder.h"
#include "platform/engine/catalogue.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// A data folder with nothing in it but the room order.
assets load(const std::string& order) {
    const temporary_folder folder;
    const std::map<std::string, std::string> files{
        {"sprites/palette.toml", "palette = {}"},       {"music/numbers.toml", ""}, {"backgrounds.toml", ""},
        {"terrain.toml", "merge = {}\nmaterials = {}"}, {"rooms/legend.toml", ""},  {"rooms/order.toml", order},
        {"rooms/start.toml", "size = [16, 16]"},
    };
    for (const auto& [name, text] : files) {
        fs::create_directories((folder.path() / name).parent_path());
        // The unnamed stream closes at the end of the statement, so the text is written out before
        // load_assets reads it.
        std::ofstream(folder.path() / name) << text;
    }
    fs::create_directory(folder.path() / "sounds");
    catalogue kinds;
    // No kinds are needed, because the start room has a size and places nothing.
    kinds.seal();
    return load_assets(folder.path(), folder.path() / "sounds", kinds);
}

TEST(load_assets, a_game_starts_in_the_first_listed_room) {
    EXPECT_EQ(load("order = ['start']").first_room, room_id{"start"});
    EXPECT_THAT([] { load("order = []"); },
                testing::ThrowsMessage<data_error>(testing::HasSubstr("order.toml: no room is listed")));
}

}  // namespace
}  // namespace engine
