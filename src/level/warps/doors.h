#pragma once

#include "core/actor.h"
#include "core/protocols/switch_listener.h"

namespace game {

/// A door of any sort. Those of the hidden kinds are there only during the switch time.
class doorway : public actor, public switch_listener {
    void switch_time_changed(bool running) final { visible = running; }
};

class door_locked final : public doorway {
public:
    explicit door_locked(kind_id unlocked) : unlocked_(unlocked) {}

    /// Leaves a door that can be entered in its place.
    void unlock();

private:
    void draw() override;

    kind_id unlocked_;
};

}  // namespace game
