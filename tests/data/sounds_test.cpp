// Listens to the rendered sounds in place of an ear.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using wave = std::vector<std::int16_t>;
using excerpt = std::span<const std::int16_t>;

// Samples per second. It is assumed and not read from the files, so a sound rendered at another
// rate would make every length below wrong.
constexpr std::size_t rate = 32000;
constexpr double full_scale = 32768;

// Skips a header of 44 bytes without parsing it and takes the rest as 16-bit samples in the byte
// order of the machine. A file with a longer header would have part of it read as sound. A file
// that cannot be opened or read in full throws.
wave read_wave(const fs::path& file) {
    constexpr std::size_t header_bytes = 44;
    wave samples((fs::file_size(file) - header_bytes) / sizeof(std::int16_t));
    std::ifstream in(file, std::ios::binary);
    in.seekg(header_bytes);
    in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(std::span(samples).size_bytes()));
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return samples;
}

const std::map<std::string, wave>& all_sounds() {
    // The folder is read once, on the first call, and kept until the program ends, so references
    // and excerpts into it stay valid.
    static const auto sounds = [] {
        std::map<std::string, wave> found;
        for (const auto& entry : fs::directory_iterator(TOVAN_SOUNDS))
            found[entry.path().stem().string()] = read_wave(entry.path());
        return found;
    }();
    return sounds;
}

// An unknown name throws and so fails the test that asked for it.
const wave& sound(const std::string& name) { return all_sounds().at(name); }

std::vector<std::string> looping_tunes() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(TOVAN_MUSIC)) {
        std::ifstream in(entry.path());
        // A tune counts as looping if one of its lines is exactly "N:loops". The name of its file
        // without the extension must also be that of the rendered sound, as the callers look it up
        // with sound().
        for (std::string line; std::getline(in, line);)
            if (line == "N:loops") names.push_back(entry.path().stem().string());
    }
    return names;
}

// The mean square of the samples against full scale, in decibels. A constant 16384 is half of full
// scale and gives about -6; silence gives minus infinity, which fails the comparisons made here.
double loudness_db(excerpt samples) {
    double energy = 0;
    for (double sample : samples) energy += sample * sample;
    return 10 * std::log10(energy / static_cast<double>(samples.size()) / (full_scale * full_scale));
}

/// The greatest change from one sample to the next.
int steepest(excerpt samples) {
    int change = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) change = std::max(change, std::abs(samples[i] - samples[i - 1]));
    return change;
}

// The length in steps of the game, at 60 a second: 32000 samples are 60 steps.
double steps(const wave& samples) { return static_cast<double>(samples.size()) * 60 / rate; }

TEST(sounds, are_audible_and_do_not_clip) {
    ASSERT_FALSE(all_sounds().empty());
    for (const auto& [name, samples] : all_sounds()) {
        SCOPED_TRACE(name);
        // This comes first because an empty sound has no mean to take a loudness of.
        ASSERT_GT(steps(samples), 2);
        EXPECT_NEAR(loudness_db(samples), -22, 8);
        const auto [low, high] = std::ranges::minmax(samples);
        // The lowest sample is negated as an int, so even -32768 does not overflow. The limit is
        // 24576, a quarter below full scale.
        EXPECT_LT(std::max<int>(-low, high), 0.75 * full_scale);
    }
}

TEST(sounds, the_music_sits_under_the_effects_of_play) {
    for (const auto& tune : looping_tunes()) {
        const double music = loudness_db(sound(tune));
        for (const char* effect : {"snd_jump", "snd_coin", "snd_stomp", "snd_kick", "snd_fireball", "snd_break"})
            EXPECT_GT(loudness_db(sound(effect)), music + 4) << effect << " over " << tune;
    }
}

TEST(sounds, loops_have_no_click_at_the_seam) {
    auto loops = looping_tunes();
    loops.insert(loops.end(), {"snd_brivva", "snd_engine", "snd_rain", "snd_skid", "snd_spin", "snd_swim"});
    for (const auto& name : loops) {
        // Two milliseconds, or 64 samples, at either end show how steep the wave normally is
        // there. The jump from the last sample back to the first may exceed that by 32 at most, so
        // a loud sound is allowed a larger jump than a quiet one.
        constexpr std::size_t near = rate / 500;
        constexpr int inaudible = 32;
        const excerpt samples = sound(name);
        const int usual = std::max(steepest(samples.first(near)), steepest(samples.last(near)));
        EXPECT_LE(std::abs(samples.front() - samples.back()), usual + inaudible) << name;
    }
}

TEST(sounds, looping_tunes_have_no_gap_at_the_seam) {
    const auto tunes = looping_tunes();
    ASSERT_FALSE(tunes.empty());
    for (const auto& name : tunes) {
        SCOPED_TRACE(name);
        const excerpt samples = sound(name);
        const double whole = loudness_db(samples);
        // The last half second may be 15 decibels below the whole, which leaves room for a note to
        // die away; the first tenth must be within 10, so that the tune starts at once.
        EXPECT_GT(loudness_db(samples.last(rate / 2)), whole - 15);
        EXPECT_GT(loudness_db(samples.first(rate / 10)), whole - 10);
    }
}

TEST(sounds, last_as_long_as_the_game_expects) {
    // A minute has 3600 steps, so at 134 beats a minute a beat lasts about 26.87 steps, and 24
    // bars of 4 beats come to about 2579.
    constexpr double hills_bars = 24, hills_steps_per_beat = 3600.0 / 134;
    EXPECT_NEAR(steps(sound("snd_music_hills")), hills_bars * 4 * hills_steps_per_beat, 0.1);
    EXPECT_NEAR(steps(sound("snd_engine")), 15, 0.1);  // it is started again at that beat
    EXPECT_LT(steps(sound("snd_hurryup")), 120);       // the music comes back then
    EXPECT_LT(steps(sound("snd_gameover")), 298);      // the title comes back then
    EXPECT_LT(steps(sound("snd_grodlem")), 30);        // the view shakes meanwhile
}

TEST(sounds, the_kicks_of_a_chain_rise) {
    int below = 0;
    for (const std::string number : {"", "2", "3", "4", "5", "6", "7"}) {
        // Leaves out the first 40 milliseconds, where the kick sets in, and listens to the next
        // 50.
        const auto note = excerpt(sound("snd_kick" + number)).subspan(rate / 25, rate / 20);
        int cycles = 0;
        // Each crossing from negative to positive is one cycle. In 50 milliseconds a tone of 400
        // Hz has 20 of them, so neighbouring kicks must differ by roughly 20 Hz or more to be told
        // apart.
        for (std::size_t i = 1; i < note.size(); ++i) cycles += note[i - 1] < 0 && note[i] >= 0;
        EXPECT_GT(cycles, below) << "snd_kick" << number;
        below = cycles;
    }
}

}  // namespace
