/*
 * Runs the game without a window, one requested step at a time. Input goes straight into the
 * current world and is read by the next step. Names of started sounds are gathered around each
 * step until the caller takes them.
 */
#include "app/harness.h"

#include "platform/data/temporary_folder.h"

namespace game {

windowless_host::windowless_host(const std::string& folder)
    : host(folder), temporary_(folder.empty() ? std::make_unique<temporary_folder>() : nullptr) {
    if (temporary_) files = file_store{temporary_->path()};
}

windowless_host::~windowless_host() = default;

harness::harness(const content& loaded, const harness_options& options)
    : host_(std::make_unique<windowless_host>(options.files)) {
    // Set before the program is made, because its constructor already starts the first room.
    host_->system = options.system;
    game_ = std::make_unique<program>(loaded, *host_, options.seed, options.connect);
    step();
}

void harness::step(int steps) {
    for (; steps > 0; --steps) {
        // Sounds can start between steps, for instance on entering a room, so they are noted
        // before the step. The count then returns to 0 for the new step's sounds.
        note_sounds();
        game_->step();
        sounds_noted_ = 0;
    }
}

void harness::click(double x, double y) {
    here().input().touch(input_state::mouse_finger, {x, y});
    here().input().lift(input_state::mouse_finger);
}

void harness::enter(room_id room) {
    const room_info* found = here().content().rooms.find(room);
    if (!found) throw std::invalid_argument("there is no such room");
    here().enter(*found);
}

void harness::enter_stage(room_info stage) {
    // Three placements without ids get the three numbers just below `first_created_id`, clear of
    // those given to instances created later.
    int id = first_created_id - static_cast<int>(stage.placements.size());
    for (placement& each : stage.placements) {
        if (each.id == 0) each.id = id++;
    }
    // A list never moves its elements, so earlier stages keep their addresses when another is
    // added.
    here().enter(stages_.emplace_back(std::move(stage)));
}

void harness::note_sounds() {
    const auto& started = here().audio().started();
    for (; sounds_noted_ < started.size(); ++sounds_noted_) sounds_.push_back(started[sounds_noted_]->name);
}

std::vector<std::string> harness::take_sounds() {
    note_sounds();
    return std::exchange(sounds_, {});
}

}  // namespace game
