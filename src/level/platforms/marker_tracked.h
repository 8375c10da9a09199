#pragma once

#include <utility>

#include "core/physics/markers.h"

namespace game {

/// Adds a one-way journey to a kind: it waits until `set_off`, turns sharply at direction markers, takes the speed of
/// speed markers, and ends for good at a stop marker.
template <class Base>
class marker_tracked : public Base {
protected:
    /// In Create: it will start the way of the marker it lies on, or to the right.
    void read_start_marker() { start_direction = marked_direction(*this, this->bounds()).value_or(0); }
    bool waiting() const { return !stopped && this->speed() == 0; }
    void set_off() { this->set_motion(1, start_direction); }
    virtual void journey_ended() {}

    bool stopped = false;

private:
    void take_speed(speedmarker& marker) {
        if (!stopped) this->set_speed(marker.setspeed);
    }

    void turn() {
        if (stopped || this->speed() == 0) return;
        if (const auto way = marked_direction(*this, this->bounds())) this->set_direction(*way);
    }

    void end_journey() {
        if (std::exchange(stopped, true)) return;
        this->set_speed(0);
        journey_ended();
    }

    double start_direction = 0;
    touch meets_speed{this, kind::speedmarker, &marker_tracked::take_speed};
    touch meets_up{this, kind::up, &marker_tracked::turn};
    touch meets_down{this, kind::down, &marker_tracked::turn};
    touch meets_left{this, kind::left, &marker_tracked::turn};
    touch meets_right{this, kind::right, &marker_tracked::turn};
    touch meets_stop{this, kind::stopmarker, &marker_tracked::end_journey};
};

}  // namespace game
