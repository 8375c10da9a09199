// Invisible markers that steer whatever moves along them.

#include "core/physics/markers.h"

#include "platform/engine/catalogue.h"

#include "names/sprites/core/masks.h"

namespace game {

namespace {

constexpr double circle_turn = 0.89625;  // degrees per step: a circle of 64 pixels radius at speed 1
constexpr double marker_pull = 0.0324;   // pixels per step, per step

struct circle_marker {
    kind_id kind;
    double start_direction, turn;
};
constexpr std::array<circle_marker, 4> circle_markers{{
    {kind::clockwise, 0, -circle_turn},
    {kind::cclockwise, 180, circle_turn},
    {kind::clockwiseb, 180, -circle_turn},
    {kind::cclockwiseb, 0, circle_turn},
}};

/// A direction marker is also a touch key, at the same place of the screen as it has in the room.
/// One that only steers therefore stands beyond the first screenful.
class arrow final : public actor {
public:
    explicit arrow(key_code code) : code_(code) {}

private:
    void create() override { here().input().add_virtual_key(bounds(), code_); }

    key_code code_;
};

}  // namespace

std::optional<double> marked_direction(const actor& mover, box area) {
    for (const auto& [marker, direction] : direction_markers) {
        if (mover.meets(area, marker)) return direction;
    }
    return std::nullopt;
}

void path_movement::start(actor& mover) {
    for (const circle_marker& marker : circle_markers) {
        if (!mover.touching(marker.kind)) continue;
        mover.set_motion(1, marker.start_direction);
        turn_ = marker.turn;
        return;
    }
}

void path_movement::steer(actor& mover, box feeler) const {
    if (circling()) return mover.set_direction(mover.direction() + turn_);
    for (const auto& [marker, direction] : direction_markers) {
        if (!mover.meets(feeler, marker)) continue;
        const point pull = polar(marker_pull, direction);
        mover.hspeed += pull.x;
        mover.vspeed += pull.y;
    }
}

void add_markers(catalogue& kinds) {
    for (const auto& [marker, code] : {std::pair{kind::up, keys::up},
                                       {kind::down, keys::down},
                                       {kind::left, keys::left},
                                       {kind::right, keys::right}}) {
        kinds.add<arrow>(marker, code).sprite(spr_cellmask).terrain();
    }
    for (const kind_id marker :
         {kind::upright, kind::upleft, kind::downleft, kind::downright, kind::stopmarker, kind::endmarker}) {
        kinds.add(marker).sprite(spr_cellmask).terrain();
    }
    for (const circle_marker& marker : circle_markers) kinds.add(marker.kind).sprite(spr_cellmask).terrain();
    kinds.add<speedmarker>(kind::speedmarker)
        .sprite(spr_cellmask)
        .terrain()
        .setting("setspeed", &speedmarker::setspeed);
}

}  // namespace game
