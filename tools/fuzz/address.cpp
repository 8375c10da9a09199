// How the server counts its callers for the limits of one address: every address of an IPv6 /64 as one, an IPv4
// address as itself, also when it comes mapped into IPv6, and two different networks never as one. The address is
// spelt as each of the server's doors receives it: the game's port, the registration page's library and its own check.
//
// The input is any text, and also, from its first 25 bytes, an IPv6 address, the second half of another in the same
// /64 and a byte that picks which part of the first half to change.

#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <asio/ip/address.hpp>
#include <netdb.h>

#include "server/address_allowances.h"

namespace {

using address_bytes = std::array<unsigned char, 16>;

bool is_link_local(const address_bytes& number) { return number[0] == 0xfe && (number[1] & 0xc0) == 0x80; }

/// The text of the caller's address as the game's port, the page's library and the page's check have it. The system
/// gives a link-local caller the number of the link that he came by.
std::vector<std::string> spellings(const address_bytes& number, unsigned link) {
    const unsigned scope = is_link_local(number) ? link : 0;
    std::vector<std::string> spelt;

    const asio::ip::address_v6 port{number, scope};
    spelt.push_back(port.is_v4_mapped() ? asio::ip::make_address_v4(asio::ip::v4_mapped, port).to_string()
                                        : port.to_string());

    sockaddr_in6 peer{};
    peer.sin6_family = AF_INET6;
    peer.sin6_scope_id = scope;
    std::memcpy(&peer.sin6_addr, number.data(), number.size());
    char host[NI_MAXHOST] = {};
    if (::getnameinfo(reinterpret_cast<const sockaddr*>(&peer), sizeof peer, host, sizeof host, nullptr, 0,
                      NI_NUMERICHOST) != 0) {
        std::abort();
    }
    spelt.emplace_back(host);

    char text[INET6_ADDRSTRLEN] = {};
    spelt.emplace_back(::inet_ntop(AF_INET6, number.data(), text, sizeof text));
    return spelt;
}

bool is_v4_mapped(const address_bytes& number) {
    constexpr std::array<unsigned char, 12> prefix{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
    return std::equal(prefix.begin(), prefix.end(), number.begin());
}

void expect(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    expect(server::network_of(text).empty() == text.empty());

    constexpr std::size_t wanted = 16 + 8 + 1;
    if (size < wanted) return 0;
    address_bytes first, neighbour, elsewhere;
    std::copy_n(data, 16, first.begin());
    neighbour = elsewhere = first;
    std::copy_n(data + 16, 8, neighbour.begin() + 8);
    const unsigned choice = data[24];
    const unsigned link = 1 + choice % 2;

    if (is_v4_mapped(first)) {
        // Another IPv4 address, mapped too.
        elsewhere[12 + choice % 4] ^= 1 + (choice >> 2) % 255;
        const std::string own = asio::ip::address_v4{{first[12], first[13], first[14], first[15]}}.to_string();
        const auto ones = spellings(first, link), others = spellings(elsewhere, link);
        for (std::size_t door = 0; door < ones.size(); ++door) {
            expect(server::network_of(ones[door]) == own);
            expect(server::network_of(others[door]) != own);
        }
        return 0;
    }

    elsewhere[choice % 8] ^= 1 + (choice >> 3);
    const auto ones = spellings(first, link), neighbours = spellings(neighbour, link),
               others = spellings(elsewhere, link);
    for (std::size_t door = 0; door < ones.size(); ++door) {
        const std::string network = server::network_of(ones[door]);
        if (!is_v4_mapped(neighbour)) expect(server::network_of(neighbours[door]) == network);
        expect(server::network_of(others[door]) != network);
    }
    return 0;
}
