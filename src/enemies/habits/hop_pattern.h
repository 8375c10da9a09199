#pragma once

namespace game {

/// Three low hops and a high one, over and over.
class hop_pattern {
public:
    static constexpr int first_wait = 50, steps_between = 100;

    /// The vertical speed of the next hop.
    double next() {
        hopcount = (hopcount + 1) % 4;
        return hopcount == 0 ? high_hop : low_hop;
    }

private:
    static constexpr double low_hop = -3, high_hop = -5;  // pixels per step
    int hopcount = 0;
};

}  // namespace game
