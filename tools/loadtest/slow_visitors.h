#pragma once

#include <filesystem>
#include <functional>

#include "wire/network.h"

/// A server that the load test has started, as the flood of slow visitors sees it.
struct server_under_flood {
    wire::destination games;
    std::filesystem::path folder;  ///< its data, where it writes its services.toml and certificate
    std::function<double()> peak_mebibytes;
};

/// Holds the registration page with a crowd from that many networks, four from each, that sends its requests a byte at
/// a time, while real visitors from other addresses register, and prints how long their visits took. Whether they all
/// did within the time they may take.
bool flood_with_slow_visitors(const server_under_flood&, int networks);
