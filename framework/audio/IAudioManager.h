#pragma once

#include <string>

namespace framework {

/// Plays music and short sounds by name and keeps the player's sound and music switches.
class IAudioManager {
public:
    virtual ~IAudioManager() = default;

    virtual bool CanPlay() const = 0;
    virtual void SetCanPlay(bool canPlay) = 0;
    /// Within a running cooldown every request is dropped, whatever its name.
    virtual void PlaySound(const std::string& soundName, float pitch = 1.0f, float cooldown = 0.0f) = 0;
    virtual void PlayMusic(const std::string& musicName, float fadeTime) = 0;
    virtual bool IsSoundActive() const = 0;
    virtual void SetIsSoundActive(bool active) = 0;
    virtual bool IsMusicActive() const = 0;
    virtual void SetIsMusicActive(bool active) = 0;
};

} // namespace framework
