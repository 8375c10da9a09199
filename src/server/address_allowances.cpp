#include "server/address_allowances.h"

#include <algorithm>

#include <arpa/inet.h>

namespace server {

std::string network_of(const std::string& address) {
    in6_addr number{};
    if (::inet_pton(AF_INET6, address.c_str(), &number) != 1) return address;
    char text[INET6_ADDRSTRLEN] = {};
    if (IN6_IS_ADDR_V4MAPPED(&number)) return ::inet_ntop(AF_INET, &number.s6_addr[12], text, sizeof text);
    std::fill(std::begin(number.s6_addr) + 8, std::end(number.s6_addr), 0);
    return ::inet_ntop(AF_INET6, &number, text, sizeof text) + std::string{"/64"};
}

}  // namespace server
