#pragma once

#include <functional>
#include <string>

#include "wire/network.h"

namespace loadtest {

/// The guessers of a password flood: from how many networks, and for how long. Without a length each connection
/// guesses once, all at once; with one, each guesses again once answered, but no sooner than a second after its last.
struct guessers {
    int networks = 100;
    int seconds = 0;

    /// Ten from each network, as many as fit beside the players into a server of 4,000 players, and one at least.
    int connections_per_network() const;
    /// Of the flood and the players together, which the server must take.
    int connections() const;
};

/// Wrong passwords for one account from many networks of 127.0.0.0/8, while 9 players log in to their own accounts from
/// 9 other addresses every half second, ten times or for as long as the guessing goes on. Prints what either side heard
/// and how soon, and answers whether every player got in, right and within 2 s, every guess was answered within a
/// minute, and the server kept within its memory.
bool flood_passwords(const wire::destination& games, const std::string& registration_page, int threads, guessers,
                     const std::function<double()>& server_mebibytes);

}  // namespace loadtest
