// Writes a seed corpus for each fuzzer: valid messages, streams of them and saves, as the game and server make them.
//
//     fuzz_seeds DIR      fills DIR/from_client, DIR/from_server, DIR/partner, DIR/save_file and DIR/address

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "flow/campaign/save_file.h"
#include "partner_stage.h"
#include "wire/framing.h"
#include "wire/messages.h"

namespace {

namespace fs = std::filesystem;

// Makes the folder with any missing parents and numbers the files from seed_0. A later run
// overwrites files of the same number and leaves others in place, so a corpus that has become
// shorter keeps its old tail.
void write_all(const fs::path& folder, const std::vector<std::string>& seeds) {
    fs::create_directories(folder);
    for (std::size_t index = 0; index < seeds.size(); ++index) {
        // Binary, because the seeds hold raw bytes that a text mode could alter.
        std::ofstream{folder / ("seed_" + std::to_string(index)), std::ios::binary} << seeds[index];
    }
}

/// The piece size that fuzz_stream reads first, and then the messages, framed.
template <class Message, class Encode>
std::string stream_of(unsigned char piece, const std::vector<Message>& messages, Encode encode) {
    // fuzz_stream adds one to this byte, so that no piece is empty: 0 means pieces of 1 byte, 6 of
    // 7 and 255 of 256.
    std::string stream(1, static_cast<char>(piece));
    for (const Message& each : messages) wire::append_frame(stream, encode(each));
    return stream;
}

// Gives three seeds for each conversation, and a fourth for one of a single message. The 9
// conversations of from_client, 7 of them single, thus make 9 * 3 + 7 = 34 files.
template <class Message, class Encode>
std::vector<std::string> streams(const std::vector<std::vector<Message>>& conversations, Encode encode) {
    std::vector<std::string> seeds;
    for (const auto& messages : conversations) {
        for (const unsigned char piece : {0, 6, 255}) seeds.push_back(stream_of(piece, messages, encode));
        // Also as one message alone, which the stream's check reads whole.
        if (messages.size() == 1) seeds.push_back(std::string(1, '\xFF') + encode(messages.front()));
    }
    return seeds;
}

// Serves for the names of rooms and of copies' kinds too, not only for sprites.
std::uint32_t hashed(std::string_view name) { return engine::sprite_id{name}.hash(); }

// What the game puts in a pose's outfit: a byte each for the form (from 1), the clog's colour or the dinosaur's
// colour, gait and wing (with the top bit set), the frame and the hop or the wing's frame.
constexpr std::uint32_t on_foot = 0, in_clog = 0x0C'02'02'02, on_dinosaur = 0x03'01'81'0A, on_winged = 0x05'00'9F'19;

// Shared by the client, server and partner seeds, so a pose added here reaches all three corpora.
std::vector<wire::pose> poses() {
    const std::uint32_t room = engine::room_id{partner_stage}.hash();
    std::vector<wire::pose> made;
    // These four differ in the outfit alone.
    for (const std::uint32_t outfit : {on_foot, in_clog, on_dinosaur, on_winged}) {
        made.push_back({.room = room,
                        .sprite = hashed("spr_tovan_big_walk"),
                        .x = 120,
                        .y = 96,
                        .direction = 180,
                        .speed = 2.5,
                        .frame = 1,
                        .frame_speed = 0.25,
                        .xscale = -1,
                        .outfit = outfit});
    }
    // Sets the scale, alpha, angle and tint that the poses above leave at their defaults, wholly
    // or in part, and leaves out the frame and outfit that they give.
    made.push_back({.room = room,
                    .sprite = hashed("spr_tovan_fire_jump"),
                    .x = 200,
                    .y = 40,
                    .direction = 90,
                    .speed = 4,
                    .xscale = 1.5,
                    .yscale = 0.5,
                    .alpha = 0.5,
                    .angle = 30,
                    .tint = 0xFF8040});
    made.push_back({});  // nobody to show
    return made;
}

// Goes into both directions' seeds, as a copy is a message of either side.
wire::copy a_copy() { return {hashed("fireball"), 312.5, -16, 45, 3}; }

std::vector<std::string> from_client() {
    using wire::to_server;
    // The order within a conversation only looks like a real session: fuzz_stream judges each
    // message by itself. The login alone has name and password both at the longest text.
    std::vector<std::vector<to_server>> talks{
        {wire::hello{.game_version = 3}, wire::account_question{"Ruth"}, wire::login{"Ruth", "a password of mine"},
         wire::seek{1, hashed("rm_endscreen")}},
        {wire::login{std::string(wire::longest_text, 'n'), std::string(wire::longest_text, 'p')}},
        {a_copy(), wire::leave{}},
    };
    // A conversation of its own for each pose, so that each is also written unframed.
    for (const wire::pose& pose : poses()) talks.push_back({pose});
    return streams(talks, wire::encode_for_server);
}

std::vector<std::string> from_server() {
    using wire::to_client;
    // Some messages come both filled and with their defaults, such as the countdown, or with and
    // without a room, such as the room command.
    std::vector<std::vector<to_client>> talks{
        {wire::welcome{}, wire::account_answer{"Ruth", true}, wire::login_answer{wire::login_result::logged_in},
         wire::partner_joined{7, "Anna B."}, wire::countdown{3}, wire::match_start{1, 2}},
        {wire::room_command{wire::room_move::go_to, hashed("rm_endscreen")},
         wire::room_command{wire::room_move::restart}, wire::partner_left{}, wire::countdown{},
         wire::farewell{wire::farewell_reason::other_version}},
        {a_copy()},
    };
    for (const wire::pose& pose : poses()) talks.push_back({pose});
    return streams(talks, wire::encode_for_client);
}

std::vector<std::string> partner() {
    std::vector<std::string> seeds;
    // Neither a piece size nor a frame here: fuzz_partner decodes its whole input as one message,
    // and a leading byte would be taken for part of it.
    for (const wire::pose& pose : poses()) seeds.push_back(wire::encode_for_client(pose));
    return seeds;
}

std::vector<std::string> save_file() {
    game::game_state well_on;
    // Mixes numbers with text, also text made of digits and text with punctuation in it.
    well_on.worldmap = {{"mapx", 64.0}, {"mapy", 112.0}, {"111", "W"}, {"112", "0000"}, {"note", "a # and ; or :"}};
    well_on.cardgame = {{"COUNT", 2.0}, {"card3", 14.0}};
    well_on.coins = 12, well_on.lives = -3, well_on.score = 90500, well_on.cardscore = 160000;
    well_on.powerup = game::form::crown, well_on.dunmo = game::mount::dinosaur, well_on.ycolor = 3;
    well_on.palaceblue = well_on.palacegreen = true;
    well_on.inventory = {2, 5, 14};
    // One state as a new game_state has it and one filled, both written by save_text, so the seeds
    // follow the format when it changes.
    return {game::save_text({}), game::save_text(well_on)};
}

/// Text, and the raw bytes that fuzz_address spells in every way.
std::vector<std::string> address() {
    // Built from a range, so zero bytes stay in the string and do not end it.
    const auto raw = [](std::initializer_list<unsigned char> bytes) { return std::string(bytes.begin(), bytes.end()); };
    return {"192.0.2.1",
            "::ffff:192.0.2.1",
            "2001:db8:1:2::1",
            "fe80::1%lo",
            raw({0x20, 0x01, 0x0d, 0xb8, 0, 1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 1, 9, 8, 7, 6, 5, 4, 3, 2, 1, 3}),
            raw({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 192, 0, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7}),
            raw({0xfe, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 2, 1, 5})};
}

}  // namespace

int main(int arguments, char** words) {
    if (arguments != 2) {
        std::fputs("usage: fuzz_seeds DIR\n", stderr);
        return 2;
    }
    const fs::path folder = words[1];
    // Each folder holds the input layout of one fuzzer, and they are not interchangeable: only the
    // first two start with a piece size.
    write_all(folder / "from_client", from_client());
    write_all(folder / "from_server", from_server());
    write_all(folder / "partner", partner());
    write_all(folder / "save_file", save_file());
    write_all(folder / "address", address());
    return 0;
}
