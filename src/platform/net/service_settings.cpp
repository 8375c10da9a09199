/*
 * Reads the server's address and the advert ids from TOML files into one settings object. The
 * game's own file comes first, and the local server's file is consulted only when no host has been
 * found. Keys that a file leaves out keep the value they had, so defaults and earlier files show
 * through. A value of the wrong form is reported through the TOML value that holds it.
 */
#include "platform/net/service_settings.h"

#include <cctype>

#include "platform/data/toml_file.h"
#include "wire/messages.h"

namespace engine {

namespace {

constexpr std::string_view own_file = "services.toml", local_server_file = "local-server/services.toml";
constexpr std::size_t fingerprint_digits = 64;

/// Also takes it as browsers show it, in capitals and with colons.
std::string fingerprint_in(const toml_value& value) {
    std::string digits;
    for (const unsigned char letter : value.text()) {
        // The letter is unsigned because tolower is undefined for negative values. "AB:cd" becomes
        // "abcd"; a full fingerprint with a colon between each pair has 95 characters and comes
        // down to 64.
        if (letter != ':') digits += static_cast<char>(std::tolower(letter));
    }
    if (digits.size() != fingerprint_digits || digits.find_first_not_of("0123456789abcdef") != digits.npos) {
        value.fail("must be 64 hexadecimal digits");
    }
    return digits;
}

void read_online(const toml_value& online, service_settings& settings) {
    online.allow_only({"host", "port", "fingerprint", "registration"});
    if (const auto host = online.find("host")) settings.host = host->text();
    // The range makes the cast lossless; 65536 would otherwise turn into port 0.
    if (const auto port = online.find("port")) settings.port = static_cast<std::uint16_t>(port->whole(1, 65535));
    if (const auto fingerprint = online.find("fingerprint")) settings.fingerprint = fingerprint_in(*fingerprint);
    if (const auto address = online.find("registration")) {
        if (!address->text().starts_with("https://")) address->fail("must be an https address");
        settings.registration_address = address->text();
    }
}

void read_adverts(const toml_value& adverts, service_settings& settings) {
    adverts.allow_only({"banner", "interstitial"});
    if (const auto unit = adverts.find("banner")) settings.banner_id = unit->text();
    if (const auto unit = adverts.find("interstitial")) settings.interstitial_id = unit->text();
}

void read_file(const file_store& files, std::string_view name, service_settings& settings) {
    // A file that does not exist is no error and leaves the settings untouched.
    if (!files.exists(name)) return;
    const toml_file file{files.path_of(name)};
    file.root().allow_only({"online", "adverts"});
    if (const auto online = file.root().find("online")) read_online(*online, settings);
    if (const auto adverts = file.root().find("adverts")) read_adverts(*adverts, settings);
}

}  // namespace

service_settings read_service_settings(const file_store& files) {
    // The port is filled in first, so a file that names only a host still gives a complete
    // destination.
    service_settings settings{.port = wire::default_port};
    read_file(files, own_file, settings);
    // Reads over the same settings: a banner from the first file stays unless the second names one
    // as well.
    if (settings.host.empty()) read_file(files, local_server_file, settings);
    return settings;
}

}  // namespace engine
