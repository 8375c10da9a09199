#pragma once

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "wire/framing.h"
#include "wire/messages.h"

/// Reads the input as a peer's stream, in pieces of the size that its first byte gives, and also as one message.
/// Whatever is accepted must be fit to pass on: it fits a frame, is accepted again and stays the same.
template <class Decode, class Encode>
int fuzz_stream(const std::uint8_t* data, std::size_t size, Decode decode, Encode encode) {
    if (size == 0) return 0;
    const std::size_t piece = data[0] + 1U;
    const std::string_view stream{reinterpret_cast<const char*>(data) + 1, size - 1};

    const auto check = [&](std::string_view bytes) {
        const auto message = decode(bytes);
        if (!message) return true;
        const std::string passed_on = encode(*message);
        const auto again = decode(passed_on);
        if (passed_on.empty() || passed_on.size() > wire::largest_message || !again || encode(*again) != passed_on) {
            std::abort();
        }
        return true;
    };

    check(stream);
    wire::frame_reader frames;
    for (std::size_t at = 0; at < stream.size() && frames.feed(stream.substr(at, piece), check);) at += piece;
    return 0;
}
