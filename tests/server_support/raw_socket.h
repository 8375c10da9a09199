#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

namespace test {

/// A bare TCP socket on loopback, for callers that stall or talk nonsense and servers that never answer.
class raw_socket {
public:
    /// Listens on a free port.
    raw_socket() {
        socklen_t size = sizeof address_;
        require(::bind(socket_, address(), size) == 0 && ::listen(socket_, 8) == 0 &&
                ::getsockname(socket_, address(), &size) == 0);
    }
    /// Any address of 127.0.0.0/8 is this machine's, and one other than the first is another caller.
    explicit raw_socket(std::uint16_t port, const char* from = "127.0.0.1") {
        sockaddr_in source{.sin_family = AF_INET};
        require(::inet_pton(AF_INET, from, &source.sin_addr) == 1 &&
                ::bind(socket_, reinterpret_cast<sockaddr*>(&source), sizeof source) == 0);
        address_.sin_port = htons(port);
        require(::connect(socket_, address(), sizeof address_) == 0);
    }
    raw_socket(const raw_socket&) = delete;
    ~raw_socket() { ::close(socket_); }

    int descriptor() const { return socket_; }
    std::uint16_t port() const { return ntohs(address_.sin_port); }
    void send(std::string_view bytes) const { ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    bool was_hung_up_on() const {
        char ignored[256];
        const auto got = ::recv(socket_, ignored, sizeof ignored, MSG_DONTWAIT);
        return got == 0 || (got < 0 && errno != EAGAIN);
    }

private:
    sockaddr* address() { return reinterpret_cast<sockaddr*>(&address_); }
    static void require(bool done) {
        if (!done) throw std::runtime_error("no socket on loopback");
    }

    int socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address_{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
};

}  // namespace test
