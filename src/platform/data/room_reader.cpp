/*
 * Turns one room file into a room, its scenery layers and the list of ids written in it. The look
 * is read first, because sprite names may refer to the theme's pictures; then the grids become
 * terrain and things by way of the legend; then come the things placed by position. Grid cells and
 * placed entries meet in add_thing, which sends pictures to the scenery builder and the rest to
 * the placements. The shared sources are only read, so several rooms can be read at once, each by
 * its own reader.
 */
#include "platform/data/room_reader.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/data/room_grid.h"
#include "platform/data/terrain.h"
#include "platform/engine/assets.h"
#include "platform/engine/catalogue.h"

namespace engine {
namespace {

constexpr int longest_side = 1 << 16;  // pixels
constexpr int decoration_depth = 100;

extent read_extent(const toml_value& value) {
    const auto sides = value.items(2);
    return {sides[0].whole(1, longest_side), sides[1].whole(1, longest_side)};
}

point read_position(const toml_value& entry) { return {entry.at("x").number(), entry.at("y").number()}; }

// Column 3, row 2 with cells of 16 pixels and an offset of 8, -4 gives x = 3 * 16 + 8 = 56 and y =
// 2 * 16 - 4 = 28.
point offset_position(const toml_value& entry, cell at, int cell_side) {
    point position{1.0 * at.column * cell_side, 1.0 * at.row * cell_side};
    if (const auto offset = entry.find("offset")) {
        const auto by = offset->items(2);
        position = {position.x + by[0].number(), position.y + by[1].number()};
    }
    return position;
}

// A flag becomes 1 or 0 and cannot be told from a number afterwards. The items of a list are all
// read as numbers.
setting_value read_setting_value(const toml_value& value) {
    if (value.is_text()) return value.text();
    if (value.is_flag()) return value.flag() ? 1.0 : 0.0;
    if (!value.is_list()) return value.number();
    std::vector<double> numbers;
    for (const toml_value& item : value.items()) numbers.push_back(item.number());
    return numbers;
}

class room_reader {
public:
    room_reader(const toml_value& file, const room_sources& sources) : file_(file), sources_(sources) {}

    // The result is moved out of the members, so a reader serves for one call.
    read_room_result read() && {
        file_.allow_only({"theme", "background", "pictures", "size", "view", "match", "cell", "grid", "behind", "place",
                          "legend", "include"});
        read_look();
        const std::vector<toml_value> parts = with_includes();
        read_grids(parts);
        for (const toml_value& part : parts) read_places(part);
        // A grid has already set the size, and a written size overrides it. Without a grid the
        // size is required.
        if (file_.find("size") || !file_.find("grid")) room_.size = read_extent(file_.at("size"));
        if (const auto view = file_.find("view")) room_.view = read_extent(*view);
        if (const auto match = file_.find("match")) room_.match = match->flag();
        room_.scenery = std::move(scenery_).finish();
        return {std::move(room_), std::move(written_ids_)};
    }

private:
    /// The files that the room takes in, and then its own.
    std::vector<toml_value> with_includes() const {
        // The room's own file goes last so that its legend overrides those of its includes, and
        // its placed things follow theirs.
        std::vector<toml_value> parts;
        if (const auto names = file_.find("include")) {
            for (const toml_value& name : names->items()) {
                const auto found = sources_.includes.find(name.text());
                if (found == sources_.includes.end()) name.fail("unknown include " + name.text());
                parts.push_back(found->second);
            }
        }
        parts.push_back(file_);
        return parts;
    }

    void read_places(const toml_value& part) {
        const auto list = part.find("place");
        if (!list) return;
        for (const toml_value& entry : list->items()) {
            // add_instance passes over this key, so without the check an offset here would be
            // ignored in silence.
            if (const auto offset = entry.find("offset")) offset->fail("only a legend entry has an offset");
            add_thing(entry, read_position(entry));
        }
    }

    void read_look() {
        std::optional<toml_value> background = file_.find("background");
        if (const auto name = file_.find("theme")) {
            const auto found = sources_.themes.find(name->text());
            if (found == sources_.themes.end()) name->fail("unknown theme " + name->text());
            theme_ = found->second;
            // The room's own background wins; the theme has to supply one only when the room gives
            // none.
            if (!background) background = theme_->at("background");
        }
        if (background && !background->text().empty()) {
            room_.background = sprite_id{sprite_named(background->text(), *background).name};
        }
        if (const auto pictures = file_.find("pictures")) {
            for (const toml_value& role : pictures->entries()) {
                // A room can replace only the roles that its theme has, so without a theme every
                // entry here fails.
                if (!themed_picture(role.key())) role.fail("the room's theme has no such picture to replace");
            }
        }
    }

