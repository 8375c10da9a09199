#pragma once

#include <chrono>

namespace engine {

/// Says when each step is due: 60 a second, whatever the display's refresh rate.
class frame_clock {
public:
    using time_point = std::chrono::steady_clock::time_point;

    explicit frame_clock(time_point start) : due_(start) {}

    /// When the next step should begin. A few late steps are made up for; the time lost in a stall is dropped.
    time_point next(time_point now) {
        due_ += step;
        if (now - due_ > longest_lag) due_ = now;
        return due_;
    }

private:
    static constexpr std::chrono::nanoseconds step{1'000'000'000 / 60}, longest_lag = 3 * step;

    time_point due_;
};

}  // namespace engine
