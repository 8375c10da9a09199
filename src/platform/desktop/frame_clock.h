#pragma once

#include <chrono>

#include "platform/engine/voices.h"

namespace engine {

/// Says when each step is due: 60 a second, whatever the display's refresh rate.
class frame_clock {
public:
    using time_point = std::chrono::steady_clock::time_point;

    /// When the next step should begin. A few late steps are made up for; the time lost in a stall is dropped.
    time_point next(time_point now) {
        due_ += step;
        if (now - due_ > longest_lag) due_ = now;
        return due_;
    }

private:
    static constexpr std::chrono::nanoseconds step{1'000'000'000 / steps_per_second}, longest_lag = 3 * step;

    time_point due_;
};

}  // namespace engine
