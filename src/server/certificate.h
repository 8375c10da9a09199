#pragma once

#include <filesystem>
#include <string>

#include "wire/network.h"

namespace server {

/// The self-signed certificate in the folder, made for `host` on the first start.
wire::identity own_identity(const std::filesystem::path& folder, const std::string& host);

/// Throws when the file holds no certificate.
std::string read_fingerprint(const std::filesystem::path& certificate);

}  // namespace server
