#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/di/IInjectable.h"
#include "engine/tween/Tween.h"
#include "publisher/adapter/ChanelType.h"
#include "publisher/adapter/IPublisherUser.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class GameObject;
}

namespace publisher {

class SettingView;

/// The game's one way to the publisher's services: rewarded videos, plaques, banner and native
/// ads by placement, statistics, the channel rules, tips, the back key with the exit dialog and
/// the settings view. Lives on an object kept across scene loads; reached through Instance().
class TQZXManager final : public engine::Behaviour, public engine::IInjectable {
public:
    using Callback = std::function<void()>;

    /// The adapter of the live engine, or null before one was created.
    static TQZXManager* Instance();

    /// Channel tests, read from the core service on every call.
    bool GetChannel() const;
    bool GetChannel(ChanelType channel) const;
    bool GetOppoChannel() const { return GetChannel(ChanelType::oppo); }
    bool GetVivoChannel() const { return GetChannel(ChanelType::vivo); }
    bool GetXiaomiChannel() const { return GetChannel(ChanelType::xiaomi); }

    /// Shows the button when the placement can play (or the channel shows no ads), hides it otherwise.
    void CheckAdReady(const std::string& placement, engine::GameObject* button) const;
    bool CheckAdReady(const std::string& placement) const;

    /// A rewarded video: onSuccess on result 0, else a tip and onError.
    void OnShowAd(const std::string& placement, Callback onSuccess, Callback onError);
    /// A plaque, when the publisher allows it at the current level; the callback is never called.
    void OnShowAdPlaque(const std::string& placement, const Callback& callback = {});
    void OnShowMSG(const std::string& title);
    void OnHideMSG(const std::string& title);
    void OnShowZx();
    void OnHideZx();
    void ShowAdBanner();
    void HideAdBanner();

    void OnTjCustom(const std::string& eventId);
    void OnTjCustom(const std::string& eventId, const std::string& key, const std::string& value);
    void OnTjStartLevel(int level);
    void OnTjStartWin(int level);
    void OnTjLevelFail(int level);

    void ShowTip(const std::string& text);

    void ShowSettingPanel();
    void HideSettingPanel();
    bool IsSettingPanelShow() const;
    void OpenUser();
    void OpenPrivacy();
    void OnMoreGame();

    /// The profile whose level index numbers levels and plaques.
    void SetUser(std::shared_ptr<IPublisherUser> user) { User = std::move(user); }
    /// Takes the container's IPublisherUser, else reads the framework's profile.
    void InjectDependencies(engine::DiContainer& container) override;

    int PlayerColorIndex() const;
    void SetPlayerColorIndex(int value);
    int PlayerUnlockColorIndex() const;
    void SetPlayerUnlockColorIndex(int value);

    /// A reward panel shows or hides; the flag is true while any is shown.
    void RewardPanelShown() { ++m_rewardPanelsShown; }
    void RewardPanelHidden();
    bool isRewardPanel() const { return m_rewardPanelsShown > 0; }

    /// Set by the home panel (a level started), the shop panel, and the HUD (read and cleared).
    bool isGameBegin = false;
    bool isShopPanel = false;
    bool isFailed = false;

    engine::GameObject* ExitPanelObject() const { return exitPanel.Get(); }
    SettingView* SettingPanel() const { return settingPanel.Get(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    int LevelNumber() const;
    static std::string LevelId(int level) { return "L_" + std::to_string(level); }
    void SetShown(const engine::Handle<engine::GameObject>& holder, bool shown) const;
    void ScheduleRealtime(std::function<void()> call, float seconds);

    engine::Handle<engine::GameObject> m_mainHT;
    engine::Handle<engine::GameObject> m_bottomHT;
    engine::Handle<engine::GameObject> Tip;
    engine::Handle<engine::GameObject> exitPanel;
    engine::Handle<SettingView> settingPanel;
    std::shared_ptr<IPublisherUser> User;
    int m_rewardPanelsShown = 0;
    engine::Tween m_tipMove;
};

} // namespace publisher
