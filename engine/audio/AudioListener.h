#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

/// Where the game is heard from: one component, usually on the camera that shows the game. The engine
/// has one listener (the mixer's), so the component does not place sounds; it marks who carries it,
/// and its static volume and pause are the listener's, over every source. A second enabled one is
/// reported. With none enabled the game stays audible.
class AudioListener : public Behaviour {
public:
    /// The enabled listener the running engine hears through (the first enabled), or null.
    static AudioListener* Active();

    /// The listener's volume over every source (0..1) and its pause, on the running engine.
    static float Volume();
    static void SetVolume(float volume);
    static bool Pause();
    static void SetPause(bool paused);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
