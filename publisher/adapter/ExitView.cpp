/*
 * Runs the exit dialog around its object's active state. Awake binds the three buttons, and each
 * of them ends in Hide, which only deactivates the object. Stopping time and swapping ads is done
 * in OnEnable and undone in OnDisable, so the dialog is left properly whichever way it is closed.
 */
#include "publisher/adapter/ExitView.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "publisher/adapter/TQZXManager.h"
#include "publisher/sdk/PublisherRuntime.h"
#include "publisher/sdk/extend/Sys.h"

namespace publisher {

namespace {
const auto kType = engine::TypeRegistration<ExitView>("ExitView").Base<engine::Behaviour>();
} // namespace

void ExitView::Awake() {
    Wire(closeBtn, "CloseButton", &ExitView::OnClose);
    Wire(exitBtn, "ExitButton", &ExitView::OnExit);
    Wire(againBtn, "AgainButton", &ExitView::OnAgain);
}

void ExitView::OnDestroy() {
    closeBtn.Unbind();
    exitBtn.Unbind();
    againBtn.Unbind();
}

// A missing child or button is logged and skipped, so the remaining buttons still get wired.
void ExitView::Wire(ui::PopupButton& binding, const char* childName, void (ExitView::*handler)()) {
    engine::Transform* child = zx::extend::Sys::FindChild(GetTransform(), childName);
    engine::Button* button =
        child != nullptr ? child->GetGameObject().GetComponent<engine::Button>() : nullptr;
    if (button == nullptr) {
        engine::Log::Warning(std::string("ExitView::Awake: no button named '") + childName + "'");
        return;
    }
    binding.Bind(button, [this, handler] { (this->*handler)(); });
}

void ExitView::OnEnable() {
    engine::Time& time = engine::Engine::Current()->GetTime();
    // Must be read before the zero is written, or OnDisable would put back a stopped clock.
    m_timeScaleBefore = time.TimeScale();
    time.SetTimeScale(0.0f);
    if (TQZXManager* adapter = TQZXManager::Instance()) {
        adapter->OnHideZx();
        adapter->OnShowAdPlaque("exit_game");
        adapter->OnShowMSG("load_msg");
        adapter->HideAdBanner();
    }
}

void ExitView::OnDisable() {
    if (engine::Engine* running = engine::Engine::Current()) {
        running->GetTime().SetTimeScale(m_timeScaleBefore);
    }
    TQZXManager* adapter = TQZXManager::Instance();
    if (adapter == nullptr) {
        return;
    }
    const bool settingsShown = adapter->IsSettingPanelShow();
    // The home ad returns only if no game has begun and neither the settings, the shop nor a
    // reward panel is up.
    if (!adapter->isGameBegin && !settingsShown && !adapter->isShopPanel && !adapter->isRewardPanel()) {
        adapter->OnShowZx();
    }
    // The settings view shows the same "load_msg" ad, so the ad is left open while that view or a
    // reward panel is still up.
    if (!settingsShown && !adapter->isRewardPanel()) {
        adapter->OnHideMSG("load_msg");
    }
}

void ExitView::Hide() {
    if (GetGameObject().ActiveSelf()) {
        GetGameObject().SetActive(false);
    }
}

void ExitView::OnExit() {
    // Hiding comes before the quit request, so the dialog is closed even when there is no platform
    // to ask.
    Hide();
    const zx::PublisherRuntime* runtime = zx::PublisherRuntime::Find();
    if (runtime != nullptr && runtime->Device().platform != nullptr) {
        runtime->Device().platform->RequestQuit();
    }
}

} // namespace publisher
