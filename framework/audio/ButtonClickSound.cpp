/*
 * Turns clicks on the button of its own object into PlaySound requests to the injected audio
 * manager. Awake finds the button and hands its event to Listen, which keeps the event pointer and
 * handler id that OnDestroy needs to unsubscribe.
 */
#include "framework/audio/ButtonClickSound.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/ui/Button.h"

namespace framework {

namespace {
const auto registration = engine::TypeRegistration<ButtonClickSound>("ButtonClickSound")
                              .FullName("Modules.Core.Modules.Scripts.Audio.Components.ButtonClickSound")
                              .Base<engine::Behaviour>();
const auto fields = engine::FieldRegistration<ButtonClickSound>().Property<std::string>(
    "soundName", [](ButtonClickSound& sound, const std::string& name) { sound.SetSoundName(name); });
} // namespace

void ButtonClickSound::Awake() {
    if (auto* button = GetComponent<engine::Button>()) {
        Listen(button->OnClick);
    } else {
        engine::Log::Error("ButtonClickSound on '" + Name() + "': there is no Button on the object");
    }
}

void ButtonClickSound::InjectDependencies(engine::DiContainer& container) {
    container.InjectDeclared(*this);
}

void ButtonClickSound::Listen(engine::Event<>& clicks) {
    // Drops any earlier subscription first, so calling this again, even with the same event,
    // leaves one handler and one sound per click.
    OnDestroy();
    m_clicks = &clicks;
    m_clickHandler = clicks.Add([this] {
        if (m_audioManager) {
            m_audioManager->PlaySound(m_soundName, 1.0f, 0.0f);
        }
    });
}

void ButtonClickSound::OnDestroy() {
    // The handler captures this, so it must leave the event before the component dies; the null
    // pointer afterwards makes a repeated call harmless.
    if (m_clicks != nullptr) {
        m_clicks->Remove(m_clickHandler);
        m_clicks = nullptr;
    }
}

} // namespace framework
