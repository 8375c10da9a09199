#include "platform/net/connection.h"

#include <mutex>
#include <utility>

namespace engine {

namespace {

/// The pace keeps a game that runs faster than real time within the server's limits. The game puts up with far more
/// messages than the server takes from a partner, or one who kept just within that limit could cost us the connection.
constexpr wire::link_rules rules{
    .greeting_time = wire::milliseconds{4000}, .incoming = {5000, 40'000}, .pace = wire::milliseconds{4}};

/// More than the server lets a partner send in a whole match.
constexpr std::size_t most_waiting_messages = 20'000;

}  // namespace

/// Where the network thread leaves things for the game's.
class connection::inbox {
public:
    void put(std::string_view bytes) {
        auto message = wire::decode_from_server(bytes);
        const std::lock_guard lock{mutex_};
        if (gathered_.end) return;
        if (!message || gathered_.messages.size() >= most_waiting_messages) {
            gathered_.end = wire::link_end::overrun;
        } else if (const auto* pose = std::get_if<wire::pose>(&*message)) {
            gathered_.pose = latest_pose_ = *pose;
        } else {
            // Poses after these are another partner's.
            const bool new_partner = std::holds_alternative<wire::partner_joined>(*message) ||
                                     std::holds_alternative<wire::partner_left>(*message);
            if (new_partner) latest_pose_.reset();
            gathered_.messages.push_back({std::move(*message), latest_pose_});
        }
    }

    void end(wire::link_end reason) {
        const std::lock_guard lock{mutex_};
        if (!gathered_.end) gathered_.end = reason;
    }

    void hand_over(news& to) {
        const std::lock_guard lock{mutex_};
        if (gathered_.pose) to.pose = std::exchange(gathered_.pose, {});
        if (!to.messages.empty()) return;
        to.messages.swap(gathered_.messages);
        to.end = gathered_.end;
    }

private:
    std::mutex mutex_;
    news gathered_;
    std::optional<wire::pose> latest_pose_;
};

connection::connection() = default;

connection::~connection() {
    if (network_) network_->stop();
}

void connection::open(const wire::destination& server) {
    if (!network_) network_.emplace();
    inbox_ = std::make_shared<inbox>();
    link_ = network_->dial(server, rules, {std::bind_front(&inbox::put, inbox_), std::bind_front(&inbox::end, inbox_)});
}

void connection::send(const wire::to_server& message) {
    if (!link_ || !wire::is_valid(message)) return;
    const std::string bytes = wire::encode_for_server(message);
    if (std::holds_alternative<wire::pose>(message)) {
        link_->send_latest(bytes);
    } else {
        link_->send(bytes);
    }
}

void connection::receive() {
    if (link_) inbox_->hand_over(received_);
}

std::optional<wire::to_client> connection::take_message() {
    if (received_.messages.empty()) return std::nullopt;
    arrival oldest = std::move(received_.messages.front());
    received_.messages.pop_front();
    pose_before_message_ = oldest.pose_before;
    return std::move(oldest.message);
}

std::optional<wire::pose> connection::take_newest_pose() { return std::exchange(received_.pose, {}); }

std::optional<wire::link_end> connection::take_end() {
    if (!received_.end || !received_.messages.empty()) return std::nullopt;
    std::exchange(link_, nullptr)->close();
    return std::exchange(received_, {}).end;
}

}  // namespace engine
