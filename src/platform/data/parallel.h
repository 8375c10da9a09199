#pragma once

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace engine {

/// Calls `work(0)` to `work(count - 1)` on several threads. Of the calls that throw, the lowest one's exception is
/// passed on, so that the same broken data always gives the same message.
template <class Work>
void for_each_in_parallel(std::size_t count, Work work) {
    constexpr unsigned most_threads = 8;
    std::vector<std::exception_ptr> faults(count);
    std::atomic<std::size_t> next = 0;
    const auto take_work = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                faults[index] = std::current_exception();
            }
        }
    };
    {
        const auto threads = std::min<std::size_t>(count, std::min(std::thread::hardware_concurrency(), most_threads));
        std::vector<std::jthread> others;
        while (others.size() + 1 < threads) others.emplace_back(take_work);
        take_work();
    }
    for (const auto& fault : faults) {
        if (fault) std::rethrow_exception(fault);
    }
}

}  // namespace engine
