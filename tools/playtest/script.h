#pragma once

#include <iosfwd>
#include <stdexcept>

#include "app/harness.h"

namespace playtest {

/// A line that could not be carried out. Its text begins with the line's number.
struct bad_line : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Plays a script (docs/playtest.md) to its end, or throws at its first bad line.
void run_script(game::harness& game, std::istream& script, std::ostream& out);

}  // namespace playtest
