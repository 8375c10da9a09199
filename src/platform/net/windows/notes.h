#pragma once

#include <string>
#include <vector>

#include "platform/net/windows/overlay.h"

namespace engine {

/// Pop-up notes down the right of the view, below a level's counters, which fade by themselves.
class notes {
public:
    /// One that is already showing only stays longer.
    void add(std::string words);
    void step();
    void draw(const overlay& screen) const;

private:
    struct note {
        std::string words;
        int steps_left;
    };

    std::vector<note> shown_;  ///< the newest first
};

}  // namespace engine
