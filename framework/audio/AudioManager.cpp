/*
 * Plays sounds and music through two separate sources, one per on/off setting. Inject wires the
 * services, creates the sources, applies the stored settings and starts the opening music.
 * PlaySound and PlayMusic look the name up in the audio database and leave the playing to commands
 * made by the factories. Update runs down the cooldown that PlaySound sets.
 */
#include "framework/audio/AudioManager.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/store/KeyValueStore.h"

namespace framework {

namespace {
const auto registration = engine::TypeRegistration<AudioManager>("AudioManager")
                              .FullName("Modules.Core.Modules.Scripts.Audio.AudioManager")
                              .Base<engine::Behaviour>()
                              .Interface<IAudioManager>();
} // namespace

void AudioManager::InjectDependencies(engine::DiContainer& container) {
    container.InjectDeclared(*this);
}

void AudioManager::Inject(std::shared_ptr<IAudioDatabase> audioDatabase,
                          std::shared_ptr<PlaySoundCommand::Factory> playSoundFactory,
                          std::shared_ptr<ChangeMusicCommand::Factory> changeMusicFactory,
                          std::shared_ptr<engine::KeyValueStore> store,
                          std::shared_ptr<engine::AudioMixer> mixer) {
    m_audioDatabase = std::move(audioDatabase);
    m_playSoundFactory = std::move(playSoundFactory);
    m_changeMusicFactory = std::move(changeMusicFactory);
    m_store = std::move(store);
    m_soundsSource = std::make_shared<engine::AudioSource>(mixer);
    m_musicSource = std::make_shared<engine::AudioSource>(mixer);
    m_musicSource->SetLoop(true);
    // Stored settings are applied before the first music starts, so music switched off in an
    // earlier session is not heard.
    m_soundsSource->SetMute(!IsSoundActive());
    m_musicSource->SetMute(!IsMusicActive());
    // This comes last because PlayMusic needs the database, the factory and the music source set
    // above.
    PlayMusic(StartMusic, StartMusicFadeTime);
}

bool AudioManager::IsActive(const char* key) const {
    // A setting that was never stored reads as 1, so sound and music start switched on; the same
    // holds without a store.
    return m_store == nullptr || m_store->GetInt(key, 1) == 1;
}

void AudioManager::SetActive(const char* key, bool active, engine::AudioSource* source) {
    if (m_store) {
        m_store->SetInt(key, active ? 1 : 0);
    }
    // Muting the source as well makes the change act on what is already playing, not just on the
    // next start.
    if (source) {
        source->SetMute(!active);
    }
}

bool AudioManager::IsSoundActive() const {
    return IsActive(SoundActiveKey);
}
void AudioManager::SetIsSoundActive(bool active) {
    SetActive(SoundActiveKey, active, m_soundsSource.get());
}
bool AudioManager::IsMusicActive() const {
    return IsActive(MusicActiveKey);
}
void AudioManager::SetIsMusicActive(bool active) {
    SetActive(MusicActiveKey, active, m_musicSource.get());
}

void AudioManager::PlaySound(const std::string& soundName, float pitch, float cooldown) {
    // One cooldown covers all sounds, so while it runs a request for any name is dropped, not
    // queued.
    if (m_cooldown > 0.0f || !m_canPlay || soundName.empty() || !m_audioDatabase || !m_playSoundFactory) {
        return;
    }
    std::optional<AudioConfig> entry = m_audioDatabase->GetSoundByName(soundName);
    // An unknown name returns before the cooldown is set and so does not block the next sound.
    if (!entry) {
        return;
    }
    if (auto command = m_playSoundFactory->Create(m_soundsSource, std::move(entry), pitch)) {
        command->Execute();
    }
    if (cooldown > 0.0f) {
        m_cooldown = cooldown;
    }
}

void AudioManager::PlayMusic(const std::string& musicName, float fadeTime) {
    if (!m_canPlay || !m_audioDatabase || !m_changeMusicFactory) {
        return;
    }
    // Unlike in PlaySound, an unknown name does not end the call: the empty entry is passed on to
    // the command.
    std::optional<AudioConfig> entry = m_audioDatabase->GetSoundByName(musicName);
    // A change still in progress is stopped first, so two commands do not work on the one music
    // source together.
    if (m_changeMusicCommand && !m_changeMusicCommand->IsCompleted()) {
        m_changeMusicCommand->Stop();
    }
    m_changeMusicCommand = m_changeMusicFactory->Create(m_musicSource, std::move(entry), fadeTime);
    if (m_changeMusicCommand) {
        m_changeMusicCommand->Execute();
    }
}

void AudioManager::Update() {
    // The value may end slightly below zero, which counts as over. A cooldown of 0.5 with frames
    // of 0.2 goes to 0.3, 0.1 and -0.1, so sounds play again after the third frame.
    if (m_cooldown > 0.0f) {
        m_cooldown -= engine::Engine::Current()->GetTime().DeltaTime();
    }
}

} // namespace framework
