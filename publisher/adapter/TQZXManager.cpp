/*
 * Stands between the game and the publisher SDK, covering ads, analytics, the exit and settings
 * panels and two stored player values. Awake registers the adapter as the runtime's singleton and
 * finds its panels by child name; other components then reach it through Instance. Ad calls first
 * look at the channel where it matters, then go to the ad manager, and a missing manager or panel
 * turns a call into a no-op or a failure callback. Delayed calls and the tip's movement run in
 * unscaled time, so they go on while the game is paused.
 */
#include "publisher/adapter/TQZXManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/store/KeyValueStore.h"
#include "framework/profile/User.h"
#include "publisher/adapter/INativeAdHolder.h"
#include "publisher/adapter/ITipLabel.h"
#include "publisher/adapter/ProfileUser.h"
#include "publisher/adapter/SettingView.h"
#include "publisher/sdk/ad/ADManager.h"
#include "publisher/sdk/core/CoreManager.h"
#include "publisher/sdk/extend/Log.h"
#include "publisher/sdk/market/MarketManager.h"
#include "publisher/sdk/tj/TjManager.h"

namespace publisher {

namespace {

const auto kType = engine::TypeRegistration<TQZXManager>("TQZXManager")
                       .Base<engine::Behaviour>()
                       .Interface<engine::IInjectable>();

constexpr const char* kPlayerColorIndexKey = "PlayerColorIndex";
constexpr const char* kPlayerUnlockColorIndexKey = "PlayerUnlockColorIndex";

// Looks at immediate children only and returns the first with that name, so a panel nested deeper
// is not found.
engine::GameObject* DirectChild(const engine::Transform& parent, std::string_view name) {
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
        engine::GameObject& child = parent.GetChild(i)->GetGameObject();
        if (child.Name() == name) {
            return &child;
        }
    }
    return nullptr;
}

// Falls back to a default rect when the holder is missing or cannot be measured, so the caller
// still opens its ad.
zx::NativeAdRect Measure(const engine::Handle<engine::GameObject>& holder) {
    const INativeAdHolder* measured = holder ? holder->GetComponent<INativeAdHolder>() : nullptr;
    if (measured != nullptr) {
        if (const std::optional<zx::NativeAdRect> rect = measured->MeasureNativeRect()) {
            return *rect;
        }
    }
    return {};
}

std::string ChannelText() {
    zx::CoreManager* core = zx::CoreManager::Instance();
    return core != nullptr ? core->GetChannel() : std::string();
}

engine::KeyValueStore* Store() {
    zx::PublisherRuntime* runtime = zx::PublisherRuntime::Current();
    return runtime != nullptr ? runtime->Device().store : nullptr;
}

} // namespace

// Null before Awake has registered an adapter and after OnDestroy has cleared it, so callers test
// the result. The cast relies on Awake storing a TQZXManager under this same type key.
TQZXManager* TQZXManager::Instance() {
    zx::PublisherRuntime* runtime = zx::PublisherRuntime::Find();
    return runtime != nullptr ? static_cast<TQZXManager*>(runtime->Singleton(typeid(TQZXManager))) : nullptr;
}

void TQZXManager::InjectDependencies(engine::DiContainer& container) {
    // A bound IPublisherUser wins over the framework's profile, which is wrapped to fit the
    // interface. With neither in the container the current user stays.
    if (auto user = container.TryResolve<IPublisherUser>()) {
        SetUser(std::move(user));
    } else if (auto profile = container.TryResolve<framework::User>()) {
        SetUser(std::make_shared<ProfileUser>(std::move(profile)));
    }
}

void TQZXManager::Awake() {
    zx::PublisherRuntime::Current()->SetSingleton(typeid(TQZXManager), this);
    // The adapter (with the canvas it may sit on) outlives every scene load.
    engine::GameObject::DontDestroyOnLoad(GetTransform().Root().GetGameObject());
    // Children that are missing leave their handles empty, and the methods using them then skip
    // that panel.
    const engine::Transform& self = GetTransform();
    m_mainHT = DirectChild(self, "mainHT");
    m_bottomHT = DirectChild(self, "bottomHT");
    Tip = DirectChild(self, "Tip");
    exitPanel = DirectChild(self, "ExitPanel");
    if (engine::GameObject* settings = DirectChild(self, "SettingPanel")) {
        settingPanel = settings->GetComponent<SettingView>();
    }
    OnTjCustom("app_loading_show");
}

