#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/di/Dependencies.h"
#include "engine/di/IInjectable.h"
#include "framework/audio/ChangeMusicCommand.h"
#include "framework/audio/IAudioDatabase.h"
#include "framework/audio/IAudioManager.h"
#include "framework/audio/PlaySoundCommand.h"

#include <memory>

namespace engine {
class AudioMixer;
class KeyValueStore;
} // namespace engine

namespace framework {

/// The audio manager: a music source and a sound source on the mixer, the player's switches in the
/// device key-value store (a missing key reads on), the in-game music from creation, sounds with an
/// optional cooldown.
class AudioManager : public engine::Behaviour, public IAudioManager, public engine::IInjectable {
public:
    static constexpr const char* SoundActiveKey = "AudioManager_IsSoundActive";
    static constexpr const char* MusicActiveKey = "AudioManager_IsMusicActive";
    static constexpr const char* StartMusic = "InGameMusic";
    static constexpr float StartMusicFadeTime = 0.5f;

    using InjectDeps = engine::Deps<engine::Dep<IAudioDatabase>, engine::Dep<PlaySoundCommand::Factory>,
                                    engine::Dep<ChangeMusicCommand::Factory>,
                                    engine::Dep<engine::KeyValueStore>, engine::Dep<engine::AudioMixer>>;
    /// Creation: makes the two sources, applies the stored switches and starts "InGameMusic".
    void Inject(std::shared_ptr<IAudioDatabase> audioDatabase,
                std::shared_ptr<PlaySoundCommand::Factory> playSoundFactory,
                std::shared_ptr<ChangeMusicCommand::Factory> changeMusicFactory,
                std::shared_ptr<engine::KeyValueStore> store, std::shared_ptr<engine::AudioMixer> mixer);
    void InjectDependencies(engine::DiContainer& container) override;

    bool CanPlay() const override { return m_canPlay; }
    void SetCanPlay(bool canPlay) override { m_canPlay = canPlay; }
    void PlaySound(const std::string& soundName, float pitch = 1.0f, float cooldown = 0.0f) override;
    void PlayMusic(const std::string& musicName, float fadeTime) override;
    bool IsSoundActive() const override;
    void SetIsSoundActive(bool active) override;
    bool IsMusicActive() const override;
    void SetIsMusicActive(bool active) override;

    const std::shared_ptr<engine::AudioSource>& SoundsSource() const { return m_soundsSource; }
    const std::shared_ptr<engine::AudioSource>& MusicSource() const { return m_musicSource; }

protected:
    void Update() override;

private:
    bool IsActive(const char* key) const;
    void SetActive(const char* key, bool active, engine::AudioSource* source);

    std::shared_ptr<IAudioDatabase> m_audioDatabase;
    std::shared_ptr<PlaySoundCommand::Factory> m_playSoundFactory;
    std::shared_ptr<ChangeMusicCommand::Factory> m_changeMusicFactory;
    std::shared_ptr<engine::KeyValueStore> m_store;
    std::shared_ptr<engine::AudioSource> m_soundsSource;
    std::shared_ptr<engine::AudioSource> m_musicSource;
    /// The latest music change; it is in progress while not completed.
    std::shared_ptr<ChangeMusicCommand> m_changeMusicCommand;
    float m_cooldown = 0.0f;
    bool m_canPlay = true;
};

} // namespace framework
