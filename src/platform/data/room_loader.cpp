/*
 * Builds the rooms in passes. All names are declared first, then the files are read in parallel
 * into separate results, and only then are the results checked, moved into the declared rooms,
 * given ids and linked. The shared legend, themes, includes and terrain rules are gathered before
 * the threads start and are only read by them.
 */
#include "platform/data/room_loader.h"

#include <charconv>
#include <set>

#include "platform/data/parallel.h"
#include "platform/data/room_reader.h"
#include "platform/engine/assets.h"

namespace engine {
namespace {

std::string name_of(const toml_file& file) { return file.path().stem().string(); }

/// Settings name rooms, so all names are known before any room is read.
std::vector<room_info*> declare_rooms(const std::vector<toml_file>& files, assets& into) {
    std::vector<room_info*> rooms;
    for (const toml_file& file : files) {
        // Rooms are known by the file name without its extension, so two files with the same stem
        // would claim one name.
        if (const room_info* rival = into.rooms.find(room_id{name_of(file)})) {
            throw data_error(file.path().string(), 0, "there is already a room " + rival->name);
        }
        // The pointers are used until the ids are handed out, so adding further rooms must not
        // move the earlier ones.
        rooms.push_back(&into.rooms.add({.name = name_of(file)}));
    }
    return rooms;
}

void check_written_ids(const std::vector<read_room_result>& results) {
    std::map<int, toml_value> taken;
    for (const read_room_result& result : results) {
        for (const toml_value& id : result.written_ids) {
            // Ids are unique across all rooms, not just within one. The first holder stays in the
            // map, so the message can point to it.
            const auto [first, is_new] = taken.emplace(id.whole(), id);
            if (is_new) continue;
            id.fail("the id " + std::to_string(id.whole()) + " is already used at " + first->second.file() + ":" +
                    std::to_string(first->second.line()));
        }
    }
}

void hand_out_ids(const std::vector<room_info*>& rooms) {
    int next_id = first_automatic_id;
    for (room_info* room : rooms) {
        for (placement& placed : room->placements) {
            // Written ids lie below the first automatic one, so the two ranges cannot meet. The
            // count runs on from room to room, so a new placement shifts the automatic ids after
            // it.
            if (placed.id == 0) placed.id = next_id++;
        }
    }
}

void link_in_order(const toml_value& file, assets& into) {
    file.allow_only({"order"});
    std::set<const room_info*> listed;
    room_info* previous = nullptr;
    for (const toml_value& name : file.at("order").items()) {
        const room_id id{name.text()};
        room_info* room = into.rooms.find(id);
        if (!room) name.fail("unknown room " + name.text());
        if (!listed.insert(room).second) name.fail(name.text() + " is listed twice");
        // The order a, b gives a the next room b, and b the previous room a. Rooms that are not
        // listed stay loaded but unlinked.
        if (previous) {
            previous->next = id;
            room->previous = room_id{previous->name};
        } else {
            into.first_room = id;
        }
        previous = room;
    }
}

void number_backgrounds(const toml_value& file, assets& into) {
    for (const toml_value& entry : file.entries()) {
        const std::string_view key = entry.key();
        int number = 0;
        const auto [end, fault] = std::from_chars(key.data(), key.data() + key.size(), number);
        // The parse stops at the first character that is no digit, so "12a" yields 12 without a
        // fault; comparing the end rejects it.
        if (fault != std::errc{} || end != key.data() + key.size()) entry.fail("a background's key is its number");
        if (!into.sprites.find(sprite_id{entry.text()})) entry.fail("unknown sprite " + entry.text());
        into.numbered_backgrounds[number] = sprite_id{entry.text()};
    }
}

}  // namespace

void load_rooms(const std::filesystem::path& data_folder, assets& into, const catalogue& kinds) {
    number_backgrounds(toml_file(data_folder / "backgrounds.toml").root(), into);

    const toml_file legend(data_folder / "rooms/legend.toml"), order(data_folder / "rooms/order.toml");
    const terrain_rules materials(toml_file(data_folder / "terrain.toml").root());
    const std::vector<toml_file> themes = read_toml_folder(data_folder / "themes");
    room_sources sources{into, kinds, materials, legend.root()};
    for (const toml_file& theme : themes) {
        theme.root().allow_only({"background", "pictures"});
        sources.themes.emplace(name_of(theme), theme.root());
    }
    const std::vector<toml_file> includes = read_toml_folder(data_folder / "includes");
    for (const toml_file& part : includes) {
        part.root().allow_only({"place", "legend"});
        sources.includes.emplace(name_of(part), part.root());
    }

    std::vector<toml_file> files = read_toml_folder(data_folder / "rooms");
    // These two lie among the rooms but are not rooms themselves.
    std::erase_if(files,
                  [&](const toml_file& file) { return file.path() == legend.path() || file.path() == order.path(); });
    const std::vector<room_info*> rooms = declare_rooms(files, into);
    std::vector<read_room_result> results(files.size());
    // Each call writes only to its own slot, and the assets are not changed meanwhile, so no lock
    // is needed.
    for_each_in_parallel(files.size(), [&](std::size_t i) { results[i] = read_room(files[i].root(), sources); });
    check_written_ids(results);

    for (std::size_t i = 0; i < rooms.size(); ++i) {
        // The result has no name, so the declared one is carried over. Assigning in place keeps
        // the room's address. Linking has to wait until after this, as the assignment would wipe
        // the neighbours.
        results[i].room.name = rooms[i]->name;
        *rooms[i] = std::move(results[i].room);
    }
    hand_out_ids(rooms);
    link_in_order(order.root(), into);
}

}  // namespace engine
