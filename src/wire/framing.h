#pragma once

#include <string>
#include <string_view>

namespace wire {

/// A frame is two bytes of length, the high one first, and that many bytes. An empty frame is a heartbeat.
inline constexpr std::size_t frame_header_size = 2;
inline constexpr std::size_t largest_message = 512;

inline void append_frame(std::string& stream, std::string_view message) {
    stream += static_cast<char>(message.size() >> 8);
    stream += static_cast<char>(message.size() & 0xFF);
    stream += message;
}

/// Cuts a stream into messages, however it arrives in pieces.
class frame_reader {
public:
    /// Hands each completed message to `take`. False, and of no further use, once a frame is too long or `take`
    /// has answered false.
    template <class Take>
    bool feed(std::string_view bytes, Take&& take) {
        unread_ += bytes;
        std::string_view rest = unread_;
        while (rest.size() >= frame_header_size) {
            const std::size_t length = static_cast<unsigned char>(rest[0]) << 8 | static_cast<unsigned char>(rest[1]);
            if (length > largest_message) return false;
            if (rest.size() < frame_header_size + length) break;
            if (!take(rest.substr(frame_header_size, length))) return false;
            rest.remove_prefix(frame_header_size + length);
        }
        unread_.erase(0, unread_.size() - rest.size());
        return true;
    }

private:
    std::string unread_;
};

}  // namespace wire
