#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/FrameSystem.h"

namespace engine {

class AudioListener;

/// The engine's sound service: the mixer audio sources play on, the device it goes out through
/// (the silent null one until OpenDevice asks for sound), and the listener's global volume and pause.
/// Reached as `engine.System<AudioSystem>()`.
class AudioSystem : public FrameSystem {
public:
    AudioSystem()
        : m_mixer(std::make_shared<AudioMixer>()), m_device(std::make_unique<NullAudioDevice>(*m_mixer)) {}
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    AudioMixer& Mixer() { return *m_mixer; }
    const AudioMixer& Mixer() const { return *m_mixer; }
    /// The same mixer for services that keep their own sources (bind it in their container).
    const std::shared_ptr<AudioMixer>& SharedMixer() const { return m_mixer; }
    AudioDevice& Device() { return *m_device; }

    /// Replaces the device: the machine's output when wantSound and one is available, else the null one.
    void OpenDevice(bool wantSound);

    /// The listener: a volume over every source (clamped to 0..1) and a pause that holds them all.
    float ListenerVolume() const { return m_mixer->ListenerVolume(); }
    void SetListenerVolume(float volume) { m_mixer->SetListenerVolume(volume); }
    bool ListenerPaused() const { return m_mixer->Paused(); }
    void SetListenerPaused(bool paused) { m_mixer->SetPaused(paused); }

    /// The enabled listener components, in the order they were enabled; the first one is heard.
    AudioListener* ActiveListener() const { return m_listeners.empty() ? nullptr : m_listeners.front(); }
    /// Called by listener components as they are enabled and disabled; a second one is reported.
    void AddListener(AudioListener& listener);
    void RemoveListener(const AudioListener& listener);

    void Update(const Time& time) override { m_device->Update(time); }

private:
    // Declared first so the device, which pulls from it, goes first.
    std::shared_ptr<AudioMixer> m_mixer;
    std::unique_ptr<AudioDevice> m_device;
    std::vector<AudioListener*> m_listeners;
};

} // namespace engine
