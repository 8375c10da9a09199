#pragma once

#include <functional>
#include <string>

#include "wire/network.h"

namespace loadtest {

/// 1,000 wrong passwords for one account, from 100 addresses of 127.0.0.0/8 at once, while 9 players log in to their
/// own accounts from 9 other addresses, again and again. Prints what either side heard and how soon, and answers
/// whether every player got in, right and within 2 s, every guess was answered, and the server kept within its memory.
bool flood_passwords(const wire::destination& games, const std::string& registration_page, int threads,
                     const std::function<double()>& server_mebibytes);

}  // namespace loadtest
