#pragma once

namespace game {

/// What the switch time changes. Such a kind counts as `switchtimed`, and never sleeps outside the view.
struct switch_listener {
    virtual void switch_time_changed(bool running) = 0;

protected:
    ~switch_listener() = default;
};

}  // namespace game
