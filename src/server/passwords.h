#pragma once

#include <string>
#include <string_view>

namespace server {

/// Both are slow on purpose (Argon2id), so they belong on a work queue.
std::string hash_password(std::string_view password);
bool password_matches(std::string_view password, const std::string& hash);

}  // namespace server
