#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/di/IInjectable.h"
#include "framework/audio/IAudioManager.h"
#include "ui/popups/PopupButton.h"

#include <array>
#include <memory>

namespace engine {
class GameObject;
}

namespace publisher {

/// The settings view: sound and vibration switches, the privacy, agreement, feedback and
/// more-games pages, and the ads that go with the view being open. Wires its buttons when created.
class SettingView final : public engine::Behaviour, public engine::IInjectable {
public:
    static constexpr const char* kVibrationsKey = "IsVibrationsActive";

    /// The stored vibration switch (1 on, 0 off; on when never stored).
    bool IsVibrationsActive() const;
    void SetIsVibrationsActive(bool active);

    void SetAudioManager(std::shared_ptr<framework::IAudioManager> audioManager) {
        m_audioManager = std::move(audioManager);
    }
    /// Takes the framework's audio manager when the container has one.
    void InjectDependencies(engine::DiContainer& container) override;

    void OnOpen();
    void OnClose();
    void OnPrivacy();
    void OnUserAgreement();
    void OnMoreGame();
    void OnUserFeedback();
    void OnUserFeedbackClose();
    void OnSound() { ShowOrHideSound(false); }
    void OnVibrations() { ShowOrHideVibrations(false); }
    /// isCheck true shows the stored state; false turns it over and stores it.
    void ShowOrHideVibrations(bool isCheck);
    void ShowOrHideSound(bool isCheck);

    /// Objects set on the scene; the buttons are shown or hidden by channel.
    engine::Handle<engine::GameObject> _closeButton;
    engine::Handle<engine::GameObject> _privacyButton;
    engine::Handle<engine::GameObject> _userAgreementButton;
    engine::Handle<engine::GameObject> _userFeedbackButton;
    engine::Handle<engine::GameObject> _moreGameButton;
    engine::Handle<engine::GameObject> _oppoQQText;
    engine::Handle<engine::GameObject> _userFeedbackPanel;
    engine::Handle<engine::GameObject> _userFeedbackCloseButton;
    engine::Handle<engine::GameObject> _soundButton;
    engine::Handle<engine::GameObject> _soundOffIcon;
    engine::Handle<engine::GameObject> _soundOnIcon;
    engine::Handle<engine::GameObject> _vibrationsButton;
    engine::Handle<engine::GameObject> _vibrationsOnIcon;
    engine::Handle<engine::GameObject> _vibrationsOffIcon;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void WireButtons();

    std::shared_ptr<framework::IAudioManager> m_audioManager;
    std::array<ui::PopupButton, 8> m_clicks;
};

} // namespace publisher
