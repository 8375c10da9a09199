#pragma once

#include <string>

#include "core/actor.h"

namespace game {

/// What whoever opens a `messagebox` needs of it.
class message_window : public actor {
public:
    std::string varmsg = "No message set!";
};

}  // namespace game
