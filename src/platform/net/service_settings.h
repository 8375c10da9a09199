#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/files.h"

namespace engine {

/// What services.toml says about the services outside the game; docs/online.md lists its keys.
struct service_settings {
    std::string host;  ///< empty when there is no server to turn to
    std::uint16_t port = 0;
    std::string fingerprint;
    std::string registration_address;

    std::string banner_id, interstitial_id;  ///< the advert units
};

/// Where the player's file is missing or names no host, the server is the one that ./play starts.
/// Throws a `data_error` for a file that is wrong.
service_settings read_service_settings(const file_store& files);

}  // namespace engine
