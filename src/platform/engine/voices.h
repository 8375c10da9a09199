#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/names.h"

namespace engine {

struct assets;

inline constexpr int steps_per_second = 60;

struct playback {
    bool loop = false;
    int priority = 0;  ///< when all voices are taken, the lowest gives way
    double pitch = 1;
};

struct voice {
    std::uint64_t number;  ///< no other voice of this game has it
    const sound_info* sound;
    playback how;
    int steps_left;
};

/// What is sounding, counted in steps, so that a game runs the same without an audio device.
/// A back end makes it audible by following `sounding()`.
class voices {
public:
    static constexpr std::size_t capacity = 48;

    explicit voices(const assets& content) : assets_(content) {}

    /// The empty id plays nothing.
    void play(sound_id sound, playback how = {});
    /// Every voice of that sound.
    void stop(sound_id sound);
    void stop_all() { sounding_.clear(); }
    bool playing(sound_id sound) const;

    void begin_step();
    const std::vector<voice>& sounding() const { return sounding_; }
    /// Since the step began, even those that were stopped again.
    const std::vector<const sound_info*>& started() const { return started_; }

private:
    const assets& assets_;
    std::vector<voice> sounding_;
    std::vector<const sound_info*> started_;
    std::uint64_t last_number_ = 0;
};

}  // namespace engine
