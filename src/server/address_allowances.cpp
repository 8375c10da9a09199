#include "server/address_allowances.h"

#include <algorithm>

#include <arpa/inet.h>

namespace server {

std::string network_of(const std::string& address) {
    // A link-local address ends in the link it came by, after a "%"; the same /64 on another link is another network.
    const std::size_t link = address.find('%');
    const std::string number_text = address.substr(0, link),
                      link_text = link == address.npos ? "" : address.substr(link);
    in6_addr number{};
    if (::inet_pton(AF_INET6, number_text.c_str(), &number) != 1) return address;
    char text[INET6_ADDRSTRLEN] = {};
    if (IN6_IS_ADDR_V4MAPPED(&number)) return ::inet_ntop(AF_INET, &number.s6_addr[12], text, sizeof text);
    std::fill(std::begin(number.s6_addr) + 8, std::end(number.s6_addr), 0);
    return ::inet_ntop(AF_INET6, &number, text, sizeof text) + std::string{"/64"} + link_text;
}

}  // namespace server
