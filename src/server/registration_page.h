#pragma once

#include <memory>
#include <thread>

#include "server/account_office.h"
#include "server/refusal_log.h"

namespace httplib {
class SSLServer;
}

namespace server {

/// The HTTPS form on which players make an account. It has its own port and threads, so it never slows a match.
class registration_page {
public:
    static constexpr const char* path = "/en/register/";
    /// Visits at once. One address gets a few threads of the page, so that it cannot keep the others out.
    static constexpr int threads = 16, visits_per_address = 4;

    /// Throws when it cannot listen.
    registration_page(const options&, account_office&, refusal_log&);
    ~registration_page();

    std::uint16_t port() const { return port_; }

private:
    class door;

    std::unique_ptr<door> door_;  // outlives every visit
    std::unique_ptr<httplib::SSLServer> web_;
    std::uint16_t port_ = 0;
    std::jthread thread_;
};

}  // namespace server
