// Rooms only check what they use, so this uses everything that a level designer may.

#include <fstream>

#include <gtest/gtest.h>

#include "platform/data/room_loader.h"
#include "platform/data/sprite_loader.h"
#include "platform/data/temporary_folder.h"
#include "platform/data/toml_file.h"
#include "platform/engine/assets.h"
#include "platform/engine/catalogue.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

const fs::path data = TOVAN_DATA;

/// Stands in for a kind of the game, of which only the name matters here.
struct named_kind : kind_id {
    explicit named_kind(std::string_view name) : kind_id(name), text(name) {}
    std::string_view name() const { return text; }
    std::string_view text;
};

/// Two by two cells of each character of the shared legend that is not an instance.
std::string grid_of_the_whole_legend() {
    const toml_file legend(data / "rooms/legend.toml");
    std::string row;
    for (const toml_value& entry : legend.root().entries()) {
        if (entry.is_list() || !entry.find("kind")) row.append(2, entry.key()[0]);
    }
    return "grid = '''\n" + row + "\n" + row + "\n'''";
}

TEST(themes, each_has_every_picture_that_the_legend_calls_for) {
    const toml_file terrain(data / "terrain.toml");
    catalogue kinds;
    for (const toml_value& material : terrain.root().at("materials").entries()) {
        if (!material.find("kinds")) continue;
        for (const toml_value& kind : material.at("kinds").items()) {
            if (!kinds.find(kind_id{kind.text()})) kinds.add(named_kind{kind.text()});
        }
    }

    const temporary_folder folder;
    const fs::path rooms = folder.path() / "rooms";
    fs::create_directory(rooms);
    for (const char* shared : {"themes", "terrain.toml", "backgrounds.toml", "rooms/legend.toml"}) {
        fs::copy(data / shared, folder.path() / shared);
    }
    std::ofstream(rooms / "order.toml") << "order = []";
    for (const fs::path& theme : fs::directory_iterator(data / "themes")) {
        std::ofstream(rooms / theme.filename()) << "theme = " << theme.stem() << '\n' << grid_of_the_whole_legend();
    }

    assets loaded;
    load_sprites(data / "sprites", loaded);
    load_rooms(folder.path(), loaded, kinds);
    EXPECT_TRUE(loaded.rooms.find(room_id{"hills"}));
}

}  // namespace
}  // namespace engine
