// The only file that sees Protocol Buffers.

#include "wire/messages.h"
#include "wire/messages.pb.h"

namespace wire {
namespace {

// A pose travels both ways, so this serves ToServer and ToClient alike; messages that go one way
// name their envelope instead.
template <class Envelope>
void write(const pose& m, Envelope& envelope) {
    proto::Pose& out = *envelope.mutable_pose();
    out.set_room(m.room);
    out.set_sprite(m.sprite);
    out.set_x(m.x);
    out.set_y(m.y);
    out.set_direction(m.direction);
    out.set_speed(m.speed);
    out.set_frame(m.frame);
    out.set_frame_speed(m.frame_speed);
    out.set_xscale(m.xscale);
    out.set_yscale(m.yscale);
    out.set_alpha(m.alpha);
    out.set_angle(m.angle);
    out.set_tint(m.tint);
    out.set_outfit(m.outfit);
}

// The values fill pose by position, so they must keep its field order; two swapped neighbours of
// one type would still compile.
pose read(const proto::Pose& in) {
    return {in.room(),        in.sprite(), in.x(),      in.y(),     in.direction(), in.speed(), in.frame(),
            in.frame_speed(), in.xscale(), in.yscale(), in.alpha(), in.angle(),     in.tint(),  in.outfit()};
}

template <class Envelope>
void write(const copy& m, Envelope& envelope) {
    proto::Copy& out = *envelope.mutable_copy();
    out.set_kind(m.kind);
    out.set_x(m.x);
    out.set_y(m.y);
    out.set_direction(m.direction);
    out.set_speed(m.speed);
}

copy read(const proto::Copy& in) { return {in.kind(), in.x(), in.y(), in.direction(), in.speed()}; }

// The first mutable_hello() makes hello the envelope's body, and the second returns that same
// hello, so both fields land in one message.
void write(const hello& m, proto::ToServer& out) {
    out.mutable_hello()->set_protocol(m.protocol);
    out.mutable_hello()->set_game_version(m.game_version);
}
void write(const account_question& m, proto::ToServer& out) { out.mutable_account_question()->set_name(m.name); }
void write(const login& m, proto::ToServer& out) {
    out.mutable_login()->set_name(m.name);
    out.mutable_login()->set_password(m.password);
}
void write(const seek& m, proto::ToServer& out) {
    out.mutable_seek()->set_ticket(m.ticket);
    out.mutable_seek()->set_end_room(m.end_room);
}
// There is nothing to fill in, but the call itself selects the body. Without it the envelope would
// arrive with none set.
void write(const leave&, proto::ToServer& out) { out.mutable_leave(); }

std::optional<to_server> read(const proto::ToServer& in) {
    using body = proto::ToServer;
    // There is no default, so a compiler that checks switches over enums can point out a body
    // added without a case.
    switch (in.body_case()) {
        case body::kHello: return hello{in.hello().protocol(), in.hello().game_version()};
        case body::kPose: return read(in.pose());
        case body::kCopy: return read(in.copy());
        case body::kAccountQuestion: return account_question{in.account_question().name()};
        case body::kLogin: return login{in.login().name(), in.login().password()};
        case body::kSeek: return seek{in.seek().ticket(), in.seek().end_room()};
        case body::kLeave: return leave{};
        // Bytes that parse but set no body known here, empty input among them, end up at this case
        // and become nullopt.
        case body::BODY_NOT_SET: break;
    }
    return std::nullopt;
}

void write(const welcome&, proto::ToClient& out) { out.mutable_welcome(); }
void write(const account_answer& m, proto::ToClient& out) {
    out.mutable_account_answer()->set_name(m.name);
    out.mutable_account_answer()->set_exists(m.exists);
}
// Enums go out as plain ints, here and in room_command and farewell, so renumbering one changes
// what the other end reads.
void write(const login_answer& m, proto::ToClient& out) {
    out.mutable_login_answer()->set_result(static_cast<int>(m.result));
}
void write(const partner_joined& m, proto::ToClient& out) {
    out.mutable_partner_joined()->set_id(m.id);
    out.mutable_partner_joined()->set_name(m.name);
}
void write(const partner_left&, proto::ToClient& out) { out.mutable_partner_left(); }
void write(const countdown& m, proto::ToClient& out) { out.mutable_countdown()->set_seconds(m.seconds); }
void write(const match_start& m, proto::ToClient& out) {
    out.mutable_match_start()->set_ticket(m.ticket);
    out.mutable_match_start()->set_team(m.team);
}
void write(const room_command& m, proto::ToClient& out) {
    out.mutable_room_command()->set_move(static_cast<int>(m.move));
    out.mutable_room_command()->set_room(m.room);
}
void write(const farewell& m, proto::ToClient& out) { out.mutable_farewell()->set_reason(static_cast<int>(m.reason)); }

std::optional<to_client> read(const proto::ToClient& in) {
    using body = proto::ToClient;
    switch (in.body_case()) {
        case body::kWelcome: return welcome{};
        // The type of in.pose() picks the overload for proto::Pose, and the pose it returns
        // becomes the alternative held by to_client.
        case body::kPose: return read(in.pose());
        case body::kCopy: return read(in.copy());
        case body::kAccountAnswer: return account_answer{in.account_answer().name(), in.account_answer().exists()};
        // Braces refuse a narrowing conversion, so the enums built this way need an underlying
        // type that holds every value of their field.
        case body::kLoginAnswer: return login_answer{login_result{in.login_answer().result()}};
        case body::kPartnerJoined: return partner_joined{in.partner_joined().id(), in.partner_joined().name()};
        case body::kPartnerLeft: return partner_left{};
        case body::kCountdown: return countdown{in.countdown().seconds()};
        case body::kMatchStart: return match_start{in.match_start().ticket(), in.match_start().team()};
        case body::kRoomCommand: return room_command{room_move{in.room_command().move()}, in.room_command().room()};
        case body::kFarewell: return farewell{farewell_reason{in.farewell().reason()}};
        case body::BODY_NOT_SET: break;
    }
    return std::nullopt;
}

// std::visit needs a write() for each alternative of the variant, so a message added without one
// for this envelope does not compile.
template <class Envelope, class Message>
std::string encode(const Message& message) {
    Envelope envelope;
    std::visit([&](const auto& body) { write(body, envelope); }, message);
    return envelope.SerializeAsString();
}

// Three things must hold, or the result is nullopt: the bytes parse, a known body is set, and the
// message passes is_valid.
template <class Envelope, class Message>
std::optional<Message> decode(std::string_view bytes) {
    Envelope envelope;
    if (!envelope.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) return std::nullopt;
    std::optional<Message> message = read(envelope);
    // The optional is tested first because an empty one must not be dereferenced.
    if (message && !is_valid(*message)) return std::nullopt;
    return message;
}

}  // namespace

std::string encode_for_server(const to_server& message) { return encode<proto::ToServer>(message); }
std::string encode_for_client(const to_client& message) { return encode<proto::ToClient>(message); }

// The other end of encode_for_server. The name tells who sent the bytes, so it is the server that
// calls this and reads a ToServer.
std::optional<to_server> decode_from_client(std::string_view bytes) {
    return decode<proto::ToServer, to_server>(bytes);
}
std::optional<to_client> decode_from_server(std::string_view bytes) {
    return decode<proto::ToClient, to_client>(bytes);
}

}  // namespace wire
