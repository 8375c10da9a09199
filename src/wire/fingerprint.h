#pragma once

#include <string>

struct x509_st;

namespace wire {

/// The certificate's SHA-256 in lower-case hexadecimal.
std::string fingerprint_of(const x509_st& certificate);

}  // namespace wire
