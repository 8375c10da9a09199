/*
 * Puts a test's instances into a running game, finds them again and sorts the sounds that were
 * started. The placing methods all end in place_instance, which spawns first and applies the
 * settings afterwards. on_flat_ground sets the shared state before it enters the stage, and
 * touches the manager only afterwards, when there is one.
 */
#include "support/scene.h"

namespace game {

const content& test_content() {
    static const auto loaded = load_content();
    return *loaded;
}

instance& scene::place_instance(kind_id kind, point at, const std::vector<setting>& settings) {
    instance& placed = here().spawn(kind, at);
    for (const setting& each : settings) {
        // A bad setting throws when the instance is already in the room and the settings before it
        // are applied.
        if (const auto fault = here().kinds().check(kind, each, here().content())) throw std::invalid_argument(*fault);
        catalogue::apply(placed, each);
    }
    return placed;
}

instance& scene::place_area(kind_id kind, double x, double y, double width, double height) {
    // Scales count cells of 16 pixels, so a width of 640 becomes an xscale of 40.
    return place(kind, x, y, {{"xscale", width / 16}, {"yscale", height / 16}});
}

tovan& scene::place_player(double x, double y) {
    viewport& view = here().view();
    const extent room = here().room().size;
    // The inner max keeps the upper bound from dropping below 0 in a room smaller than the view,
    // since std::clamp needs its bounds in order.
    view.x = std::clamp(pixel(x) - view.width / 2, 0, std::max(0, room.width - view.width));
    view.y = std::clamp(pixel(y) + 16 - view.height / 2, 0, std::max(0, room.height - view.height));
    return place(kind::tovan, x, y);
}

instance& scene::first_or_throw(kind_id kind) {
    instance* found = here().instances().first(kind);
    if (!found) throw std::runtime_error(std::string{"there is no active "} + kind.name());
    return *found;
}

void scene::press(key_code code, int steps) {
    hold(code);
    step(steps);
    release(code);
}

bool scene::heard(sound_id sound) {
    // Sounds nobody has asked about yet are kept for a later question.
    for (std::string& name : take_sounds()) unasked_sounds_.push_back(std::move(name));
    return std::erase_if(unasked_sounds_, [&](const std::string& name) { return sound_id{name} == sound; }) > 0;
}

scene on_flat_ground(std::vector<placement> more, const harness_options& options) {
    scene made{options};
    made.shared().powerup = form::big;
    made.shared().dunmo = mount::none;

    room_info stage{.name = "flat_ground", .size = {1024, 432}, .placements = std::move(more)};
    stage.placements.insert(stage.placements.begin(),
                            {{.kind = kind::solid, .y = ground_y, .xscale = 64, .yscale = 7},
                             {.kind = kind::levelmanager, .x = 192, .y = 250, .settings = {{"hiper", 40.0}}}});
    made.enter_stage(std::move(stage));
    made.here().view().y = 142;
    made.manager().barrier = false;
    return made;
}

}  // namespace game
