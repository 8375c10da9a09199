#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace server {

/// Threads for slow jobs, with a bounded line in front of them.
class work_queue {
public:
    work_queue(int threads, std::size_t longest_line);

    /// False when the line is full. The job must not throw.
    bool offer(std::function<void()> job);

    /// Waits for the running jobs; those still in line never run.
    void stop();

private:
    void work(std::stop_token stop);

    const std::size_t longest_line_;
    std::mutex mutex_;
    std::condition_variable_any offered_;
    std::deque<std::function<void()>> line_;
    std::vector<std::jthread> threads_;
};

}  // namespace server
