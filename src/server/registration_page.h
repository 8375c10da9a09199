#pragma once

#include <memory>

#include "server/account_office.h"
#include "server/page_door.h"
#include "server/refusal_log.h"

namespace server {

/// The HTTPS form on which players make an account. It has its own port and threads, so it never slows a match.
class registration_page {
public:
    static constexpr const char* path = "/en/register/";

    /// Throws when it cannot listen.
    registration_page(const options&, account_office&, refusal_log&);
    ~registration_page();

    std::uint16_t port() const { return door_->port(); }

private:
    class answerer;

    std::unique_ptr<answerer> answerer_;  // outlives every visit
    std::unique_ptr<page_door> door_;
};

}  // namespace server