void TQZXManager::OnDestroy() {
    zx::PublisherRuntime* runtime = zx::PublisherRuntime::Find();
    // Clears the slot only if it still holds this adapter; a newer one may have registered itself
    // in the meantime.
    if (runtime != nullptr && runtime->Singleton(typeid(TQZXManager)) == this) {
        runtime->SetSingleton(typeid(TQZXManager), nullptr);
    }
}

bool TQZXManager::GetChannel() const {
    return GetChannel(ChanelType::sucai) || GetChannel(ChanelType::common);
}

bool TQZXManager::GetChannel(ChanelType channel) const {
    return ChannelText() == ChanelName(channel);
}

bool TQZXManager::CheckAdReady(const std::string& placement) const {
    // On the no-ads channels OnShowAd succeeds without an ad, so the placement counts as ready and
    // its button stays visible.
    if (GetChannel()) {
        return true;
    }
    zx::ADManager* ads = zx::ADManager::Instance();
    return ads != nullptr && ads->IsAdReady(placement);
}

void TQZXManager::CheckAdReady(const std::string& placement, engine::GameObject* button) const {
    if (button != nullptr) {
        button->SetActive(CheckAdReady(placement));
    }
}

// Plays a rewarded ad and reports through the callbacks. On the no-ads channels onSuccess runs at
// once; with no ready ad a tip shows and onError runs at once. Otherwise the outcome arrives with
// the ad's result, so callers must cope with a callback both during and after this call.
void TQZXManager::OnShowAd(const std::string& placement, Callback onSuccess, Callback onError) {
    if (GetChannel()) {
        if (onSuccess) {
            onSuccess();
        }
        return;
    }
    zx::ADManager* ads = zx::ADManager::Instance();
    if (ads != nullptr && ads->IsAdReady(placement)) {
        // The ad may end after the adapter is gone. The handle then skips the tip, while the
        // copied callbacks can still run.
        engine::Handle<TQZXManager> self(this);
        ads->OpenAd(placement, [self, onSuccess, onError](int result, const zx::ADParam*) {
            if (result == static_cast<int>(zx::ADResult::Success) && onSuccess) {
                onSuccess();
                return;
            }
            if (TQZXManager* adapter = self.Get()) {
                adapter->ShowTip("打开视频失败");
            }
            if (onError) {
                onError();
            }
        });
        return;
    }
    ShowTip("沒有视频广告");
    if (onError) {
        onError();
    }
}

void TQZXManager::OnShowAdPlaque(const std::string& placement, const Callback&) {
    if (GetChannel()) {
        return;
    }
    zx::ADManager* ads = zx::ADManager::Instance();
    // The level passed on counts from 1: a player at level index 4 is checked as level 5.
    if (ads != nullptr && ads->IsAdBeOpenInLevel(placement, LevelNumber())) {
        ads->OpenAd(placement);
        zx::extend::Log::Debug("OnShowAdPlaque:" + placement);
    }
}

void TQZXManager::OnShowMSG(const std::string& title) {
    // The banner is closed 0.1 s later, and OnHideMSG reopens it after the same delay. Neither
    // call cancels the other, so a show soon followed by a hide closes the banner and then opens
    // it again.
    ScheduleRealtime([this] { HideAdBanner(); }, 0.1f);
    // The holder is activated before it is measured, so the rect is taken from a shown object.
    SetShown(m_bottomHT, true);
    if (zx::ADManager* ads = zx::ADManager::Instance()) {
        ads->OpenYsAd(Measure(m_bottomHT), "load_msg");
    }
    zx::extend::Log::Debug("OnShowMSG:" + title);
}

void TQZXManager::OnHideMSG(const std::string& title) {
    SetShown(m_bottomHT, false);
    if (zx::ADManager* ads = zx::ADManager::Instance()) {
        ads->CloseAd(title);
    }
    ScheduleRealtime([this] { ShowAdBanner(); }, 0.1f);
    zx::extend::Log::Debug("OnHideMSG:" + title);
}

