#include "wire/tls_session.h"

#include <array>
#include <stdexcept>

#include <openssl/err.h>
#include <openssl/ssl.h>

#include "wire/fingerprint.h"

namespace wire {
namespace {

/// The cheapest for short messages comes first.
constexpr const char* ciphers = "TLS_AES_128_GCM_SHA256:TLS_CHACHA20_POLY1305_SHA256:TLS_AES_256_GCM_SHA384";

tls_settings common_settings() {
    tls_settings made{SSL_CTX_new(TLS_method()), SSL_CTX_free};
    if (!made || !SSL_CTX_set_min_proto_version(made.get(), TLS1_3_VERSION) ||
        !SSL_CTX_set_ciphersuites(made.get(), ciphers)) {
        throw std::runtime_error("TLS 1.3 is not available");
    }
    SSL_CTX_set_num_tickets(made.get(), 0);  // nobody resumes a connection
    // An idle connection then holds no buffers of its own: a server with thousands costs tens of MiB less.
    SSL_CTX_set_mode(made.get(), SSL_MODE_RELEASE_BUFFERS);
    return made;
}

int read_from_view(BIO* source, char* into, std::size_t room, std::size_t* taken) {
    auto& rest = *static_cast<std::string_view*>(BIO_get_data(source));
    *taken = rest.copy(into, room);
    rest.remove_prefix(*taken);
    BIO_clear_retry_flags(source);
    if (*taken == 0) BIO_set_retry_read(source);
    return *taken > 0;
}

int append_to_string(BIO* sink, const char* bytes, std::size_t size, std::size_t* taken) {
    static_cast<std::string*>(BIO_get_data(sink))->append(bytes, *taken = size);
    return 1;
}

/// Through which OpenSSL reads from a `string_view`, or writes to a `string`.
BIO* channel_to(void* text) {
    static const BIO_METHOD* const method = [] {
        BIO_METHOD* made = BIO_meth_new(BIO_TYPE_SOURCE_SINK, "text");
        BIO_meth_set_read_ex(made, read_from_view);
        BIO_meth_set_write_ex(made, append_to_string);
        BIO_meth_set_ctrl(made, [](BIO*, int request, long, void*) -> long { return request == BIO_CTRL_FLUSH; });
        return made;
    }();
    BIO* channel = BIO_new(method);
    if (!channel) throw std::bad_alloc{};
    BIO_set_data(channel, text);
    return channel;
}

}  // namespace

tls_settings server_tls_settings(const identity& shown) {
    tls_settings made = common_settings();
    if (!SSL_CTX_use_certificate_chain_file(made.get(), shown.certificate.c_str()) ||
        !SSL_CTX_use_PrivateKey_file(made.get(), shown.key.c_str(), SSL_FILETYPE_PEM)) {
        throw std::runtime_error("cannot use " + shown.certificate.string() + " with " + shown.key.string());
    }
    return made;
}

tls_session::tls_session(const tls_settings& settings) : ssl_(nullptr, SSL_free) {
    attach(settings.get());
    SSL_set_accept_state(ssl_.get());
}

tls_session::tls_session(const destination& server) : ssl_(nullptr, SSL_free), pinned_fingerprint_(server.fingerprint) {
    const tls_settings settings = common_settings();
    attach(settings.get());
    SSL_set_connect_state(ssl_.get());
    if (!pinned_fingerprint_.empty()) return;

    // Where the name cannot be checked, no authority is loaded, and so no certificate passes.
    SSL_set_verify(ssl_.get(), SSL_VERIFY_PEER, nullptr);
    const char* host = server.host.c_str();
    if (*host && SSL_set_tlsext_host_name(ssl_.get(), host) && SSL_set1_host(ssl_.get(), host)) {
        SSL_CTX_set_default_verify_paths(settings.get());
    }
}

void tls_session::attach(SSL_CTX* settings) {
    ssl_.reset(SSL_new(settings));
    if (!ssl_) throw std::bad_alloc{};
    SSL_set_bio(ssl_.get(), channel_to(&input_), channel_to(&output));
}

std::optional<link_end> tls_session::receive(std::string_view bytes, std::string& plain) {
    input_ = bytes;
    if (!secured_) {
        if (const auto failure = shake_hands()) return failure;
    }
    while (secured_ && (!input_.empty() || SSL_pending(ssl_.get()) > 0)) {
        std::array<char, 2048> piece;
        const int size = SSL_read(ssl_.get(), piece.data(), piece.size());
        if (size <= 0) return awaits_input() ? std::nullopt : std::optional{link_end::closed};
        plain.append(piece.data(), size);
    }
    return std::nullopt;
}

std::optional<link_end> tls_session::shake_hands() {
    if (SSL_do_handshake(ssl_.get()) <= 0) {
        if (awaits_input()) return std::nullopt;
        const bool doubted = pinned_fingerprint_.empty() && SSL_get_verify_result(ssl_.get()) != X509_V_OK;
        return doubted ? link_end::untrusted : link_end::unreachable;
    }
    if (!pinned_fingerprint_.empty()) {
        // The handshake has proved that the peer holds the key of the certificate it showed.
        const X509* shown = SSL_get0_peer_certificate(ssl_.get());
        if (!shown || fingerprint_of(*shown) != pinned_fingerprint_) return link_end::untrusted;
    }
    secured_ = true;
    return std::nullopt;
}

/// Asks the session and not the thread's list of errors, which all its links share: one's fault must not end another.
bool tls_session::awaits_input() const {
    ERR_clear_error();
    return input_.empty() && SSL_want_read(ssl_.get());
}

bool tls_session::send(std::string_view plain) {
    std::size_t written = 0;
    return SSL_write_ex(ssl_.get(), plain.data(), plain.size(), &written) == 1;
}

}  // namespace wire
