#pragma once

#include "platform/desktop/window.h"
#include "platform/engine/input.h"

namespace engine {

/// Reports what has happened to keys, mouse and touch screen. False once the player has closed the window.
bool report_events(const window& source, input_state& input);

}  // namespace engine
