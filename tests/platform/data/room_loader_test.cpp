/*
 * Writes small sets of room files into a temporary folder, loads them and checks the placements,
 * scenery, links and errors that come out. load adds the shared legend, terrain and theme to what
 * a test gives, and load_grid wraps rows of characters into a room named a, so that a test spells
 * out only what it is about. areas_of and cells_showing turn the result back into cells of 16
 * pixels, to be compared with the grid. The last test feeds in one broken file at a time and
 * expects the place and the cause in the message.
 */
#include "platform/data/room_loader.h"

#include <fstream>
#include <random>

#include <gmock/gmock.h>

#include "platform/data/data_error.h"
#include "platform/data/temporary_folder.h"
#include "platform/engine/assets.h"
#include "platform/engine/catalogue.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using files = std::map<std::string, std::string>;

// U names a kind that the catalogue lacks. That passes as long as no grid uses the letter; the
// table of errors does use it and gets the legend's own line, 8, since the text starts with a line
// break.
const files shared_files{
    {"backgrounds.toml", "13 = 'spr_sky'"},
    {"themes/moor.toml", "background = 'spr_sky'\npictures = { ground = 'peat', tree = 'spr_tree' }"},
    {"rooms/order.toml", "order = []"},
    {"rooms/legend.toml", R"(
        '#' = { terrain = 'ground' }
        I = { terrain = 'ice' }
        '=' = { terrain = 'ledge' }
        '<' = { terrain = 'ramp' }
        T = { scenery = '{tree}', offset = [8, 16] }
        D = { kind = 'door', offset = [8, -16] }
        U = { kind = 'unused_and_unknown' })"},
    {"terrain.toml", R"(
        merge = { wall = 'both', floor = 'across' }
        [materials]
        ground = { kinds = ['wall'], look = '{ground}', tilings = ['turf'], depth = 10 }
        ice = { kinds = ['wall', 'floor'] }
        ledge = { kinds = ['floor'] }
        ramp = { kinds = ['ramp'], span = [2, 1], group = 'ground', bare = ['up', 'left'] }
        [tilings]
        turf = [{ sprite = 'spr_top_*', open = ['up'], coat = 1 }, { sprite = 'spr_side', open = ['right'] },
                { sprite = 'spr_weed', open = ['up'], free = ['up'], depth = 90 }])"},
};

struct door : instance {
    room_id target;
    bool locked = false;
};

assets load(files given) {
    catalogue kinds;
    for (const kind_id kind : {kind_id{"wall"}, kind_id{"floor"}, kind_id{"ramp"}}) kinds.add(kind);
    kinds.add<door>(kind_id{"door"}).setting("target", &door::target).setting("locked", &door::locked);
    kinds.seal();
    assets loaded;
    for (const char* name : {"spr_sky", "spr_tree", "spr_top_peat", "spr_top_sand", "spr_side", "spr_weed"}) {
        // The far edge lies 40 - 10 = 30 pixels from the origin, which is the reach expected of
        // the layers below.
        loaded.sprites.add({.name = name, .width = 40, .height = 16, .origin_x = 10, .frames = {{}}});
    }
    const temporary_folder folder;
    // insert leaves a key that is already there alone, so a test's own order.toml or
    // backgrounds.toml replaces the shared one.
    given.insert(shared_files.begin(), shared_files.end());
    for (const auto& [name, text] : given) {
        std::filesystem::create_directories((folder.path() / name).parent_path());
        std::ofstream(folder.path() / name) << text;
    }
    load_rooms(folder.path(), loaded, kinds);
    return loaded;
}

assets load_grid(const std::string& rows, const std::string& more = "") {
    return load({{"rooms/a.toml", "theme = 'moor'\ngrid = '''\n" + rows + "'''\n" + more}});
}

const room_info& room(const assets& data, std::string_view name = "a") { return *data.rooms.find(room_id{name}); }

/// In cells.
std::vector<box> areas_of(const assets& data, kind_id kind) {
    std::vector<box> found;
    for (const placement& each : room(data).placements) {
        if (each.kind != kind) continue;
        // Position is in pixels and scale in cells, and a box includes its last cell: a wall at x
        // = 96 with xscale 2 gives columns 6 to 7.
        found.push_back(area(each.x / 16, each.y / 16, each.x / 16 + each.xscale - 1, each.y / 16 + each.yscale - 1));
    }
    return found;
}

std::vector<point> cells_showing(const assets& data, std::string_view sprite) {
    std::vector<point> found;
    for (const scenery_layer& layer : room(data).scenery) {
        for (const scenery_piece& piece : layer.pieces) {
            if (piece.sprite->name == sprite) found.push_back({piece.x / 16.0, piece.y / 16.0});
        }
    }
    return found;
}

