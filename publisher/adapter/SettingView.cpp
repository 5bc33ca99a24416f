/*
 * Drives the settings panel: Awake picks the channel's buttons, binds the clicks and brings icons
 * and switches in line with the stored state. Opening and closing only change the object's active
 * state, and OnEnable and OnDisable swap the ads in response. The two switches share a pattern, in
 * which one method either shows the current state or flips it first. Vibration is kept in the
 * device's store, while sound lives in the audio manager.
 */
#include "publisher/adapter/SettingView.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/platform/Platform.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "publisher/adapter/TQZXManager.h"
#include "publisher/sdk/PublisherRuntime.h"

namespace publisher {

namespace {

const auto kType = engine::TypeRegistration<SettingView>("SettingView")
                       .Base<engine::Behaviour>()
                       .Interface<engine::IInjectable>();
const auto kFields = engine::FieldRegistration<SettingView>("SettingView")
                         .Field("_closeButton", &SettingView::_closeButton)
                         .Field("_privacyButton", &SettingView::_privacyButton)
                         .Field("_userAgreementButton", &SettingView::_userAgreementButton)
                         .Field("_userFeedbackButton", &SettingView::_userFeedbackButton)
                         .Field("_moreGameButton", &SettingView::_moreGameButton)
                         .Field("_oppoQQText", &SettingView::_oppoQQText)
                         .Field("_userFeedbackPanel", &SettingView::_userFeedbackPanel)
                         .Field("_userFeedbackCloseButton", &SettingView::_userFeedbackCloseButton)
                         .Field("_soundButton", &SettingView::_soundButton)
                         .Field("_soundOffIcon", &SettingView::_soundOffIcon)
                         .Field("_soundOnIcon", &SettingView::_soundOnIcon)
                         .Field("_vibrationsButton", &SettingView::_vibrationsButton)
                         .Field("_vibrationsOnIcon", &SettingView::_vibrationsOnIcon)
                         .Field("_vibrationsOffIcon", &SettingView::_vibrationsOffIcon);

// Null both for an empty handle and for an object without a button.
engine::Button* ButtonOf(const engine::Handle<engine::GameObject>& object) {
    return object ? object->GetComponent<engine::Button>() : nullptr;
}

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

const zx::PublisherDevice* Device() {
    const zx::PublisherRuntime* runtime = zx::PublisherRuntime::Find();
    return runtime != nullptr ? &runtime->Device() : nullptr;
}

} // namespace

bool SettingView::IsVibrationsActive() const {
    const zx::PublisherDevice* device = Device();
    // Without a device or store vibration counts as on, the same as a key never stored. Of the
    // stored values only 1 means on.
    return device == nullptr || device->store == nullptr || device->store->GetInt(kVibrationsKey, 1) == 1;
}

void SettingView::SetIsVibrationsActive(bool active) {
    const zx::PublisherDevice* device = Device();
    if (device != nullptr && device->store != nullptr) {
        device->store->SetInt(kVibrationsKey, active ? 1 : 0);
    }
}

void SettingView::Awake() {
    TQZXManager* adapter = TQZXManager::Instance();
    if (adapter != nullptr) {
        adapter->ShowAdBanner();
    }
    // Without an adapter both flags are false, so the more-games button, the QQ text and the
    // feedback button all stay hidden.
    const bool oppo = adapter != nullptr && adapter->GetOppoChannel();
    const bool vivo = adapter != nullptr && adapter->GetVivoChannel();
    SetShown(_moreGameButton, oppo);
    SetShown(_oppoQQText, oppo);
    SetShown(_userFeedbackButton, vivo);
    WireButtons();
    // Passing true applies the stored choice without flipping it, which also brings the platform's
    // haptics in line at start-up.
    ShowOrHideVibrations(true);
    ShowOrHideSound(true);
}

void SettingView::InjectDependencies(engine::DiContainer& container) {
    // An audio manager set earlier is kept when the container has none. It should be in place
    // before Awake, or the sound icons stay as the scene set them until the first click.
    if (auto audioManager = container.TryResolve<framework::IAudioManager>()) {
        m_audioManager = std::move(audioManager);
    }
}

void SettingView::WireButtons() {
    // The order pairs each entry with a slot of m_clicks by index, so a new button needs both
    // array sizes raised together.
    const std::array<std::pair<const engine::Handle<engine::GameObject>*, void (SettingView::*)()>, 8> wiring{
        {
            {&_closeButton, &SettingView::OnClose},
            {&_privacyButton, &SettingView::OnPrivacy},
            {&_userAgreementButton, &SettingView::OnUserAgreement},
            {&_userFeedbackButton, &SettingView::OnUserFeedback},
            {&_moreGameButton, &SettingView::OnMoreGame},
            {&_userFeedbackCloseButton, &SettingView::OnUserFeedbackClose},
            {&_soundButton, &SettingView::OnSound},
            {&_vibrationsButton, &SettingView::OnVibrations},
        }};
    for (std::size_t i = 0; i < wiring.size(); ++i) {
        // Copied out of the table because the click runs long after this local array is gone.
        const auto handler = wiring[i].second;
        m_clicks[i].Bind(ButtonOf(*wiring[i].first), [this, handler] { (this->*handler)(); });
    }
}

void SettingView::OnDestroy() {
    for (ui::PopupButton& click : m_clicks) {
        click.Unbind();
    }
}

void SettingView::OnEnable() {
    if (TQZXManager* adapter = TQZXManager::Instance()) {
        // The home ad and the banner make way before the message ad opens in their place;
        // OnDisable reverses the swap.
        adapter->OnHideZx();
        adapter->HideAdBanner();
        adapter->OnShowMSG("load_msg");
    }
}

void SettingView::OnDisable() {
    if (TQZXManager* adapter = TQZXManager::Instance()) {
        adapter->OnShowZx();
        adapter->ShowAdBanner();
        adapter->OnHideMSG("load_msg");
    }
}

void SettingView::OnOpen() {
    if (!GetGameObject().ActiveSelf()) {
        GetGameObject().SetActive(true);
    }
}

void SettingView::OnClose() {
    if (GetGameObject().ActiveSelf()) {
        GetGameObject().SetActive(false);
    }
}

void SettingView::OnPrivacy() {
    if (TQZXManager* adapter = TQZXManager::Instance()) {
        adapter->OpenPrivacy();
    }
}

void SettingView::OnUserAgreement() {
    if (TQZXManager* adapter = TQZXManager::Instance()) {
        adapter->OpenUser();
    }
}

void SettingView::OnMoreGame() {
    if (TQZXManager* adapter = TQZXManager::Instance()) {
        adapter->OnMoreGame();
    }
}

void SettingView::OnUserFeedback() {
    SetShown(_userFeedbackPanel, true);
}

void SettingView::OnUserFeedbackClose() {
    SetShown(_userFeedbackPanel, false);
}

void SettingView::ShowOrHideVibrations(bool isCheck) {
    bool state = IsVibrationsActive();
    // Example: with 1 stored, a click turns state to false, stores 0, shows the off icon and
    // disables haptics. With isCheck true nothing is written to the store.
    if (!isCheck) {
        state = !state;
        SetIsVibrationsActive(state);
    }
    SetShown(_vibrationsOnIcon, state);
    SetShown(_vibrationsOffIcon, !state);
    const zx::PublisherDevice* device = Device();
    if (device != nullptr && device->platform != nullptr) {
        device->platform->GetHaptics().SetEnabled(state);
    }
}

void SettingView::ShowOrHideSound(bool isCheck) {
    if (!m_audioManager) {
        return;
    }
    // The music switch alone decides, and sound is made to follow it. With music on and sound off,
    // a click turns both off; with isCheck true, sound is turned on to match the music.
    const bool state = isCheck ? m_audioManager->IsMusicActive() : !m_audioManager->IsMusicActive();
    SetShown(_soundOnIcon, state);
    SetShown(_soundOffIcon, !state);
    m_audioManager->SetIsMusicActive(state);
    m_audioManager->SetIsSoundActive(state);
}

} // namespace publisher
