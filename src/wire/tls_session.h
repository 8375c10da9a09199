#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <openssl/types.h>

#include "wire/network.h"

namespace wire {

using tls_settings = std::shared_ptr<SSL_CTX>;

/// Throws when the files are no certificate and its key.
tls_settings server_tls_settings(const identity& shown);

/// One side of a TLS 1.3 conversation, as bytes in and bytes out. It knows no socket and keeps no copy of the traffic,
/// which makes it much cheaper per message than a general stream.
class tls_session {
public:
    /// The side that answers.
    explicit tls_session(const tls_settings&);
    /// The side that calls. It is secured only with the server that the destination describes.
    explicit tls_session(const destination&);
    tls_session(const tls_session&) = delete;

    /// Takes what came from the peer, and appends what that says to `plain`. Both sides begin with a call without any
    /// bytes. Answers why the conversation is over, if it is.
    std::optional<link_end> receive(std::string_view bytes, std::string& plain);
    bool secured() const { return secured_; }
    /// Only once it is secured.
    [[nodiscard]] bool send(std::string_view plain);

    /// For the peer. Whoever sends it removes it.
    std::string output;

private:
    void attach(SSL_CTX* settings);
    std::optional<link_end> shake_hands();
    bool awaits_input() const;

    std::unique_ptr<SSL, void (*)(SSL*)> ssl_;
    std::string_view input_;
    std::string pinned_fingerprint_;
    bool secured_ = false;
};

}  // namespace wire
