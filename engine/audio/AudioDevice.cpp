/*
 * Supplies the output that drives the mixer: either SDL, whose audio thread calls AudioMixer::Mix,
 * or a silent device that advances the voices by frame time. OpenAudioDevice falls back to the
 * silent one at each point where SDL fails, so the result is never null. Neither device owns the
 * mixer, so it must outlive whichever is returned.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;

/// SDL2 output: SDL's audio thread pulls the mixer.
class SdlAudioDevice : public AudioDevice {
public:
    explicit SdlAudioDevice(SDL_AudioDeviceID device) : m_device(device) {}
    ~SdlAudioDevice() override {
        // Closing comes first because it ends the callbacks that still use the mixer; the quit
        // then pairs with the init in OpenAudioDevice.
        SDL_CloseAudioDevice(m_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    const char* Name() const override { return "sdl"; }

    static void Callback(void* mixer, Uint8* stream, int length) {
        // The length is in bytes, and a stereo float frame takes 8 of them: 8192 bytes are 1024
        // frames.
        const int frames = length / static_cast<int>(sizeof(float) * kChannels);
        static_cast<AudioMixer*>(mixer)->Mix(reinterpret_cast<float*>(stream), frames, kChannels,
                                             kSampleRate);
    }

private:
    SDL_AudioDeviceID m_device;
};

} // namespace

void NullAudioDevice::Update(const Time& time) {
    m_mixer.Advance(time.UnscaledDeltaTime());
}

std::unique_ptr<AudioDevice> OpenAudioDevice(AudioMixer& mixer, bool wantSound) {
    if (!wantSound) {
        return std::make_unique<NullAudioDevice>(mixer);
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("Audio: no sound device, running silent: ") + SDL_GetError());
        return std::make_unique<NullAudioDevice>(mixer);
    }
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = kChannels;
    want.samples = 1024;
    want.callback = &SdlAudioDevice::Callback;
    want.userdata = &mixer;
    SDL_AudioSpec have{};
    // Allowing no changes (the last 0) makes SDL convert to the wanted format, so Callback can
    // rely on the constants.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (id == 0) {
        Log::Info(std::string("Audio: no sound device, running silent: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<NullAudioDevice>(mixer);
    }
    // SDL opens devices paused; no callback runs before this.
    SDL_PauseAudioDevice(id, 0);
    return std::make_unique<SdlAudioDevice>(id);
}

} // namespace engine
