#pragma once

#include "platform/engine/catalogue.h"

/// Declares and calls a family's `void add_...(catalogue&)`, which is all that its file shows to the rest of the game.
#define TOVAN_FAMILY(add_family) \
    void add_family(catalogue&); \
    add_family(kinds)

namespace game {
using engine::catalogue;
}
