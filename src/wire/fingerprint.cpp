/*
 * Hashes the DER form of a certificate with SHA-256 and writes two lower-case digits for every
 * byte, 0x0A as 0a, which makes 64 characters.
 */
#include "wire/fingerprint.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/sha.h>
#include <openssl/x509.h>

namespace wire {

std::string fingerprint_of(const X509& certificate) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    if (!X509_digest(&certificate, EVP_sha256(), digest.data(), nullptr)) {
        throw std::runtime_error("cannot hash the certificate");
    }
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace wire
