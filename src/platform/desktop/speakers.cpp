/*
 * Turns the list of voices after each step into start and stop orders for a sound thread. follow
 * compares the new list with the previous one and queues the differences; serve takes the queue
 * and works through it in order. The mutex guards the queue, and the device belongs to the thread
 * alone.
 */
#include "platform/desktop/speakers.h"

#include <algorithm>
#include <utility>

#include "platform/desktop/mixer.h"

namespace engine {
namespace {

bool holds(const std::vector<voice>& voices, const voice& wanted) {
    return std::ranges::any_of(voices, [&](const voice& each) { return same_voice(each, wanted); });
}

}  // namespace

speakers::speakers() : thread_([this](const std::stop_token& stop) { serve(stop); }) {}

void speakers::follow(const std::vector<voice>& sounding) {
    const std::scoped_lock lock(mutex_);
    for (const voice& each : followed_) {
        // The device lags a little behind the steps, so one that has run its course is left to end by itself.
        const bool ran_out = !each.how.loop && each.steps_left == 1;
        // Stops are queued before starts. With A and B before and B and C now, the orders are stop
        // A, start C.
        if (!ran_out && !holds(sounding, each)) orders_.push_back({each, false});
    }
    for (const voice& each : sounding) {
        if (!holds(followed_, each)) orders_.push_back({each, true});
    }
    followed_ = sounding;
    if (!orders_.empty()) has_orders_.notify_one();
}

void speakers::serve(const std::stop_token& stop) {
    mixer device;
    std::unique_lock lock(mutex_);
    // Once a stop is requested, the wait still returns true while orders remain, so these are
    // carried out before the thread ends.
    while (has_orders_.wait(lock, stop, [this] { return !orders_.empty(); })) {
        const std::vector<order> taken = std::exchange(orders_, {});
        // The lock is open while files are read, so follow can queue more in the meantime.
        lock.unlock();
        for (const auto& [subject, start] : taken) start ? device.start(subject) : device.stop(subject);
        lock.lock();
    }
}

}  // namespace engine
