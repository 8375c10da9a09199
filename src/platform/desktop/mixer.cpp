/*
 * Plays voices through OpenAL, one source for each voice that sounds. A start sweeps away ended
 * channels, fetches the sound's clip and adds a channel that plays at once; a stop drops the
 * channels that carry the voice, which silences them. Clips are shared, so several channels can
 * play one buffer. All of it depends on the context made in the constructor, and without one no
 * channel is ever made.
 */
#include "platform/desktop/mixer.h"

#include <AL/al.h>
#include <AL/alext.h>
#include <SDL_audio.h>

#include "platform/engine/assets.h"

namespace engine {
namespace {

/// Longer sounds are music, which is in memory only while it plays.
constexpr double longest_kept_seconds = 3;

}  // namespace

/// A sound's samples, handed over to OpenAL.
class mixer::clip {
public:
    // A file that cannot be read, or that is not 16-bit mono or stereo, leaves the buffer without
    // samples, and playing it makes no sound.
    explicit clip(const sound_info& sound) {
        alGenBuffers(1, &buffer_);
        SDL_AudioSpec format;
        Uint8* samples = nullptr;
        Uint32 length = 0;
        if (!SDL_LoadWAV(sound.file.c_str(), &format, &samples, &length)) return;
        if (format.format == AUDIO_S16SYS && format.channels <= 2) {
            alBufferData(buffer_, format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples,
                         static_cast<ALsizei>(length), format.freq);
        }
        SDL_FreeWAV(samples);
    }
    // A copy would delete the same buffer twice.
    clip(const clip&) = delete;
    clip& operator=(const clip&) = delete;
    ~clip() { alDeleteBuffers(1, &buffer_); }

    ALuint buffer() const { return buffer_; }

private:
    ALuint buffer_ = 0;
};

/// One voice, sounding for as long as this lives.
class mixer::channel {
public:
    channel(const voice& subject, std::shared_ptr<const clip> samples)
        : subject_(subject), samples_(std::move(samples)) {
        alGenSources(1, &source_);
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(samples_->buffer()));
        alSourcei(source_, AL_LOOPING, subject.how.loop);
        alSourcef(source_, AL_PITCH, static_cast<ALfloat>(subject.how.pitch));
        alSourcePlay(source_);
    }
    channel(const channel&) = delete;
    channel& operator=(const channel&) = delete;
    // The source goes before samples_ lets go of the clip, as OpenAL refuses to delete a buffer
    // that a source still uses.
    ~channel() { alDeleteSources(1, &source_); }

    bool carries(const voice& wanted) const { return same_voice(subject_, wanted); }
    bool has_ended() const {
        ALint state = AL_STOPPED;
        alGetSourcei(source_, AL_SOURCE_STATE, &state);
        return state != AL_PLAYING;
    }

private:
    voice subject_;
    std::shared_ptr<const clip> samples_;
    ALuint source_ = 0;
};

// The device can only be asked for while the context exists, and it can only be closed once its
// context is gone.
void mixer::closer::operator()(ALCcontext* context) const {
    ALCdevice* device = alcGetContextsDevice(context);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

mixer::mixer() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return;
    constexpr ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};  // the sounds have no place in space
    context_.reset(alcCreateContext(device, attributes));
    if (context_) {
        alcMakeContextCurrent(context_.get());
    } else {
        // The closer does not run for an empty pointer, so the device is closed here.
        alcCloseDevice(device);
    }
}

// Members go in reverse order: channels, then kept clips, then the context that both need for
// their deletions. The definition stands here because clip and channel are complete only in this
// file.
mixer::~mixer() = default;

void mixer::start(const voice& wanted) {
    if (!context_) return;
    channels_.remove_if([](const channel& each) { return each.has_ended(); });
    channels_.emplace_back(wanted, clip_of(*wanted.sound));
}

void mixer::stop(const voice& unwanted) {
    channels_.remove_if([&](const channel& each) { return each.carries(unwanted); });
}

std::shared_ptr<const mixer::clip> mixer::clip_of(const sound_info& sound) {
    // A sound of 3 seconds or less is read once and kept. A longer one is read at every start, and
    // its memory is freed with its channel.
    if (sound.seconds > longest_kept_seconds) return std::make_shared<clip>(sound);
    // The key is the sound's address, so the sound_info must stay in place for as long as the
    // mixer lives.
    auto& kept = kept_[&sound];
    if (!kept) kept = std::make_shared<clip>(sound);
    return kept;
}

}  // namespace engine
