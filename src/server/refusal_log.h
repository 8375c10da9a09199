#pragma once

#include <array>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "wire/allowance.h"

namespace server {

/// What the server turns away, gathered by the network that it came from and written at most once a minute for each,
/// so that an operator sees an attack and the address to ban without the log itself becoming the flood. Any thread may
/// use it.
class refusal_log {
public:
    enum class refusal {
        connection,         ///< turned away at the door
        timeout,            ///< a handshake or a first message that never came
        overrun,            ///< a flood, or an oversized message
        misbehaved,         ///< a failed handshake, or something malformed, out of turn or too often
        other_version,      ///< a game that speaks another protocol
        failed_login,       ///< a wrong password, by the account it was for
        lockout,            ///< a password refused untried, after too many
        forged_copy,        ///< something for the partner that its sender cannot have made
        slow_request,       ///< a visit to the registration page that took too long
        oversized_request,  ///< one that sent too much
    };
    static constexpr std::chrono::minutes interval{1};

    explicit refusal_log(std::function<void(std::string_view)> write) : write_(std::move(write)) {}

    void note(const std::string& address, refusal, std::string_view account = {});
    /// Writes each network's line once its minute has passed since the last.
    void tick(wire::clock::time_point now);

private:
    static constexpr std::size_t sorts = static_cast<std::size_t>(refusal::oversized_request) + 1;
    /// Beyond these, what comes is only counted together, so that a flood of new addresses costs no memory.
    static constexpr std::size_t most_networks = 20'000, most_accounts = 8;

    struct tally {
        std::string last_address;
        std::array<long, sorts> counts{};
        std::map<std::string, long> failed_by_account;
        long other_accounts = 0;
        wire::clock::time_point written{};
        bool ever_written = false;

        bool empty() const;
        std::string line(std::string_view network) const;
    };

    void write_due(wire::clock::time_point now);

    std::function<void(std::string_view)> write_;
    std::mutex mutex_;
    std::unordered_map<std::string, tally> tallies_;  ///< by network
    long elsewhere_ = 0;                              ///< from networks beyond the first `most_networks`
    wire::clock::time_point elsewhere_written_{};
};

}  // namespace server
