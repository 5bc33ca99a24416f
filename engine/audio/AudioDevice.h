#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/core/FrameSystem.h"

namespace engine {

/// Where the mixer's sound goes. Ticked by the frame loop like any engine service.
class AudioDevice : public FrameSystem {
public:
    virtual const char* Name() const = 0;
};

/// No sound: voices still advance with real time, so "is playing" stays true to the clip length.
class NullAudioDevice : public AudioDevice {
public:
    explicit NullAudioDevice(AudioMixer& mixer) : m_mixer(mixer) {}
    const char* Name() const override { return "null"; }
    void Update(const Time& time) override;

private:
    AudioMixer& m_mixer;
};

/// Opens the machine's sound output through SDL2 when asked and available; otherwise
/// returns the null device and says once why.
std::unique_ptr<AudioDevice> OpenAudioDevice(AudioMixer& mixer, bool wantSound);

} // namespace engine
