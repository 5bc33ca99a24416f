#pragma once

#include "framework/audio/IAudioManager.h"

#include <string>

namespace publisher::testing {

/// The audio manager's sound and music switches, as the settings view reads and sets them.
class AudioSwitches final : public framework::IAudioManager {
public:
    bool CanPlay() const override { return true; }
    void SetCanPlay(bool) override {}
    void PlaySound(const std::string&, float, float) override {}
    void PlayMusic(const std::string&, float) override {}
    bool IsSoundActive() const override { return sound; }
    void SetIsSoundActive(bool active) override { sound = active; }
    bool IsMusicActive() const override { return music; }
    void SetIsMusicActive(bool active) override { music = active; }
    bool sound = true;
    bool music = true;
};

} // namespace publisher::testing