    void read_grids(const std::vector<toml_value>& parts) {
        const auto front = file_.find("grid"), behind = file_.find("behind");
        if (!front && !behind) return;
        std::vector<room_grid> grids{room_grid(file_.at("grid"))};
        // This is a copy, since adding the second grid may move the first in memory.
        const cell size = grids[0].size();
        if (behind && grids.emplace_back(*behind).size() != size) behind->fail("it is not as large as the grid");
        // The side has to be known before any cell is read: positions are multiplied by it, and
        // terrain is refused at other sizes. A grid of 40 by 20 cells of 32 pixels makes a room of
        // 1280 by 640.
        if (const auto side = file_.find("cell")) cell_side_ = side->whole(1, 256);
        room_.size = {size.column * cell_side_, size.row * cell_side_};
        // The shared legend comes first, then the includes and the room itself, as a later entry
        // replaces an earlier one with the same letter.
        read_legend(sources_.legend);
        for (const toml_value& part : parts) {
            if (const auto more = part.find("legend")) read_legend(*more);
        }

        terrain land(size);
        if (behind) read_cells(grids[1], land, false);
        read_cells(grids[0], land, true);
        // Pieces can be judged incomplete only once both grids are in. The leftover names a cell
        // but no grid, so the front is blamed if its letter there stands for that material, and
        // otherwise the grid behind.
        if (const auto odd = land.find_leftover()) {
            const room_grid& grid = holds(grids[0].at(odd->at), *odd->of) ? grids.front() : grids.back();
            grid.fail(odd->at, odd->of->name + " comes in pieces of " + std::to_string(odd->of->span.column) + " by " +
                                   std::to_string(odd->of->span.row) + " cells");
        }
        const std::vector<placement> ground = land.instances(sources_.materials);
        // The cells have already added their things, so the ground is inserted ahead of them to
        // come first in the room.
        room_.placements.insert(room_.placements.begin(), ground.begin(), ground.end());
        land.paint(scenery_, [&](const std::string& name) -> const sprite_info& {
            // Paint has no line of its own in the file, so a missing picture is reported at the
            // theme, or at the grid if the room names no theme.
            return sprite_named(name, file_.find("theme").value_or(*front));
        });
    }

    void read_legend(const toml_value& table) {
        for (const toml_value& entry : table.entries()) {
            if (entry.key().size() != 1 || entry.key()[0] == room_grid::empty) {
                entry.fail("a legend's key is one character other than the dot");
            }
            // The whole meaning is replaced, not extended, and is unsorted again. A single entry
            // is treated as a list of one.
            legend_[entry.key()[0]] = {entry.is_list() ? entry.items() : std::vector{entry}};
        }
    }

    void read_cells(const room_grid& grid, terrain& land, bool in_front) {
        for (int row = 0; row < grid.size().row; ++row) {
            for (int column = 0; column < grid.size().column; ++column) {
                const cell at{column, row};
                const char letter = grid.at(at);
                if (letter == room_grid::empty) continue;
                const auto found = legend_.find(letter);
                if (found == legend_.end()) grid.fail(at, std::string("the legend has no ") + letter);
                meaning& means = found->second;
                if (!means.sorted) sort_out(means);
                for (const material* what : means.materials) land.add(*what, at);
                // Each occurrence of the letter adds its things anew. An id in a legend entry is
                // thus recorded once per cell, and a letter used twice fails the later check for
                // repeated ids.
                for (const toml_value& thing : means.entries) add_thing(thing, offset_position(thing, at, cell_side_));
                // Any letter of the front grid occupies its cell, even one that stands only for
                // things; cells of the grid behind do not.
                if (in_front) land.occupy(at);
            }
        }
    }

    /// What one character stands for. It is looked into on first use, so that a room pays only for its own.
    struct meaning {
        std::vector<toml_value> entries;  ///< once sorted, those that are not terrain
        // These point into the shared terrain rules, which have to outlive the reader.
        std::vector<const material*> materials;
        bool sorted = false;
    };

    void sort_out(meaning& means) const {
        // The list is taken out first, because the loop puts the entries that are not terrain back
        // into the same member.
        for (const toml_value& entry : std::exchange(means.entries, {})) {
            const auto name = entry.find("terrain");
            if (!name) {
                for (const char* key : {"x", "y"}) {
                    if (const auto stray = entry.find(key)) stray->fail("a legend entry is moved by its offset");
                }
                means.entries.push_back(entry);
                continue;
            }
            entry.allow_only({"terrain"});
            if (cell_side_ != cell_size) name->fail("terrain needs cells of the usual size");
            const material* what = sources_.materials.find(name->text());
            if (!what) name->fail("unknown terrain " + name->text());
            // Called only for its failure, so that an unknown kind is reported at the legend entry
            // that brought the terrain in.
            for (const std::string& kind : what->kinds) kind_named(kind, *name);
            means.materials.push_back(what);
        }
        means.sorted = true;
    }

