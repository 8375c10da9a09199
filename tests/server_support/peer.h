#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <typeinfo>

#include "server_support/test_server.h"
#include "wire/messages.h"
#include "wire/network.h"

namespace test {

/// Speaks to a server message by message, and need not keep to the rules.
class peer {
public:
    /// Any address of 127.0.0.0/8 is this machine's, and one other than the first is another caller.
    struct address {
        std::string text;
    };

    explicit peer(const wire::destination& server, const address& from = {}) {
        link_ = network_.dial(server, {.greeting_time = 60s},
                              {[this](std::string_view bytes) {
                                   const std::lock_guard lock{mutex_};
                                   heard_.push_back(wire::decode_from_server(bytes).value());
                               },
                               [this](wire::link_end reason) {
                                   const std::lock_guard lock{mutex_};
                                   end_ = reason;
                               }},
                              from.text);
    }
    /// Logged in as a guest.
    peer(const wire::destination& server, const std::string& name, std::uint32_t game_version = 1) : peer(server) {
        say(wire::hello{.game_version = game_version});
        if (log_in(name) != wire::login_result::logged_in) throw std::runtime_error(name + " was refused");
    }
    ~peer() { network_.stop(); }

    wire::link& link() { return *link_; }
    void say(const wire::to_server& message) { link_->send(wire::encode_for_server(message)); }

    wire::login_result log_in(const std::string& name, const std::string& password = "") {
        say(wire::login{name, password});
        return next<wire::login_answer>().result;
    }

    /// Takes the oldest message of that type, if one has come.
    template <class Message>
    std::optional<Message> take() {
        const std::lock_guard lock{mutex_};
        for (auto each = heard_.begin(); each != heard_.end(); ++each) {
            if (!std::holds_alternative<Message>(*each)) continue;
            Message found = std::get<Message>(*each);
            heard_.erase(each);
            return found;
        }
        return std::nullopt;
    }

    template <class Message>
    Message next() {
        std::optional<Message> found;
        if (eventually([&] { return (found = take<Message>()).has_value(); })) return *found;
        throw std::runtime_error(std::string{"no message came of type "} + typeid(Message).name());
    }

    /// Returns once the server has dealt with all that was said, and all that it sent before has come.
    void catch_up() {
        say(wire::account_question{"anyone"});
        next<wire::account_answer>();
    }

    std::optional<wire::link_end> wait_for_end() {
        std::optional<wire::link_end> reason;
        const bool ended = eventually([&] {
            const std::lock_guard lock{mutex_};
            return (reason = end_).has_value();
        });
        return ended ? reason : std::nullopt;
    }

private:
    wire::network network_;
    std::shared_ptr<wire::link> link_;
    std::mutex mutex_;
    std::deque<wire::to_client> heard_;
    std::optional<wire::link_end> end_;
};

}  // namespace test
