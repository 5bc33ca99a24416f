#pragma once

#include <memory>

namespace engine {
class DiContainer;
}

namespace framework {

class AudioDatabase;

/// Binds the audio services into the application-wide container.
class AudioInstaller {
public:
    /// IAudioDatabase to the asset (an empty one, logged, when null), the PlaySoundCommand and
    /// ChangeMusicCommand factories, and IAudioManager to an AudioManager on a new object kept across scene
    /// loads, made when installing ends. Registers the "AudioClip" loader with a bound AssetDatabase. The
    /// container must also bind engine::KeyValueStore and engine::AudioMixer.
    static void Install(engine::DiContainer& container, std::shared_ptr<AudioDatabase> audioDatabase);
};

} // namespace framework
