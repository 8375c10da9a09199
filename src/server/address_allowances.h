#pragma once

#include <mutex>
#include <string>
#include <unordered_map>

#include "wire/allowance.h"

namespace server {

/// One allowance per network address, which outlasts the address's connections. Any thread may use it.
class address_allowances {
public:
    explicit address_allowances(wire::rate limit) : limit_(limit) {}

    bool take(const std::string& address) {
        const auto now = wire::clock::now();
        const std::lock_guard lock{mutex_};
        if (!allowances_.contains(address) && allowances_.size() >= most_addresses) {
            for (auto each = allowances_.begin(); each != allowances_.end();) {
                each = each->second.is_full(now) ? allowances_.erase(each) : std::next(each);
            }
            if (allowances_.size() >= most_addresses) return false;
        }
        return allowances_.try_emplace(address, limit_).first->second.take(now);
    }

private:
    static constexpr std::size_t most_addresses = 20'000;

    const wire::rate limit_;
    std::mutex mutex_;
    std::unordered_map<std::string, wire::allowance> allowances_;
};

}  // namespace server
