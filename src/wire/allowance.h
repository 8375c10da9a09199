#pragma once

#include <algorithm>
#include <chrono>

namespace wire {

using clock = std::chrono::steady_clock;

struct rate {
    double per_second;
    double burst;  ///< how many may come at once after a quiet time
};

/// A token bucket, full at first.
class allowance {
public:
    explicit allowance(rate limit) : limit_(limit), left_(limit.burst) {}

    /// Uses one up, if there is one.
    bool take(clock::time_point now) {
        refill(now);
        if (left_ < 1) return false;
        left_ -= 1;
        return true;
    }

    bool has_one(clock::time_point now) {
        refill(now);
        return left_ >= 1;
    }

    /// Uses one up even when there is none, to be paid back before the next comes: for what is known only after it
    /// was let in.
    void owe(clock::time_point now) {
        refill(now);
        left_ -= 1;
    }

    bool is_full(clock::time_point now) {
        refill(now);
        return left_ >= limit_.burst;
    }

private:
    void refill(clock::time_point now) {
        if (now <= refilled_) return;
        const std::chrono::duration<double> passed = now - refilled_;
        left_ = std::min(limit_.burst, left_ + passed.count() * limit_.per_second);
        refilled_ = now;
    }

    rate limit_;
    double left_;
    clock::time_point refilled_;
};

}  // namespace wire
