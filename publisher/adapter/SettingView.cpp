#include "publisher/adapter/SettingView.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/store/KeyValueStore.h"
#include "publisher/adapter/TQZXManager.h"
#include "publisher/sdk/PublisherRuntime.h"

namespace publisher {

namespace {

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
    const bool oppo = adapter != nullptr && adapter->GetOppoChannel();
    const bool vivo = adapter != nullptr && adapter->GetVivoChannel();
    SetShown(_moreGameButton, oppo);
    SetShown(_oppoQQText, oppo);
    SetShown(_userFeedbackButton, vivo);
    ShowOrHideVibrations(true);
    ShowOrHideSound(true);
}

void SettingView::OnEnable() {
    if (TQZXManager* adapter = TQZXManager::Instance()) {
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
    const bool state = isCheck ? m_audioManager->IsMusicActive() : !m_audioManager->IsMusicActive();
    SetShown(_soundOnIcon, state);
    SetShown(_soundOffIcon, !state);
    m_audioManager->SetIsMusicActive(state);
    m_audioManager->SetIsSoundActive(state);
}

} // namespace publisher
