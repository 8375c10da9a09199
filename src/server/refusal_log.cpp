/*
 * Counts refusals by network in memory and turns the counts into log lines once they are due. note
 * runs on the thread that refuses something and only counts under mutex_; tick takes the same lock
 * to pick and reset the tallies that are due, and writes their lines after letting go of it. A
 * tally stays in the map for a while after it was written, because it holds the time from which
 * the next interval runs.
 */
#include "server/refusal_log.h"

#include <algorithm>

#include <fmt/core.h>

#include "server/address_allowances.h"

namespace server {
namespace {

using refusal = refusal_log::refusal;

struct sort_name {
    refusal sort;
    std::string_view one, many;
};

// The order here is the order within a line; the counts themselves are indexed by the enum's
// value. A sort without an entry here would be counted but missing from the line.
constexpr std::array names{
    sort_name{refusal::connection, "connection", "connections"},
    sort_name{refusal::timeout, "connection that timed out", "connections that timed out"},
    sort_name{refusal::overrun, "connection that overran a limit", "connections that overran a limit"},
    sort_name{refusal::misbehaved, "connection dropped for misbehaving", "connections dropped for misbehaving"},
    sort_name{refusal::other_version, "connection of another version", "connections of another version"},
    sort_name{refusal::failed_login, "failed login", "failed logins"},
    sort_name{refusal::lockout, "lockout", "lockouts"},
    sort_name{refusal::forged_copy, "forged copy", "forged copies"},
    sort_name{refusal::slow_request, "slow request", "slow requests"},
    sort_name{refusal::oversized_request, "oversized request", "oversized requests"},
};

}  // namespace

bool refusal_log::tally::empty() const {
    return std::ranges::all_of(counts, [](long count) { return count == 0; });
}

std::string refusal_log::tally::line(std::string_view network) const {
    std::string what;
    for (const sort_name& sort : names) {
        const long count = counts[static_cast<std::size_t>(sort.sort)];
        if (count == 0) continue;
        if (!what.empty()) what += ", ";
        what += fmt::format("{} {}", count, count == 1 ? sort.one : sort.many);
        if (sort.sort != refusal::failed_login) continue;
        std::string accounts;
        for (const auto& [account, failed] : failed_by_account) {
            accounts += fmt::format("{}{} {}", accounts.empty() ? "" : ", ", account, failed);
        }
        // The leading comma can stand: other_accounts grows only once failed_by_account is full,
        // so accounts is not empty here.
        if (other_accounts > 0) accounts += fmt::format(", {} for other accounts", other_accounts);
        what += " (" + accounts + ")";
    }
    const std::string from =
        network == last_address ? std::string{network} : fmt::format("{} (last {})", network, last_address);
    return fmt::format("refused from {}: {}", from, what);
}

void refusal_log::note(const std::string& address, refusal sort, std::string_view account) {
    std::string network = network_of(address);
    const std::lock_guard lock{mutex_};
    auto found = tallies_.find(network);
    if (found == tallies_.end()) {
        // Networks already known go on being counted in full. Only a new one beyond the limit
        // loses its address and sort and just adds to elsewhere_.
        if (tallies_.size() >= most_networks) {
            ++elsewhere_;
            return;
        }
        found = tallies_.try_emplace(std::move(network)).first;
    }
    tally& seen = found->second;
    seen.last_address = address;
    ++seen.counts[static_cast<std::size_t>(sort)];
    if (sort != refusal::failed_login) return;
    // Nine names that fail once each leave eight entries and other_accounts at 1; the eight keep
    // counting for themselves.
    if (const auto known = seen.failed_by_account.find(std::string{account}); known != seen.failed_by_account.end()) {
        ++known->second;
    } else if (seen.failed_by_account.size() < most_accounts) {
        seen.failed_by_account.emplace(account, 1);
    } else {
        ++seen.other_accounts;
    }
}

void refusal_log::tick(wire::clock::time_point now) {
    std::vector<std::string> lines;
    {
        const std::lock_guard lock{mutex_};
        for (auto each = tallies_.begin(); each != tallies_.end();) {
            tally& seen = each->second;
            // A new tally is due at the first tick. One written at 0 s and refused again at 5 s
            // then waits for the first tick at 60 s or later.
            const bool quiet_long_enough = !seen.ever_written || now - seen.written >= interval;
            if (!quiet_long_enough) {
                ++each;
            } else if (seen.empty()) {
                each = tallies_.erase(each);  // it has said nothing for a minute
            } else {
                lines.push_back(seen.line(each->first));
                // Clears the counts, accounts and address but keeps the entry: without its time,
                // the network's next refusal would look new and be written at once.
                seen = {.written = now, .ever_written = true};
                ++each;
            }
        }
        if (elsewhere_ > 0 && now - elsewhere_written_ >= interval) {
            lines.push_back(
                fmt::format("refused {} times from networks beyond the first {}", elsewhere_, most_networks));
            elsewhere_ = 0;
            elsewhere_written_ = now;
        }
    }
    for (const std::string& line : lines) write_(line);  // outside the lock: writing may be slow
}

}  // namespace server
