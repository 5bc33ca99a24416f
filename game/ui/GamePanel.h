#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/routines/RoutineHandle.h"
#include "ui/panels/UIPanel.h"
#include "ui/widgets/AnnouncerName.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class KeyValueStore;
class Text;
} // namespace engine

namespace framework {
class GameDataModel;
class User;
} // namespace framework

namespace ui {
class ButtonWidget;
class CustomAnnouncerWidget;
class UIManager;
} // namespace ui

namespace game {

class CamerasManager;
class CatapultPowerBar;
class DummyView;
class Enemy;
class Player;
class GameConfig;
class SilhouetteWidget;
class WeaponSetShopItemConfig;
class WeaponsWidget;

/// The HUD over a running level: the weapon-set choice and the enemies' silhouettes before a fight, the
/// pose-handle markers, the start button ("OnPush"), the power pop, a random weapon and a weapon gift for
/// a rewarded video, the continue button after a won sub-level with its coin or power offer, the catapult
/// bar and the announcer. Level objects drive it through its operations and hear it through its events.
class GamePanel : public ui::UIPanel {
public:
    static constexpr const char* PowerPopCountKey = "PowerPopCount";

    engine::Event<const std::shared_ptr<WeaponSetShopItemConfig>&> EventWeaponSetSelected;
    engine::Event<> EventContinueBtnClicked;

    void InjectDependencies(engine::DiContainer& container) override;
    void Initialize(std::shared_ptr<ui::UIPanelData> data) override;
    void ShowPanel(bool showInstance) override;
    void HidePanel(bool hideInstance) override;
    void DeInitialize() override;

    void ShowWeaponsWidget();
    void ShowContinueButton();
    void HideContinueButton();
    void ShowCatapultBar();
    void HideCatapultBar();
    void ShowAnnouncerWidget();
    void HideAnnouncerWidget();
    void ShowAnnouncerText(ui::AnnouncerName announcerName);
    void SetEnemies(std::vector<engine::Handle<Enemy>> enemies) { m_enemies = std::move(enemies); }
    const std::vector<engine::Handle<Enemy>>& Enemies() const { return m_enemies; }
    /// The persons' labels are not the HUD's: nothing to set up.
    void SetupStats() {}

    void OnStartButtonClick();
    void OnPowerButtonClick();
    void OnRandomButtonClick();
    void VideoGetWeaponButtonClick();
    void ContinueGetWeaponButtonClick();
    void OnContinueBtnClicked();
    void OnCoinBtnClicked();
    void OnNearWall(bool isNear);

    /// The stored power pops ("PowerPopCount", 0 when absent).
    int PowerPopCount() const;
    void SetPowerPopCount(int value);
    const std::shared_ptr<WeaponSetShopItemConfig>& GiftWeapon() const { return wsic; }

    engine::Handle<DummyView> m_dummyView;
    engine::Handle<ui::ButtonWidget> m_startButton;
    engine::Handle<engine::Button> m_powerButton;
    engine::Handle<engine::Button> m_randomButton;
    engine::Handle<WeaponsWidget> m_weaponsWidget;
    engine::Handle<ui::ButtonWidget> m_continueButtonWidget;
    engine::Handle<engine::Button> m_coinButton;
    engine::Handle<CatapultPowerBar> m_catapultPowerBar;
    engine::Handle<ui::CustomAnnouncerWidget> m_customAnnouncerWidget;
    engine::Handle<SilhouetteWidget> m_damagingObjectsSilhouetteWidget;
    std::vector<engine::Handle<SilhouetteWidget>> m_enemySilhouetteWidgets;
    engine::Handle<engine::Text> m_guideText;
    engine::Handle<engine::Text> m_powerPopText;
    engine::Handle<engine::GameObject> m_videoGetCoin;
    engine::Handle<engine::GameObject> m_videoGetPower;
    engine::Handle<engine::GameObject> m_continueGetCoin;
    engine::Handle<engine::GameObject> m_continueGetPower;
    engine::Handle<engine::GameObject> m_GetPowerTitle;
    engine::Handle<engine::GameObject> m_getWeaponPanel;
    engine::Handle<engine::Image> m_getWeaponIcon;
    engine::Handle<engine::Button> m_videoGetWeaponButton;
    engine::Handle<engine::Button> m_continueGetWeaponButton;

protected:
    void OnEnable() override;

private:
    int CurrentLevelIndex() const;
    bool CanEarnPowerPop() const;
    bool IsBonusLevel() const;
    void OnWeaponSelected(const std::shared_ptr<WeaponSetShopItemConfig>& config);
    void SetMarkersShown(bool shown);
    void HideSilhouettes();
    void Hook(engine::Button* button, engine::EventHandlerId& id, void (GamePanel::*handler)());
    void Unhook(engine::Button* button, engine::EventHandlerId& id);
    /// Shows a rewarded video in the two stages: the publisher's, then the framework's; the reward on
    /// success.
    void ShowRewarded(const std::string& placement, std::function<void()> reward);

    std::shared_ptr<framework::GameDataModel> GameDataModel;
    std::shared_ptr<framework::User> User;
    std::shared_ptr<GameConfig> m_gameConfig;
    std::shared_ptr<game::CamerasManager> m_camerasManager;
    std::shared_ptr<engine::KeyValueStore> m_store;
    std::shared_ptr<game::Player> Player;
    std::vector<engine::Handle<Enemy>> m_enemies;
    std::shared_ptr<WeaponSetShopItemConfig> wsic;
    int powerPopCount = 1;

    engine::RoutineHandle m_guideRoutine;
    engine::RoutineHandle m_continueRoutine;
    std::uint64_t m_nearWallSubscription = 0;
    engine::EventHandlerId m_weaponSelectedListener = 0;
    engine::EventHandlerId m_startListener = 0;
    engine::EventHandlerId m_powerListener = 0;
    engine::EventHandlerId m_randomListener = 0;
    engine::EventHandlerId m_giftVideoListener = 0;
    engine::EventHandlerId m_giftDeclineListener = 0;
    engine::EventHandlerId m_continueListener = 0;
    engine::EventHandlerId m_coinListener = 0;
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
};

} // namespace game
