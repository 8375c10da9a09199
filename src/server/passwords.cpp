#include "server/passwords.h"

#include <stdexcept>

#include <sodium.h>

namespace server {
namespace {

// Each hash names the costs it was made with, so raising these locks nobody out.
constexpr unsigned passes = 3;
constexpr std::size_t memory = 19 * 1024 * 1024;

}  // namespace

std::string hash_password(std::string_view password) {
    char hash[crypto_pwhash_STRBYTES];
    if (sodium_init() < 0 || crypto_pwhash_str_alg(hash, password.data(), password.size(), passes, memory,
                                                   crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::runtime_error("cannot hash a password");
    }
    return hash;
}

bool password_matches(std::string_view password, const std::string& hash) {
    return sodium_init() >= 0 && crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace server
