#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

#include <string>

namespace zx {

/// The video-playback component a promotion tile plays its videos with; the platform supplies it.
class MediaPlayer : public engine::Behaviour {
public:
    /// Opens the file at the path, playing at once when autoPlay is set.
    virtual void OpenMedia(const std::string& path, bool autoPlay) = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;

    /// Raised when playback starts and when it reaches the end.
    engine::Event<> Started;
    engine::Event<> FinishedPlaying;
};

} // namespace zx
