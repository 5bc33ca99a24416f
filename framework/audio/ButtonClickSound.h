#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/di/Dependencies.h"
#include "engine/di/IInjectable.h"
#include "framework/audio/IAudioManager.h"

#include <memory>
#include <string>

namespace framework {

/// Plays a click sound each time the button on its object is clicked; without a button it
/// logs and stays silent.
class ButtonClickSound : public engine::Behaviour, public engine::IInjectable {
public:
    using InjectDeps = engine::Deps<engine::Dep<IAudioManager>>;
    void Inject(std::shared_ptr<IAudioManager> audioManager) { m_audioManager = std::move(audioManager); }
    void InjectDependencies(engine::DiContainer& container) override;

    /// The entry to play, as designers set it.
    const std::string& SoundName() const { return m_soundName; }
    void SetSoundName(std::string soundName) { m_soundName = std::move(soundName); }

    /// Listens to the clicks of the button on this object (its click event) until destroyed.
    void Listen(engine::Event<>& clicks);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string m_soundName;
    std::shared_ptr<IAudioManager> m_audioManager;
    engine::Event<>* m_clicks = nullptr;
    engine::EventHandlerId m_clickHandler = 0;
};

} // namespace framework
