#pragma once

#include <array>
#include <optional>

#include "core/actor.h"

namespace game {

/// Gives its speed to the movers that touch it.
class speedmarker final : public instance {
public:
    double setspeed = 1;
};

struct direction_marker {
    kind_id kind;
    double direction;
};

inline constexpr std::array<direction_marker, 4> direction_markers{
    {{kind::up, 90}, {kind::down, 270}, {kind::left, 180}, {kind::right, 0}}};

/// The direction of a direction marker within the area.
std::optional<double> marked_direction(const actor& mover, box area);

/// How platforms travel: in a circle when placed on a circle marker, otherwise swinging between direction markers.
class path_movement {
public:
    /// In Create.
    void start(actor& mover);
    /// In End Step, before the riding rule. The markers are looked for within `feeler`.
    void steer(actor& mover, box feeler) const;
    void steer(actor& mover) const { steer(mover, mover.bounds()); }

    bool circling() const { return turn_ != 0; }

private:
    double turn_ = 0;  // degrees per step
};

}  // namespace game
