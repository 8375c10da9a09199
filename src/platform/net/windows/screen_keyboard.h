#pragma once

#include <optional>

#include "platform/engine/input.h"
#include "platform/net/windows/overlay.h"

namespace engine {

/// Keys to press with a finger or the mouse, across the lower part of the overlay. They cover printable ASCII.
class screen_keyboard {
public:
    std::optional<keystroke> step(const overlay& screen);
    void draw(const overlay& screen) const;

private:
    bool shifted_ = false;  ///< for one character
    box lit_key_;
    int lit_steps_ = 0;
};

}  // namespace engine
