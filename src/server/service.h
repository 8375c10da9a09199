#pragma once

#include <string>

#include "server/account_office.h"
#include "server/options.h"
#include "server/refusal_log.h"
#include "server/registration_page.h"
#include "server/switchboard.h"
#include "wire/network.h"

namespace server {

/// The whole online service. It serves, on threads of its own, for as long as it exists.
class service {
public:
    /// Throws when it cannot read its files or listen.
    explicit service(options);
    ~service();

    const wire::destination& destination() const { return destination_; }
    std::string registration_address() const;
    /// The lines that players put into their services.toml.
    std::string settings_for_players() const;

    std::size_t connections() const { return switchboard_.connections(); }

private:
    const options options_;
    wire::destination destination_;
    wire::network network_;  // before all that hold links
    refusal_log refusals_;
    account_office accounts_;
    switchboard switchboard_;
    std::optional<registration_page> page_;
};

}  // namespace server
