#pragma once

#include <mutex>
#include <string>
#include <unordered_map>

#include "wire/allowance.h"

namespace server {

/// What the limits of one address count. One host may have a /64 of IPv6 addresses to itself, so an IPv6 address
/// counts by that, and a link-local one by that on its link; an IPv4 address counts by itself, also when it comes
/// mapped into IPv6. Other text stays as it is.
std::string network_of(const std::string& address);

/// One allowance per network, which outlasts the connections from there. Any thread may use it.
class address_allowances {
public:
    explicit address_allowances(wire::rate limit) : limit_(limit) {}

    bool take(const std::string& address) {
        return with(address, [](wire::allowance& its, wire::clock::time_point now) { return its.take(now); });
    }
    bool has_one(const std::string& address) {
        return with(address, [](wire::allowance& its, wire::clock::time_point now) { return its.has_one(now); });
    }
    /// See `wire::allowance::owe`.
    void owe(const std::string& address) {
        with(address, [](wire::allowance& its, wire::clock::time_point now) {
            its.owe(now);
            return true;
        });
    }

private:
    static constexpr std::size_t most_addresses = 20'000;

    /// False, without calling it, when too many other networks have used theirs.
    template <class Use>
    bool with(const std::string& address, Use use) {
        const std::string network = network_of(address);
        const auto now = wire::clock::now();
        const std::lock_guard lock{mutex_};
        if (!allowances_.contains(network) && allowances_.size() >= most_addresses) {
            for (auto each = allowances_.begin(); each != allowances_.end();) {
                each = each->second.is_full(now) ? allowances_.erase(each) : std::next(each);
            }
            if (allowances_.size() >= most_addresses) return false;
        }
        return use(allowances_.try_emplace(network, limit_).first->second, now);
    }

    const wire::rate limit_;
    std::mutex mutex_;
    std::unordered_map<std::string, wire::allowance> allowances_;
};

}  // namespace server
