#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "wire/messages.h"
#include "wire/network.h"

namespace engine {

/// The line to the server. Its own thread keeps it alive and gathers what arrives while the game is frozen;
/// nothing here ever waits for the network.
class connection {
public:
    connection();
    ~connection();

    void open(const wire::destination& server);
    /// From `open` until `take_end` has reported the end.
    bool is_open() const { return link_ != nullptr; }

    /// Dropped when the line is not open, or when the server would refuse it.
    void send(const wire::to_server& message);

    /// Takes over what the thread has gathered, once the last lot is used up.
    void receive();
    /// In order; poses come apart from them.
    std::optional<wire::to_client> take_message();
    /// The partner's newest pose that had come before the message last taken; none since a partner joined or left.
    const std::optional<wire::pose>& pose_before_message() const { return pose_before_message_; }
    std::optional<wire::pose> take_newest_pose();
    /// Not before the last message has been taken.
    std::optional<wire::link_end> take_end();

private:
    struct arrival {
        wire::to_client message;
        std::optional<wire::pose> pose_before;
    };
    struct news {
        std::deque<arrival> messages;
        std::optional<wire::pose> pose;
        std::optional<wire::link_end> end;
    };
    class inbox;

    std::optional<wire::network> network_;  // no thread for a game that has no server
    std::shared_ptr<wire::link> link_;
    std::shared_ptr<inbox> inbox_;
    news received_;
    std::optional<wire::pose> pose_before_message_;
};

}  // namespace engine
