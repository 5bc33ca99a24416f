#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/routines/RoutineHandle.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class InputSystem;
}

namespace framework {

/// The older self-contained sound player: a music, an effect and a trigger source, clips by name, and
/// speed sounds driven by holding the first pointer. Nothing else in the game calls it.
class SoundManager : public engine::Behaviour {
public:
    static constexpr const char* NoClipsMessage = "没有找到对应的音效，请检查AudioClipList内是否有音效";

    SoundManager(std::shared_ptr<engine::AudioMixer> mixer, const engine::InputSystem* input,
                 std::vector<std::shared_ptr<const engine::AudioClip>> audioClipList);

    bool isPlayingSpeed = false;
    bool isPlayingProps = false;
    bool isCanPlay = true;

    /// True without playing while sound is off; false while the effect source plays during props.
    bool PlayAudioSound(const std::string& name, bool isLoop);
    bool PlayTriggerSound(const std::string& name, bool isLoop);
    /// Once, unless that clip already plays on the trigger source (then false).
    bool PlayTriggerSound(const std::string& name);
    /// True without change when that clip already plays as music; else starts it and answers false.
    bool PlayBgmSound(const std::string& name, bool isLoop);
    std::shared_ptr<const engine::AudioClip> GetClip(const std::string& name) const;
    /// Every source at full volume or silent.
    void SetSouceVolume(bool on);
    void StopSourceSound();

    engine::AudioSource& BgmSource() { return m_bgmSource; }
    engine::AudioSource& EffectSource() { return m_sourceSource; }
    engine::AudioSource& TriggerSource() { return m_triggerSource; }

protected:
    void Awake() override;
    void Update() override;

private:
    bool Play(engine::AudioSource& source, const std::string& name, bool isLoop);
    engine::Routine SpeedUp();

    const engine::InputSystem* m_input;
    engine::AudioSource m_bgmSource;
    engine::AudioSource m_sourceSource;
    engine::AudioSource m_triggerSource;
    std::vector<std::shared_ptr<const engine::AudioClip>> m_audioClipList;
    std::unordered_map<std::string, std::shared_ptr<const engine::AudioClip>> m_audioClips;
    engine::RoutineHandle m_speedUp;
};

} // namespace framework
