// The partner's figure as this game shows it: one message from the server, and if it is a pose, the figure takes it,
// a step is drawn and the picture painted. Whatever the pose holds, the game draws only pictures and frames that it
// has, and the painting stays inside the picture and the atlas.

#include <cstdlib>

#include "app/harness.h"
#include "online/kinds.h"
#include "partner_stage.h"
#include "platform/net/avatars.h"
#include "platform/render/rasteriser.h"
#include "wire/messages.h"

namespace {

struct stage {
    std::unique_ptr<const game::content> loaded = game::load_content();
    game::harness game{*loaded};
    engine::image painted;

    stage() {
        game.enter_stage({.name = std::string{partner_stage},
                          .size = {1024, 432},
                          .placements = {{.kind = game::kind::other_player, .x = 120, .y = 96}}});
    }

    engine::instance& partner() {
        engine::instance* found = game.here().instances().first(game::kind::other_player);
        if (!found) std::abort();
        return *found;
    }
};

bool drawn_soundly(const engine::draw_list& picture) {
    for (const engine::draw_command& each : picture.commands) {
        const auto* drawn = std::get_if<engine::sprite_command>(&each);
        if (drawn && (drawn->frame < 0 || drawn->frame >= drawn->sprite->frame_count())) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static stage shown;
    const auto message = wire::decode_from_server({reinterpret_cast<const char*>(data), size});
    const auto* pose = message ? std::get_if<wire::pose>(&*message) : nullptr;
    if (!pose) return 0;
    engine::strike_pose(shown.partner(), *pose);
    shown.game.step();
    if (!drawn_soundly(shown.game.here().picture())) std::abort();
    engine::rasterise(shown.game.here().picture(), shown.loaded->data.atlas, shown.painted);
    return 0;
}
