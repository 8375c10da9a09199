#include "playtest/dump.h"

#include <nlohmann/json.hpp>

namespace playtest {
namespace {

using json = nlohmann::ordered_json;

/// Whole numbers are written without a fraction.
json number(double value) { return value == engine::pixel(value) ? json(engine::pixel(value)) : json(value); }

json describe(const engine::instance& who) {
    const engine::box box = engine::population::footprint(who);
    return {{"id", who.id()},
            {"kind", who.info().name},
            {"active", who.active()},
            {"visible", who.visible},
            {"x", number(who.x)},
            {"y", number(who.y)},
            {"hspeed", number(who.hspeed)},
            {"vspeed", number(who.vspeed)},
            {"gravity", number(who.gravity)},
            {"sprite", who.sprite() ? who.here().content().sprite(who.sprite()).name : ""},
            {"frame", number(who.frame)},
            {"box", {box.left, box.top, box.right, box.bottom}}};
}

}  // namespace

std::string dump(game::harness& game) {
    engine::world& here = game.here();
    json state = json::object(), instances = json::array();
    game.shared().for_each_number(
        [&](const char* name, auto value) { state[name] = number(static_cast<double>(value)); });
    for (const engine::instance& who : here.instances().everyone()) instances.push_back(describe(who));

    const engine::viewport& view = here.view();
    return json{{"step", here.step_number()},
                {"room", here.room().name},
                {"view", {view.x, view.y, view.width, view.height}},
                {"state", state},
                {"sounds", game.take_sounds()},
                {"instances", instances}}
        .dump();
}

}  // namespace playtest
