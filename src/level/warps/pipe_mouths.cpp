// The ways into a pipe. The pipe itself is terrain; a mouth is an invisible marker on the cells of its rim.

#include "core/player/tovan.h"
#include "level/kinds.h"
#include "platform/engine/catalogue.h"

#include "names/sounds.h"
#include "names/sprites/level/warps.h"

namespace game {

namespace {

struct opening {
    kind_id kind;
    sprite_id shape;
    key_code key;
    double inward;  ///< degrees
    point entry;    ///< where the traveller starts, from the mouth's position
};

constexpr auto openings = std::to_array<opening>({
    {kind::warptop, spr_mouth_upright, keys::down, 270, {16, -32}},
    {kind::warpbottom, spr_mouth_upright, keys::up, 90, {16, 16}},
    {kind::warpleft, spr_mouth_sideways, keys::right, 0, {-16, 0}},
    {kind::warpright, spr_mouth_sideways, keys::left, 180, {32, 0}},
});

class pipe_mouth final : public actor {
public:
    explicit pipe_mouth(const opening& way) : way_(way) {}

private:
    static constexpr double reach = 2;  // pixels

    opening way_;

    void read_input() override {
        if (!key_down(way_.key)) return;
        const point outward = polar(-reach, way_.inward);
        tovan* hero = touching(kind::tovan, outward.x, outward.y);
        if (!hero) return;
        play(snd_warp);
        spawn(kind::warptovan, x + way_.entry.x, y + way_.entry.y).set_direction(way_.inward);
        hero->destroy();
    }
};

}  // namespace

void add_pipe_mouths(catalogue& kinds) {
    for (const opening& way : openings) kinds.add<pipe_mouth>(way.kind, way).sprite(way.shape).invisible();
}

}  // namespace game
