/*
 * Writes one WAV file and one table of numbers, loads both, and checks the length in seconds, the
 * numbering and the messages for broken input.
 */
#include "platform/data/sound_loader.h"

#include <fstream>

#include <gmock/gmock.h>

#include "platform/data/data_error.h"
#include "platform/data/temporary_folder.h"

namespace engine {
namespace {

using namespace std::string_literals;

// 16 bytes a second, an odd-sized chunk to skip, and 8 bytes of samples.
const std::string half_a_second =
    "RIFF\0\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x08\0\0\0\x10\0\0\0\2\0\x10\0LIST\1\0\0\0x\0data\x08\0\0\0samples."s;

assets load(const std::string& wav, const std::string& numbers) {
    const temporary_folder folder;
    // The sound is named after its file, snd_a, which is the name the table of numbers must use.
    std::ofstream(folder.path() / "snd_a.wav") << wav;
    std::ofstream(folder.path() / "numbers.toml") << numbers;
    assets loaded;
    load_sounds(folder.path(), folder.path() / "numbers.toml", loaded);
    return loaded;
}

TEST(sound_loader, reads_lengths_and_numbers) {
    const assets data = load(half_a_second, "12 = 'snd_a'");
    EXPECT_EQ(data.sounds.find(data.numbered_sounds.at(12))->seconds, 0.5);
}

TEST(sound_loader, names_what_is_broken) {
    // Without its last byte the file has 7 of the 8 bytes that the last chunk announces. In the
    // third message the first 2 is the line and the second the key.
    const std::array<std::string, 3> cases[] = {
        {half_a_second.substr(0, half_a_second.size() - 1), "", "snd_a.wav: not a whole WAV file"},
        {"", "", "snd_a.wav: not a whole WAV file"},
        {half_a_second, "\n2 = 'snd_b'", "numbers.toml:2: 2: there is no sound \"snd_b\""},
        {half_a_second, "two = 'snd_a'", "numbers.toml:1: two: the key is not a number"},
    };
    for (const auto& [wav, numbers, message] : cases) {
        EXPECT_THAT([&] { load(wav, numbers); }, testing::ThrowsMessage<data_error>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace engine
