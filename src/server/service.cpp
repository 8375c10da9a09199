/*
 * Builds the parts of the server in an order in which each finds what it needs, then opens the
 * game port and starts the timers. Links go from the network to the switchboard, while timers
 * drive the matches, the refusal log and the ban check. Shutting down first silences the network,
 * then the page, then the account office.
 */
#include "server/service.h"

#include <fmt/core.h>

#include "server/certificate.h"
#include "server/data_folder.h"

namespace server {
namespace {

constexpr milliseconds match_tick{50};
constexpr milliseconds ban_check{1000};  // bans are written by another process
constexpr milliseconds refusals_check{1000};

options completed(options chosen) {
    // Done before the identity is made, since own_identity is given this host; the folder it is
    // given is made first too.
    if (chosen.public_host.empty()) chosen.public_host = chosen.address;
    make_data_folder(chosen.data_folder);
    if (chosen.identity.certificate.empty()) chosen.identity = own_identity(chosen.data_folder, chosen.public_host);
    return chosen;
}

}  // namespace

service::service(options chosen)
    : options_(completed(std::move(chosen))),
      destination_{options_.public_host, 0, read_fingerprint(options_.identity.certificate)},
      network_(options_.threads),
      refusals_(options_.log),
      accounts_(options_, refusals_),
      switchboard_(options_, accounts_, refusals_),
      page_(std::in_place, options_, accounts_, refusals_) {
    // The port was 0 until now; listen returns the one that players are told. It comes last
    // because a link may be admitted at once, and admit needs the finished switchboard.
    destination_.port = network_.listen(options_.address, options_.port, options_.identity, options_.links,
                                        std::bind_front(&switchboard::admit, &switchboard_));
    network_.every(match_tick, [this] { switchboard_.tick(); });
    network_.every(refusals_check, [this] { refusals_.tick(options_.match_clock()); });
    network_.every(ban_check, [this] { accounts_.read_bans(std::bind_front(&switchboard::throw_out, &switchboard_)); });
}

service::~service() {
    // Stopped first, so that no timer or link calls into parts that are being taken down.
    network_.stop();
    page_.reset();  // its visitors wait for the office
    accounts_.stop();
}

std::string service::registration_address() const {
    const std::string& host = destination_.host;
    // Only an IPv6 address has a colon in it, and it needs brackets so that the port can be told
    // from it.
    const bool ipv6 = host.find(':') != host.npos;
    return fmt::format("https://{}:{}{}", ipv6 ? "[" + host + "]" : host, page_->port(), registration_page::path);
}

std::string service::settings_for_players() const {
    return fmt::format("[online]\nhost = \"{}\"\nport = {}\nfingerprint = \"{}\"\nregistration = \"{}\"\n",
                       destination_.host, destination_.port, destination_.fingerprint, registration_address());
}

}  // namespace server
