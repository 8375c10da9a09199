/*
 * Makes the server's key and self-signed certificate when the folder holds no certificate, and
 * reads the fingerprint of a certificate file. `make_identity` fills in the certificate, signs it
 * and writes both files as PEM through `write_private_file`. A failed step ends in an exception by
 * way of `require`, and what `owned` holds is released on the way out.
 */
#include "server/certificate.h"

#include <memory>
#include <stdexcept>

#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <sodium.h>

#include "server/data_folder.h"
#include "wire/fingerprint.h"

namespace server {
namespace {

constexpr long day = 24 * 60 * 60;
constexpr int valid_days = 20 * 365;  // players pin it, so renewing it would lock them out

// `Result` is deduced because the release functions differ: `BIO_free` returns an int and
// `X509_free` nothing. A null `thing` is allowed and is not released, so callers can test the
// result.
template <class Thing, class Result>
auto owned(Thing* thing, Result (*release)(Thing*)) {
    return std::unique_ptr<Thing, Result (*)(Thing*)>{thing, release};
}

void require(bool done) {
    if (!done) throw std::runtime_error("cannot make a certificate");
}

void name_after(X509* certificate, const std::string& host) {
    X509_NAME* name = X509_get_subject_name(certificate);
    const auto* common_name = reinterpret_cast<const unsigned char*>("Tovan server");
    // Subject and issuer are the same name, as the certificate is signed with its own key.
    require(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, common_name, -1, -1, 0) &&
            X509_set_issuer_name(certificate, name));

    // Clients match a numeric address against IP entries and a host name against DNS entries, so
    // the prefix has to fit the host.
    const bool numeric = owned(a2i_IPADDRESS(host.c_str()), ASN1_OCTET_STRING_free) != nullptr;
    const std::string other_name = (numeric ? "IP:" : "DNS:") + host;
    const auto extension =
        owned(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, other_name.c_str()), X509_EXTENSION_free);
    require(extension && X509_add_ext(certificate, extension.get(), -1));
}

template <class Write>
void write_pem(const std::filesystem::path& file, Write write) {
    const auto memory = owned(BIO_new(BIO_s_mem()), BIO_free);
    require(memory && write(memory.get()));
    char* text = nullptr;
    // The text still belongs to the memory BIO, so it has to be written out before `memory` goes.
    const auto size = static_cast<std::size_t>(BIO_get_mem_data(memory.get(), &text));
    write_private_file(file, {text, size});
}

void make_identity(const wire::identity& files, const std::string& host) {
    const auto key = owned(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const auto certificate = owned(X509_new(), X509_free);
    X509* made = certificate.get();
    require(key && made && sodium_init() >= 0);
    name_after(made, host);
    // The serial number lies between 1 and 2^32, so it is never zero. The validity starts a day
    // back, for players whose clocks run behind. Signing comes last, as the signature covers all
    // the fields set before it.
    require(X509_set_version(made, X509_VERSION_3) &&
            ASN1_INTEGER_set_uint64(X509_get_serialNumber(made), randombytes_random() + 1ULL) &&
            X509_gmtime_adj(X509_getm_notBefore(made), -day) &&
            X509_time_adj_ex(X509_getm_notAfter(made), valid_days, 0, nullptr) && X509_set_pubkey(made, key.get()) &&
            X509_sign(made, key.get(), EVP_sha256()));

    // The certificate comes last, as the sign that both are there.
    write_pem(files.key, [&](BIO* out) {
        return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    write_pem(files.certificate, [&](BIO* out) { return PEM_write_bio_X509(out, made); });
}

}  // namespace

wire::identity own_identity(const std::filesystem::path& folder, const std::string& host) {
    wire::identity files{folder / "certificate.pem", folder / "key.pem"};
    // A key alone, left by a start that broke off between the two writes, is replaced together
    // with its certificate. Once the certificate exists, `host` has no effect.
    if (!std::filesystem::exists(files.certificate)) make_identity(files, host);
    return files;
}

std::string read_fingerprint(const std::filesystem::path& certificate) {
    const auto file = owned(BIO_new_file(certificate.c_str(), "r"), BIO_free);
    const auto read = owned(file ? PEM_read_bio_X509(file.get(), nullptr, nullptr, nullptr) : nullptr, X509_free);
    if (!read) throw std::runtime_error("cannot read a certificate from " + certificate.string());
    return wire::fingerprint_of(*read);
}

}  // namespace server