void TQZXManager::OnShowZx() {
    // The home ad is skipped on "sucai" and "common" as well as on xiaomi and oppo. OnHideZx makes
    // no such test and closes the ad on whatever channel.
    if (GetChannel() || GetXiaomiChannel() || GetOppoChannel()) {
        return;
    }
    SetShown(m_mainHT, true);
    if (zx::ADManager* ads = zx::ADManager::Instance()) {
        ads->OpenYsAdWhenReady(Measure(m_mainHT), "mini_video");
    }
    zx::extend::Log::Debug("show ZX:");
}

void TQZXManager::OnHideZx() {
    SetShown(m_mainHT, false);
    if (zx::ADManager* ads = zx::ADManager::Instance()) {
        ads->CloseAd("mini_video");
    }
    zx::extend::Log::Debug("hide ZX:");
}

void TQZXManager::ShowAdBanner() {
    if (GetChannel()) {
        return;
    }
    if (zx::ADManager* ads = zx::ADManager::Instance()) {
        ads->OpenAd("banner");
    }
    zx::extend::Log::Debug("open banner:");
}

// Closes without asking the channel, unlike ShowAdBanner, which opens nothing on the no-ads
// channels.
void TQZXManager::HideAdBanner() {
    if (zx::ADManager* ads = zx::ADManager::Instance()) {
        ads->CloseAd("banner");
    }
    zx::extend::Log::Debug("close banner:");
}

void TQZXManager::OnTjCustom(const std::string& eventId) {
    // Events are dropped, not queued, while no statistics manager exists; the level events below
    // behave the same but still write their debug line.
    if (zx::TjManager* tj = zx::TjManager::Instance()) {
        tj->TJCustomEvent(eventId);
    }
}

void TQZXManager::OnTjCustom(const std::string& eventId, const std::string& key, const std::string& value) {
    if (zx::TjManager* tj = zx::TjManager::Instance()) {
        tj->TJCustomEvent(eventId, zx::TjAttributes{{key, value}});
    }
}

void TQZXManager::OnTjStartLevel(int level) {
    if (zx::TjManager* tj = zx::TjManager::Instance()) {
        tj->StartLevel(LevelId(level));
    }
    zx::extend::Log::Debug("StartLevel:" + std::to_string(level));
}

void TQZXManager::OnTjStartWin(int level) {
    if (zx::TjManager* tj = zx::TjManager::Instance()) {
        tj->FinishLevel(LevelId(level), "");
    }
    zx::extend::Log::Debug("FinishLevel:" + std::to_string(level));
}

void TQZXManager::OnTjLevelFail(int level) {
    if (zx::TjManager* tj = zx::TjManager::Instance()) {
        tj->FailLevel(LevelId(level), "");
    }
    zx::extend::Log::Debug("FailLevel:" + std::to_string(level));
}

// Shows the text on the single tip label and moves it from y 300 to y 600 in one second, then
// hides it. Calling it again restarts the movement from 300 with the new text.
void TQZXManager::ShowTip(const std::string& text) {
    engine::GameObject* tip = Tip.Get();
    if (tip == nullptr) {
        return;
    }
    tip->SetActive(true);
    engine::Transform& transform = tip->GetTransform();
    transform.SetLocalPosition({0.0f, 300.0f, 0.0f});
    if (ITipLabel* label = tip->GetComponent<ITipLabel>()) {
        label->SetTipText(text);
    }
    // A new tip takes over the label from one still moving.
    m_tipMove.Kill();
    // The tween's callbacks hold a handle, since the tip object may be destroyed while the
    // movement still runs.
    engine::Handle<engine::GameObject> handle(tip);
    m_tipMove =
        engine::Tween::To([handle] { return handle ? handle->GetTransform().LocalPosition().y : 0.0f; },
                          [handle](float y) {
                              if (handle) {
                                  // The position is read back on each step so that only y changes.
                                  glm::vec3 position = handle->GetTransform().LocalPosition();
                                  position.y = y;
                                  handle->GetTransform().SetLocalPosition(position);
                              }
                          },
                          600.0f, 1.0f)
            .SetUpdate(engine::TweenUpdate::Unscaled)
            .OnComplete([handle] {
                if (handle) {
                    handle->SetActive(false);
                }
            });
}

