#include "platform/desktop/frame_clock.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::chrono_literals;

/// The steps that begin in the second after one that took that long.
int steps_in_the_second_after(std::chrono::milliseconds stall) {
    frame_clock clock;
    const auto end_of_stall = clock.next(frame_clock::time_point{1h}) + stall;
    int steps = 0;
    for (auto now = end_of_stall; (now = std::max(now, clock.next(now))) < end_of_stall + 995ms; now += 1ms) ++steps;
    return steps;
}

TEST(frame_clock, makes_up_for_a_late_step_but_drops_a_stall) {
    EXPECT_EQ(steps_in_the_second_after(10ms), 60);
    EXPECT_EQ(steps_in_the_second_after(40ms), 62);
    EXPECT_EQ(steps_in_the_second_after(5s), 60);
}

}  // namespace
}  // namespace engine
