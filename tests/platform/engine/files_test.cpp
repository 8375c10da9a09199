/*
 * Checks that a write replaces a file whole or leaves no trace, and that a map turned into text is
 * read back equal or refused.
 */
#include "platform/engine/files.h"

#include <gtest/gtest.h>

#include "platform/data/temporary_folder.h"
#include "platform/engine/text.h"

namespace engine {
namespace {

TEST(files, a_write_replaces_the_file_or_fails_and_leaves_nothing_behind) {
    const temporary_folder folder;
    const file_store files(folder.path());
    EXPECT_EQ(files.read("save"), std::nullopt);
    // The long text goes first, so a tail left over from it would show up behind "short".
    ASSERT_TRUE(files.write("save", std::string(10'000, 'x')));
    ASSERT_TRUE(files.write("save", "short"));
    EXPECT_EQ(files.read("save"), "short");

    std::filesystem::create_directory(folder.path() / "blocked");
    EXPECT_FALSE(files.write("blocked", "text"));
    EXPECT_EQ(files.read("blocked"), std::nullopt);
    // The two entries are "save" and the directory "blocked"; a leftover of the failed write would
    // be a third.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);
}

TEST(text, a_map_survives_any_key_and_damaged_text_is_refused) {
    const value_map map{{"a:b;\n", 0.1}, {"", -4.0}, {"sides", "0000"}, {"empty", ""}};
    EXPECT_EQ(parse_map(map_text(map)), map);
    // The last text gives one key twice, which is refused too.
    for (const char* damaged : {"YQ==:1", "YQ==:nan;", "YQ==:1x;", "Y!==:1;", "YQ==;", "YQ==:1;YQ==:2;"}) {
        EXPECT_EQ(parse_map(damaged), std::nullopt) << damaged;
    }
}

}  // namespace
}  // namespace engine
