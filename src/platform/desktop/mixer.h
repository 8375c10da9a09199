#pragma once

#include <list>
#include <map>
#include <memory>

#include <AL/alc.h>

#include "platform/engine/voices.h"

namespace engine {

/// Numbers alone do not tell: they begin again when the game restarts.
inline bool same_voice(const voice& a, const voice& b) { return a.number == b.number && a.sound == b.sound; }

/// The audio device. Without one, or without a sound's file, it plays nothing.
class mixer {
public:
    mixer();
    ~mixer();

    void start(const voice& wanted);
    void stop(const voice& unwanted);

private:
    class clip;
    class channel;
    struct closer {
        void operator()(ALCcontext* context) const;
    };

    std::shared_ptr<const clip> clip_of(const sound_info& sound);

    std::unique_ptr<ALCcontext, closer> context_;
    std::map<const sound_info*, std::shared_ptr<const clip>> kept_;
    std::list<channel> channels_;
};

}  // namespace engine
