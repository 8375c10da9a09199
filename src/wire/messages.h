#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

/// What game and server say to each other. Rooms, sprites and kinds travel as the hashes of their names.
namespace wire {

inline constexpr std::uint32_t protocol_version = 1;
inline constexpr std::uint16_t default_port = 27460;

/// Of a name or password as typed, in bytes.
inline constexpr std::size_t longest_text = 128;
inline constexpr std::size_t longest_name = 32;

/// Letters, digits, "_", "-", "." and single blanks between them.
bool is_player_name(std::string_view name);

// From the game.

/// The first message of every connection.
struct hello {
    std::uint32_t protocol = protocol_version;
    std::uint32_t game_version = 0;  ///< only equal versions are paired
};

struct account_question {
    std::string name;
};

/// One at a time: the next may follow only after the answer.
struct login {
    std::string name;
    std::string password;
};

/// Leaves any match and waits for a partner.
struct seek {
    std::uint32_t ticket = 0;    ///< comes back with the start, so that one for an earlier wait can be told apart
    std::uint32_t end_room = 0;  ///< where this game wants to be sent when the match is over
};

/// Stops waiting, or leaves the match.
struct leave {};

// From one partner to the other.

/// Where a player is and how he looks. A newer one may replace it anywhere on the way.
struct pose {
    std::uint32_t room = 0;
    std::uint32_t sprite = 0;  ///< 0 while there is nobody to show
    float x = 0, y = 0, direction = 0, speed = 0;
    float frame = 0, frame_speed = 0, xscale = 1, yscale = 1, alpha = 1, angle = 0;
    std::uint32_t tint = 0xFFFFFF;
    std::uint32_t outfit = 0;  ///< whatever else the game needs to draw him; it must check this itself
};

/// An instance for the partner to create. Never lost or reordered.
struct copy {
    std::uint32_t kind = 0;
    double x = 0, y = 0, direction = 0, speed = 0;
};

// From the server.

struct welcome {};

struct account_answer {
    std::string name;
    bool exists = false;
};

/// The numbers are those that the game's login screen knows; any other is just another failure.
enum class login_result : int {
    logged_in = 0,
    password_needed = 1,
    no_such_account = 2,
    wrong_password = 3,
    server_full = 4,
    name_in_use = 5,
    already_logged_in = 6,
    banned_from_game = 7,
    banned_from_service = 8,
    invalid_name = 11,
    name_in_highscores = 12,
    no_connection = 13,
    too_many_attempts = 14,
};

struct login_answer {
    login_result result{};
};

struct partner_joined {
    std::uint32_t id = 0;
    std::string name;
};

struct partner_left {};

struct countdown {
    static constexpr int no_partner = -1, longest = 3600;
    int seconds = no_partner;
};

struct match_start {
    std::uint32_t ticket = 0;
    int team = 1;  ///< 1 or 2
};

enum class room_move : int { go_to, next, previous, restart };

struct room_command {
    room_move move{};
    std::uint32_t room = 0;  ///< for `go_to`
};

enum class farewell_reason : int { misbehaved, other_version, banned };

/// The server's last word before it hangs up.
struct farewell {
    farewell_reason reason{};
};

using to_server = std::variant<hello, pose, copy, account_question, login, seek, leave>;
using to_client = std::variant<welcome, pose, copy, account_answer, login_answer, partner_joined, partner_left,
                               countdown, match_start, room_command, farewell>;

/// Whether every number is finite and in range and every text fit to use. The other side accepts nothing else.
bool is_valid(const to_server& message);
bool is_valid(const to_client& message);

std::string encode_for_server(const to_server& message);
std::string encode_for_client(const to_client& message);

/// Nothing unless the bytes are a valid message.
std::optional<to_server> decode_from_client(std::string_view bytes);
std::optional<to_client> decode_from_server(std::string_view bytes);

}  // namespace wire
