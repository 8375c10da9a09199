#pragma once

#include "core/actor.h"

namespace game {

/// Holds the room still behind a window, and stands in for it with its last picture.
class frozen_room {
public:
    explicit frozen_room(actor* window) : window_(*window) {}

    void freeze() {
        back = window_.screen().picture();
        window_.here().instances().put_all_to_sleep_but(window_);
        window_.here().instances().wake_all(kind::persistent);
    }

    void unfreeze() const { window_.here().instances().wake_all(); }

    void draw() const {
        window_.screen().clear();
        window_.screen().replay(back);
    }

private:
    actor& window_;
    draw_list back;
};

}  // namespace game
