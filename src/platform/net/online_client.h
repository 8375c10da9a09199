#pragma once

#include <memory>

#include "platform/net/online_service.h"

namespace engine {

/// The service as players get it: connected to the server that services.toml names.
std::unique_ptr<online_service> make_online_client();

}  // namespace engine