    bool holds(char letter, const material& what) const {
        const auto found = legend_.find(letter);
        // Materials are compared by address, which works because all of them come from the same
        // rules. A letter that was never sorted has none and gives false.
        return found != legend_.end() && std::ranges::count(found->second.materials, &what) > 0;
    }

    void add_thing(const toml_value& entry, point position) {
        if (entry.find("scenery")) {
            add_scenery(entry, position);
        } else {
            add_instance(entry, position);
        }
    }

    void add_scenery(const toml_value& entry, point position) {
        entry.allow_only({"scenery", "x", "y", "offset", "frame", "depth"});
        const toml_value name = entry.at("scenery");
        const sprite_info& sprite = sprite_named(name.text(), name);
        const auto frame = entry.find("frame"), depth = entry.find("depth");
        // With 4 frames, 0 to 3 may be written. A written frame holds the picture still; without
        // one, a sprite of several frames is animated from frame 0.
        scenery_.add({.sprite = &sprite,
                      .frame = frame ? frame->whole(0, sprite.frame_count() - 1) : 0,
                      .x = pixel(position.x),
                      .y = pixel(position.y),
                      .animated = !frame && sprite.frame_count() > 1},
                     depth ? depth->whole() : decoration_depth);
    }

    void add_instance(const toml_value& entry, point position) {
        const toml_value name = entry.at("kind");
        placement placed{.kind = kind_named(name.text(), name), .x = position.x, .y = position.y};
        for (const toml_value& value : entry.entries()) {
            const std::string_view key = value.key();
            if (key == "id") {
                // Zero is kept to mean that no id was written, and the ids from the first
                // automatic one upwards are handed out later.
                placed.id = value.whole(1, first_automatic_id - 1);
                written_ids_.push_back(value);
            } else if (key == "xscale") {
                placed.xscale = value.number();
            } else if (key == "yscale") {
                placed.yscale = value.number();
            } else if (key != "kind" && key != "x" && key != "y" && key != "offset") {
                placed.settings.push_back({std::string(key), read_setting_value(value)});
                // Keys not handled above count as settings, so the catalogue decides whether the
                // kind accepts them. All rooms are declared by now, so a setting may name one that
                // has not been read yet.
                const auto fault = sources_.kinds.check(placed.kind, placed.settings.back(), sources_.known);
                if (fault) value.fail(*fault);
            }
        }
        room_.placements.push_back(std::move(placed));
    }

    kind_id kind_named(const std::string& name, const toml_value& user) const {
        if (!sources_.kinds.find(kind_id{name})) user.fail("unknown kind " + name);
        return kind_id{name};
    }

    /// A name may hold a "{role}", which stands for the room's or its theme's picture of that role.
    const sprite_info& sprite_named(std::string name, const toml_value& user) const {
        // If the role wall has the picture brick, "{wall}_top" becomes "brick_top". Only the first
        // pair of braces is replaced. Without an opening brace the second search finds nothing
        // either, and the name is used as it stands.
        const std::size_t start = name.find('{'), end = name.find('}', start);
        if (end != std::string::npos) {
            const std::string role = name.substr(start + 1, end - start - 1);
            const auto own = file_.find("pictures");
            auto picture = own ? own->find(role) : std::nullopt;
            // The room's own picture goes before the theme's.
            if (!picture) picture = themed_picture(role);
            if (!picture) file_.at("theme").fail("the theme has no picture " + role);
            name.replace(start, end - start + 1, picture->text());
        }
        const sprite_info* sprite = sources_.known.sprites.find(sprite_id{name});
        if (!sprite) user.fail("unknown sprite " + name);
        return *sprite;
    }

    std::optional<toml_value> themed_picture(std::string_view role) const {
        return theme_ ? theme_->at("pictures").find(role) : std::nullopt;
    }

    toml_value file_;
    const room_sources& sources_;
    // Set by read_look, and left empty when the room names no theme.
    std::optional<toml_value> theme_;
    int cell_side_ = cell_size;
    std::map<char, meaning> legend_;
    scenery_builder scenery_;
    room_info room_;
    std::vector<toml_value> written_ids_;
};

}  // namespace

read_room_result read_room(const toml_value& file, const room_sources& sources) {
    return room_reader(file, sources).read();
}

}  // namespace engine
