/*
 * Plays named clips on three separate sources, so music, effects and triggers do not cut each
 * other off. Awake builds the name lookup that GetClip and Play rely on, so nothing is found
 * before it has run. Update polls the first pointer each frame and drives the speed sounds on the
 * effect source, which PlayAudioSound shares.
 */
#include "framework/audio/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"

namespace framework {

SoundManager::SoundManager(std::shared_ptr<engine::AudioMixer> mixer, const engine::InputSystem* input,
                           std::vector<std::shared_ptr<const engine::AudioClip>> audioClipList)
    : m_input(input), m_bgmSource(mixer), m_sourceSource(mixer), m_triggerSource(mixer),
      m_audioClipList(std::move(audioClipList)) {}

void SoundManager::Awake() {
    engine::GameObject::DontDestroyOnLoad(GetGameObject());
    if (m_audioClipList.empty()) {
        engine::Log::Error(NoClipsMessage);
        return;
    }
    for (const auto& clip : m_audioClipList) {
        // Null entries are skipped, and emplace leaves an existing name untouched, so list order
        // decides which duplicate wins.
        if (clip && !m_audioClips.emplace(clip->Name(), clip).second) {
            engine::Log::Error("SoundManager: Awake: two clips are named '" + clip->Name() +
                               "'; the first is kept");
        }
    }
}

void SoundManager::Update() {
    // Runs every frame while sound is off, so a trigger sound started meanwhile is cut at the next
    // update; music plays on.
    if (!isCanPlay) {
        StopSourceSound();
        return;
    }
    if (m_input == nullptr) {
        return;
    }
    // The flag stays set until release, so one long press runs the sequence once.
    if (m_input->GetPointer(0) && !isPlayingSpeed && !m_speedUp.IsRunning()) {
        m_speedUp = StartRoutine(SpeedUp());
    }
    if (m_input->GetPointerUp(0)) {
        // The routine must stop before the new sound starts. If speedUp lasts 2 seconds and the
        // pointer is released after 0.5, a routine left waiting would later replace speedDown with
        // constantSpeed.
        m_speedUp.Stop();
        Play(m_sourceSource, "speedDown", true);
        isPlayingSpeed = false;
    }
}

engine::Routine SoundManager::SpeedUp() {
    // Leaves before setting isPlayingSpeed, so a pointer still held starts the routine again on
    // later frames until the props end.
    if (isPlayingProps) {
        co_return;
    }
    isPlayingSpeed = true;
    Play(m_sourceSource, "speedUp", false);
    const auto clip = GetClip("speedUp");
    co_await engine::WaitForSeconds(clip ? clip->Length() : 0.0f);
    Play(m_sourceSource, "constantSpeed", true);
}

bool SoundManager::Play(engine::AudioSource& source, const std::string& name, bool isLoop) {
    auto clip = GetClip(name);
    if (!clip) {
        engine::Log::Warning("SoundManager: no clip is named '" + name + "'");
        return false;
    }
    source.SetClip(std::move(clip));
    source.SetLoop(isLoop);
    source.Play();
    return true;
}

bool SoundManager::PlayAudioSound(const std::string& name, bool isLoop) {
    if (!isCanPlay) {
        return true;
    }
    if (isPlayingProps && m_sourceSource.Clip() && m_sourceSource.IsPlaying()) {
        return false;
    }
    return Play(m_sourceSource, name, isLoop);
}

// Restarts the clip even if it is already playing, unlike the overload without a loop flag.
bool SoundManager::PlayTriggerSound(const std::string& name, bool isLoop) {
    return Play(m_triggerSource, name, isLoop);
}

bool SoundManager::PlayTriggerSound(const std::string& name) {
    const auto& current = m_triggerSource.Clip();
    if (current && current->Name() == name && m_triggerSource.IsPlaying()) {
        return false;
    }
    return Play(m_triggerSource, name, false);
}

bool SoundManager::PlayBgmSound(const std::string& name, bool isLoop) {
    const auto& current = m_bgmSource.Clip();
    if (current && current->Name() == name && m_bgmSource.IsPlaying()) {
        return true;
    }
    Play(m_bgmSource, name, isLoop);
    return false;
}

std::shared_ptr<const engine::AudioClip> SoundManager::GetClip(const std::string& name) const {
    const auto it = m_audioClips.find(name);
    return it != m_audioClips.end() ? it->second : nullptr;
}

// Changes volume only: playing sources keep running silently, and a clip started later inherits
// the setting.
void SoundManager::SetSouceVolume(bool on) {
    for (engine::AudioSource* source : {&m_bgmSource, &m_sourceSource, &m_triggerSource}) {
        source->SetVolume(on ? 1.0f : 0.0f);
    }
}

void SoundManager::StopSourceSound() {
    m_sourceSource.Stop();
    m_triggerSource.Stop();
}

} // namespace framework
