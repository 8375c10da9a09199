/*
 * Worker threads sleep until a job is offered, then take jobs from the front of one shared line
 * and run them with the mutex released.
 */
#include "server/work_queue.h"

namespace server {

work_queue::work_queue(int threads, std::size_t longest_line) : longest_line_(longest_line) {
    while (threads-- > 0) threads_.emplace_back([this](std::stop_token stop) { work(stop); });
}

bool work_queue::offer(std::function<void()> job) {
    const std::lock_guard lock{mutex_};
    if (line_.size() >= longest_line_) return false;
    line_.push_back(std::move(job));
    offered_.notify_one();
    return true;
}

void work_queue::stop() { threads_.clear(); }

void work_queue::work(std::stop_token stop) {
    std::unique_lock lock{mutex_};
    // A stop can end the wait with jobs still in line, hence the second test.
    while (offered_.wait(lock, stop, [this] { return !line_.empty(); }) && !stop.stop_requested()) {
        const auto job = std::move(line_.front());
        line_.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace server