// Handles the back button. A market with its own exit is asked first, and then the adapter's
// dialog is considered.
void TQZXManager::Update() {
    zx::PublisherRuntime* runtime = zx::PublisherRuntime::Current();
    const engine::InputSystem* input = runtime != nullptr ? runtime->Device().input : nullptr;
    if (input == nullptr || !input->BackPressed()) {
        return;
    }
    zx::MarketManager* market = zx::MarketManager::Instance();
    if (market != nullptr && market->IsSupportExit()) {
        market->OpenExitGame();
    }
    engine::GameObject* dialog = exitPanel.Get();
    // The dialog stays shut on oppo, vivo and xiaomi, and a press while it is already open changes
    // nothing.
    if (dialog == nullptr || dialog->ActiveSelf() || GetOppoChannel() || GetVivoChannel() ||
        GetXiaomiChannel()) {
        return;
    }
    dialog->SetActive(true);
}

bool TQZXManager::IsSettingPanelShow() const {
    const SettingView* view = settingPanel.Get();
    return view != nullptr && view->GetGameObject().ActiveSelf();
}

void TQZXManager::ShowSettingPanel() {
    if (SettingView* view = settingPanel.Get()) {
        view->OnOpen();
    }
}

void TQZXManager::HideSettingPanel() {
    if (SettingView* view = settingPanel.Get()) {
        view->OnClose();
    }
}

void TQZXManager::OpenUser() {
    if (zx::CoreManager* core = zx::CoreManager::Instance()) {
        core->OpenUserAgreementByWeb();
    }
}

void TQZXManager::OpenPrivacy() {
    if (zx::CoreManager* core = zx::CoreManager::Instance()) {
        core->OpenPrivacyPolicy();
    }
}

void TQZXManager::OnMoreGame() {
    if (zx::MarketManager* market = zx::MarketManager::Instance()) {
        market->OpenMoreGame();
    }
}

void TQZXManager::RewardPanelHidden() {
    // Stops at 0, so a hide without a matching show cannot push the count below zero and throw off
    // later shows.
    if (m_rewardPanelsShown > 0) {
        --m_rewardPanelsShown;
    }
}

int TQZXManager::PlayerColorIndex() const {
    const engine::KeyValueStore* store = Store();
    // Reads 0 both when nothing was stored and when there is no store.
    return store != nullptr ? store->GetInt(kPlayerColorIndexKey, 0) : 0;
}

void TQZXManager::SetPlayerColorIndex(int value) {
    // Without a store the value is dropped, and the getter goes on returning 0.
    if (engine::KeyValueStore* store = Store()) {
        store->SetInt(kPlayerColorIndexKey, value);
    }
}

int TQZXManager::PlayerUnlockColorIndex() const {
    const engine::KeyValueStore* store = Store();
    return store != nullptr ? store->GetInt(kPlayerUnlockColorIndexKey, 0) : 0;
}

void TQZXManager::SetPlayerUnlockColorIndex(int value) {
    if (engine::KeyValueStore* store = Store()) {
        store->SetInt(kPlayerUnlockColorIndexKey, value);
    }
}

// Turns the profile's index, which starts at 0, into a level number starting at 1: index 0 gives
// level 1. Without a user the answer is also 1.
int TQZXManager::LevelNumber() const {
    if (!User) {
        engine::Log::Warning("TQZXManager: no user is set; levels count from 1");
        return 1;
    }
    return User->CurrentLevelIndex() + 1;
}

void TQZXManager::SetShown(const engine::Handle<engine::GameObject>& holder, bool shown) const {
    // An empty or destroyed holder is skipped, so scenes without these children still work.
    if (engine::GameObject* object = holder.Get()) {
        object->SetActive(shown);
    }
}

void TQZXManager::ScheduleRealtime(std::function<void()> call, float seconds) {
    // Real time: the exit dialog stops scaled time, and its banner still has to go.
    Invoke(std::move(call), seconds, engine::TimeKind::Unscaled);
}

} // namespace publisher