TEST(room_loader, places_terrain_then_both_grids_then_the_list) {
    const assets data =
        load({{"rooms/deep/b.toml", "size = [100, 50]\nview = [10, 20]\nmatch = true"}, {"rooms/a.toml", R"(
        theme = 'moor'
        grid = ["..\n##", "D.E\n###"]
        behind = "D....\n....."
        place = [{ kind = 'door', x = 1.5, y = 2, id = 7, xscale = -1, target = 'b' }]
        legend = { E = { kind = 'door', locked = true } })"}});
    const room_info& a = room(data);
    EXPECT_EQ(a.size, (extent{80, 32}));
    EXPECT_EQ(a.background, sprite_id{"spr_sky"});
    std::vector<point> positions;
    for (const placement& each : a.placements) positions.push_back({each.x, each.y});
    // The two parts, 2 and 3 columns wide, stand side by side, so the D of the second is in column
    // 2: 32 + 8 = 40, and its offset lifts it to -16. The same offset puts the D of behind at 8. E
    // has no offset and stays at column 4, x = 64. The row of ground is a single wall at (0, 16).
    ASSERT_THAT(positions, ElementsAre(point{0, 16}, point{8, -16}, point{40, -16}, point{64, 0}, point{1.5, 2}));
    EXPECT_EQ(a.placements[3].settings.at(0).value, setting_value{1.0});
    EXPECT_EQ(a.placements[4].xscale, -1);
    // Only target is a setting; the position, the id and the scale belong to the placement itself.
    EXPECT_EQ(a.placements[4].settings.size(), 1);

    EXPECT_EQ(room(data, "b").view, (extent{10, 20}));
    EXPECT_TRUE(room(data, "b").match);
    EXPECT_FALSE(room(data, "b").background);
}

TEST(room_loader, links_the_listed_rooms_and_gives_every_instance_its_own_id) {
    const std::string two_doors = "grid = 'DD'\n";
    const assets data = load({{"rooms/a.toml", two_doors + "place = [{ kind = 'door', x = 0, y = 0, id = 7 }]"},
                              {"rooms/b.toml", two_doors},
                              {"rooms/c.toml", two_doors},
                              {"rooms/order.toml", "order = ['c', 'a']"}});
    EXPECT_EQ(data.first_room, room_id{"c"});
    EXPECT_EQ(room(data, "c").next, room_id{"a"});
    EXPECT_EQ(room(data, "a").previous, room_id{"c"});
    // b is loaded but not listed, so it has no neighbours.
    EXPECT_FALSE(room(data, "a").next || room(data, "b").next || room(data, "c").previous);
    EXPECT_EQ(data.numbered_backgrounds.at(13), sprite_id{"spr_sky"});

    std::vector<int> ids;
    for (const auto& each : data.rooms.all()) {
        for (const placement& placed : each->placements) ids.push_back(placed.id);
    }
    // Automatic ids run on from room to room starting at 100000; the 7 given by hand uses none of
    // them up.
    EXPECT_THAT(ids, ElementsAre(100000, 100001, 7, 100002, 100003, 100004, 100005));
}

TEST(terrain, merges_across_materials_but_keeps_one_way_floors_apart) {
    const assets data = load_grid(
        "==..<<<<\n"
        "==....##\n"
        "#I##..##\n"
        "#I######\n");
    // Ice and ground both make walls and so join. Equal runs in neighbouring rows become one area,
    // as columns 6 to 7 do in rows 1 and 2; row 3 runs from 0 to 7 and stays apart. Floors merge
    // only across, so the two rows of ledge stay separate.
    EXPECT_THAT(areas_of(data, kind_id{"wall"}), ElementsAre(box{6, 1, 7, 2}, box{0, 2, 3, 2}, box{0, 3, 7, 3}));
    EXPECT_THAT(areas_of(data, kind_id{"floor"}),
                ElementsAre(box{0, 0, 1, 0}, box{0, 1, 1, 1}, box{1, 2, 1, 2}, box{1, 3, 1, 3}));
    // A ramp piece spans two cells at scale 1, and areas_of reports it as one: four cells give
    // pieces at columns 4 and 6.
    EXPECT_THAT(areas_of(data, kind_id{"ramp"}), ElementsAre(spot(4, 0), spot(6, 0)));
}

TEST(terrain, merged_areas_cover_every_cell_once_and_no_other) {
    constexpr int side = 40;
    std::mt19937 dice(1);
    std::string rows, covered;
    for (int row = 0; row < side; ++row, rows += '\n') {
        for (int column = 0; column < side; ++column) rows += dice() % 3 ? '#' : '.';
        covered += std::string(side, '.') + '\n';
    }
    for (const box& each : areas_of(load_grid(rows), kind_id{"wall"})) {
        for (int row = each.top; row <= each.bottom; ++row) {
            for (int column = each.left; column <= each.right; ++column) {
                // A cell covered once turns into #, one covered again into 2, and a missed one
                // stays a dot, so one comparison with the rows finds gaps, overlaps and overreach.
                // A row takes side + 1 characters because of its line break.
                char& mark = covered.at(row * (side + 1) + column);
                mark = mark == '.' ? '#' : '2';
            }
        }
    }
    EXPECT_EQ(covered, rows);
}

TEST(terrain, shows_edges_only_toward_open_cells) {
    const assets data = load_grid(
        "..T....#\n"
        "..#<<#.#\n"
        "########\n");
    // Neither under the ramp nor at the rim, but beside the ramp's thin end.
    EXPECT_THAT(cells_showing(data, "spr_top_peat"),
                ElementsAre(point{0, 2}, point{1, 2}, point{2, 1}, point{5, 1}, point{6, 2}));
    // The ramp's left side is bare, so the ground at (2, 1) shows its side towards it.
    EXPECT_THAT(cells_showing(data, "spr_side"), ElementsAre(point{2, 1}, point{5, 1}));
    // The weed also needs the cell above to be free: the tree above (2, 1) keeps it away, though
    // not the top edge.
    EXPECT_THAT(cells_showing(data, "spr_weed"), ElementsAre(point{0, 2}, point{1, 2}, point{5, 1}, point{6, 2}));

    std::vector<std::string> back_to_front;
    for (const scenery_layer& layer : room(data).scenery) {
        back_to_front.push_back(layer.pieces.at(0).sprite->name);
        EXPECT_EQ(layer.reach, 30);
    }
    // A greater depth lies further back: the weed at 90 is behind the ground's 10, and at equal
    // depth the coat of 1 puts the top in front of the side.
    EXPECT_THAT(back_to_front, ElementsAre("spr_tree", "spr_weed", "spr_side", "spr_top_peat"));
}

TEST(terrain, takes_the_rooms_own_pictures_before_the_themes) {
    EXPECT_THAT(cells_showing(load_grid(".\n#\n", "pictures = { ground = 'sand' }"), "spr_top_sand"),
                ElementsAre(point{0, 1}));
}

TEST(room_loader, names_the_file_the_line_and_the_fault) {
    struct fault {
        std::string file, text, where, what;
    };
    const std::string a = "rooms/a.toml", sized = "size = [9, 9]\n", at_0 = sized + "place = [{ x = 0, y = 0, ";
    for (const auto& [file, text, where, what] : std::vector<fault>{
             {a, "grid = ['''\n..\n..\n''', '''\n..\n.Q\n''']", "a.toml:6", "no Q (column 2)"},
             {a, "grid = '''\n...\n..\n'''", "a.toml:3", "2 cells"},
             {a, "grid = [\"..\\n..\",\n'..']", "a.toml:2", "1 rows"},
             {a, "grid = '..'\nbehind = '.'", "a.toml:2", "not as large"},
             {a, sized + "include = ['keys']", "a.toml:2", "unknown include keys"},
             {a, "grid = []", "a.toml:1", "no cells"},
             {a, "grid = '''\n....\n<<<.\n'''", "a.toml:3", "ramp comes in pieces of 2 by 1 cells (column 3)"},
             {a, "grid = '#'", "a.toml", "theme"},
             {a, "grid = 'U'", "legend.toml:8", "unknown kind unused_and_unknown"},
             {a, "grid = 'Z'\nlegend = { Z = { terrain = 'mud' } }", "a.toml:2", "unknown terrain mud"},
             {a, "grid = 'ZZ'\nlegend = { Z = { kind = 'door', id = 4 } }", "a.toml:2", "id 4 is already used"},
             {a, sized + "theme = 'moon'", "a.toml:2", "unknown theme moon"},
             {a, sized + "theme = 'moor'\npictures = { grund = 'sand' }", "a.toml:3", "grund"},
             {a, sized + "colour = 1", "a.toml:2", "colour"},
             {a, "view = [9, 9]", "a.toml", "size"},
             {a, at_0 + "kind = 'door', hinge = 1 }]", "a.toml:2", "no setting hinge"},
             {a, at_0 + "kind = 'door', target = 'nowhere' }]", "a.toml:2", "target"},
             {a, at_0 + "kind = 'door', id = 100000 }]", "a.toml:2", "id"},
             {a, at_0 + "kind = 'door', id = 5 }]", "b.toml:2", "a.toml:2"},
             {a, at_0 + "scenery = 'spr_cow' }]", "a.toml:2", "unknown sprite spr_cow"},
             {"rooms/more/b.toml", sized, "more/b.toml", "already a room b"},
             {"rooms/order.toml", "order = ['b',\n'c']", "order.toml:2", "unknown room c"},
             {"rooms/order.toml", "order = ['b',\n'b']", "order.toml:2", "listed twice"},
             {"backgrounds.toml", "1x = 'spr_sky'", "backgrounds.toml:1", "number"},
         }) {
        SCOPED_TRACE(text);
        const files given{{file, text}, {"rooms/b.toml", at_0 + "kind = 'door', id = 5 }]"}};
        EXPECT_THAT([&] { load(given); }, ThrowsMessage<data_error>(AllOf(HasSubstr(where), HasSubstr(what))));
    }
}

}  // namespace
}  // namespace engine
