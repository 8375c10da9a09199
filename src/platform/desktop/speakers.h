#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/engine/voices.h"

namespace engine {

/// Makes a game's voices audible. The device is opened and the files are read on a thread of its own, so no step ever
/// waits for them. Without a device it stays silent.
class speakers {
public:
    speakers();

    /// Once after every step.
    void follow(const std::vector<voice>& sounding);

private:
    struct order {
        voice subject;
        bool start;
    };

    void serve(const std::stop_token& stop);

    std::vector<voice> followed_;

    std::mutex mutex_;
    std::condition_variable_any has_orders_;
    std::vector<order> orders_;
    std::jthread thread_;  // last, so that it ends first
};

}  // namespace engine
