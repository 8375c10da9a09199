#pragma once

#include <string>

#include "app/harness.h"

namespace playtest {

/// The game as one line of JSON, with the sounds that have started since the last one.
std::string dump(game::harness& game);

}  // namespace playtest
