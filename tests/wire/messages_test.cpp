/*
 * Checks the encoding of messages, the cutting of a stream into frames, and the limit on how often
 * something may be done. A message goes through one side's encoder and the other side's decoder,
 * so encode_for_server pairs with decode_from_client. The refused messages are encoded without
 * complaint, which leaves the refusal to the decoder. Times are handed to the allowance as values,
 * so no test waits.
 */
#include "wire/messages.h"

#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "wire/allowance.h"
#include "wire/framing.h"

namespace wire {
namespace {

using namespace std::literals;

// NaN makes every ordered comparison false, so a range check that only asks whether a value is too
// small or too large would let it pass.
constexpr float not_a_number = std::numeric_limits<float>::quiet_NaN();
constexpr float infinity = std::numeric_limits<float>::infinity();

TEST(messages, a_pose_and_a_copy_keep_every_field) {
    // All the values differ, so two fields swapped on the way would be noticed.
    const pose sent{1, 2, 3, 4, 5, 6, 7, 8, -1, 2.5, 0.5, 12, 13, 14};
    const pose p = std::get<pose>(decode_from_client(encode_for_server(sent)).value());
    EXPECT_EQ(std::tuple(p.room, p.sprite, p.x, p.y, p.direction, p.speed, p.frame), std::tuple(1, 2, 3, 4, 5, 6, 7));
    EXPECT_EQ(std::tuple(p.frame_speed, p.xscale, p.yscale, p.alpha, p.angle, p.tint, p.outfit),
              std::tuple(8, -1, 2.5, 0.5, 12, 13, 14));

    // 0.1, -0.2 and 3.3 have no exact binary form, so these fields must travel as doubles: rounded
    // to float they would no longer compare equal.
    const copy c = std::get<copy>(decode_from_server(encode_for_client(copy{9, 0.1, -0.2, 180, 3.3})).value());
    EXPECT_EQ(std::tuple(c.kind, c.x, c.y, c.direction, c.speed), std::tuple(9, 0.1, -0.2, 180, 3.3));
}

TEST(messages, the_server_refuses_what_is_out_of_range) {
    // Each entry spoils one field and leaves the others harmless, so that no second fault can hide
    // a missing check. The tint is one more than 0xffffff, and the long texts are one character
    // over the limit, in each field of a login in turn.
    const std::vector<to_server> refused{pose{.x = not_a_number},
                                         pose{.y = 1e9},
                                         pose{.speed = infinity},
                                         pose{.frame = 1e20},
                                         pose{.xscale = 1000},
                                         pose{.alpha = not_a_number},
                                         pose{.angle = -infinity},
                                         pose{.tint = 0x1000000},
                                         copy{.x = 1e300},
                                         copy{.direction = not_a_number},
                                         copy{.speed = 1e6},
                                         account_question{"a\nb"},
                                         login{std::string(longest_text + 1, 'a'), ""},
                                         login{"a", std::string(longest_text + 1, 'a')}};
    for (const to_server& message : refused) {
        // The pointer difference is the entry's index from 0, which tells the failing one apart.
        EXPECT_FALSE(decode_from_client(encode_for_server(message))) << "case " << &message - refused.data();
    }
}

TEST(messages, the_game_refuses_what_is_out_of_range) {
    const std::vector<to_client> refused{pose{.yscale = not_a_number}, copy{.y = -infinity}, partner_joined{0, "ada"},
                                         partner_joined{1, "a#b"},     countdown{-2},        match_start{1, 3},
                                         room_command{room_move{4}}};
    for (const to_client& message : refused) {
        EXPECT_FALSE(decode_from_server(encode_for_client(message))) << "case " << &message - refused.data();
    }
}

TEST(messages, bytes_that_are_no_message_are_refused) {
    const std::string whole = encode_for_server(login{"ada", "secret"});
    // The s suffix keeps the zero byte, at which a plain literal would end. The last entry is a
    // good login short of its final byte.
    for (const std::string& bytes : {""s, "\xff\xff\xff"s, "\x7a\x00"s, whole.substr(0, whole.size() - 1)}) {
        EXPECT_FALSE(decode_from_client(bytes));
        EXPECT_FALSE(decode_from_server(bytes));
    }
}

TEST(messages, player_names) {
    for (const char* name : {"a", "Ada Lovelace", "x_1-2.3"}) EXPECT_TRUE(is_player_name(name)) << name;
    // A single space is fine inside a name, as in the line above, but not at either end or twice
    // in a row.
    for (const std::string& name : {""s, " a"s, "a "s, "a  b"s, "a\\#"s, "<b>"s, "é"s, "a\0b"s, std::string(33, 'a')}) {
        EXPECT_FALSE(is_player_name(name)) << name;
    }
}

TEST(framing, messages_come_out_whole_however_the_stream_is_cut) {
    // Includes the two extremes, an empty message and one of exactly the largest size.
    const std::vector<std::string> sent{"one", "", std::string(largest_message, 'x'), "two"};
    std::string stream;
    for (const std::string& message : sent) append_frame(stream, message);

    // Pieces of 1 split every header, while a piece of 1000 can hold the end of one frame and the
    // whole of the next.
    for (const std::size_t piece : {1, 2, 7, 1000}) {
        frame_reader reader;
        std::vector<std::string> read;
        for (std::size_t at = 0; at < stream.size(); at += piece) {
            ASSERT_TRUE(reader.feed(stream.substr(at, piece), [&](std::string_view message) {
                read.emplace_back(message);
                return true;
            }));
        }
        EXPECT_EQ(read, sent) << piece;
    }
}

TEST(framing, an_oversized_frame_is_refused_by_its_header) {
    // These two bytes have no body after them, so the refusal cannot wait for one.
    EXPECT_FALSE(frame_reader{}.feed("\x02\x01", [](std::string_view) { return true; }));
}

TEST(allowance, refills_at_its_rate_up_to_its_burst) {
    allowance limit{{.per_second = 2, .burst = 3}};
    const auto taken_at = [&](clock::duration time) {
        int taken = 0;
        while (limit.take(clock::time_point{time})) ++taken;
        return taken;
    };
    // Each call empties the allowance. One second then brings 2 x 1 = 2, and an hour would bring
    // thousands but is capped at the burst of 3.
    EXPECT_EQ(taken_at(0s), 3);
    EXPECT_EQ(taken_at(1s), 2);
    EXPECT_EQ(taken_at(1h), 3);
}

TEST(allowance, what_is_owed_is_paid_back_before_the_next_comes) {
    allowance limit{{.per_second = 1, .burst = 2}};
    const clock::time_point start{};
    ASSERT_TRUE(limit.has_one(start));
    // Four owed out of a burst of 2 leaves -2. At one per second that is 0 after two seconds,
    // still too little, and 1 after three. has_one only looks and uses nothing up.
    for (int i = 0; i < 4; ++i) limit.owe(start);  // all let in at once, and found wanting afterwards
    EXPECT_FALSE(limit.has_one(start + 2s));
    EXPECT_TRUE(limit.has_one(start + 3s));
}

}  // namespace
}  // namespace wire
