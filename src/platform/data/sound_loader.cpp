/*
 * Registers each rendered WAV file under its stem, with a length worked out from the file's
 * header, and then ties numbers to those sounds. The numbering comes second because each entry has
 * to name a sound already added.
 */
#include "platform/data/sound_loader.h"

#include <charconv>
#include <fstream>
#include <set>

#include "platform/data/toml_file.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A short read leaves zeros at the end and sets the stream's failure state, which seconds_of
// tests.
std::string read_bytes(std::istream& in, std::size_t count) {
    std::string bytes(count, '\0');
    in.read(bytes.data(), std::ssize(bytes));
    return bytes;
}

std::uint32_t read_little_endian(std::istream& in) {
    std::uint32_t value = 0;
    // The lowest byte comes first: 10 27 00 00 in hexadecimal is 0x2710, or 10000.
    for (int shift = 0; const unsigned char byte : read_bytes(in, 4)) {
        value |= std::uint32_t{byte} << shift;
        shift += 8;
    }
    return value;
}

double seconds_of(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string header = read_bytes(in, 12);
    std::uint32_t bytes_per_second = 0;
    while (in && header.starts_with("RIFF") && header.ends_with("WAVE")) {
        const std::string chunk = read_bytes(in, 4);
        const std::uint32_t length = read_little_endian(in);
        // The end is fixed before the contents are read, so a chunk that claims more than the file
        // holds is refused.
        const std::streamoff end = std::streamoff{in.tellg()} + length;
        if (!in || end > static_cast<std::streamoff>(fs::file_size(file))) break;
        // 176400 bytes at 88200 a second last 2 seconds. The rate has to be known by now, so the
        // format chunk must come before the data.
        if (chunk == "data" && bytes_per_second > 0) return static_cast<double>(length) / bytes_per_second;
        if (chunk == "fmt ") {
            in.ignore(8);  // the encoding, the channels and the sample rate
            bytes_per_second = read_little_endian(in);
        }
        // Chunks are padded to an even length, so one of 5 bytes takes up 6.
        in.seekg(end + length % 2);
    }
    throw data_error(file.string(), 0, "not a whole WAV file");
}

}  // namespace

void load_sounds(const fs::path& rendered, const fs::path& numbers, assets& into) {
    if (!fs::is_directory(rendered)) throw data_error(rendered.string(), 0, "the sounds have not been rendered");
    // A folder is listed in no fixed order; the set sorts the paths, so sounds are added in the
    // same order on every run.
    for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(rendered), {})) {
        if (file.extension() == ".wav") into.sounds.add({file.stem().string(), file.string(), seconds_of(file)});
    }

    const toml_file numbering(numbers);
    for (const toml_value& entry : numbering.root().entries()) {
        const std::string_view key = entry.key();
        int number = 0;
        const auto [end, fault] = std::from_chars(key.data(), key.data() + key.size(), number);
        if (fault != std::errc{} || end != key.data() + key.size()) entry.fail("the key is not a number");
        const sound_id sound{entry.text()};
        if (!into.sounds.find(sound)) entry.fail("there is no sound \"" + entry.text() + "\"");
        into.numbered_sounds[number] = sound;
    }
}

}  // namespace engine
