#pragma once

#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetReference.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/di/IInjectable.h"
#include "game/combat/WeaponSelectButton.h"
#include "ui/widgets/UiAnimatedWidget.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
class LayoutGroup;
class SignalBus;
} // namespace engine

namespace framework {
class GameDataModel;
class IAds;
class IAnalytics;
class RewardsResourcesManager;
class User;
} // namespace framework

namespace ui {
class TutorFingerTap;
}

namespace game {

class AlbumItemsConfig;
class GameConfig;
class IFightLevel;
class LevelWeaponSetItem;
class WeaponSetShopItemConfig;

/// The weapon choice before each fight sub-level: a row of buttons over the fight level's weapon-set
/// slots in Order. A tap grants the slot's set for the sub-level ("OnSelected" and EventWeaponSelected);
/// an ad slot first plays a rewarded video. The HUD also asks it to re-roll the second slot and to pick
/// the set of its weapon gift.
class WeaponsWidget : public ui::UiAnimatedWidget, public engine::IInjectable {
public:
    /// The publisher placement of an ad choice.
    static constexpr const char* kAdPlacement = "item_mfzs";

    engine::Event<const std::shared_ptr<WeaponSetShopItemConfig>&> EventWeaponSelected;

    void InjectDependencies(engine::DiContainer& container) override;
    void ShowWidget(std::shared_ptr<ui::UIPanelData> widgetData, bool immediate) override;
    void HideWidget(bool immediate) override;

    /// Grants the slot's set for this sub-level (not kept in the profile).
    void EquipWeapon(LevelWeaponSetItem& levelWeaponSetItem);
    /// Gives the set for good: announced like a choice, added to the profile and saved.
    void EquipWeapon(const std::shared_ptr<WeaponSetShopItemConfig>& config);
    /// Re-rolls the second button as a random draw.
    void RandomWeapon();
    /// The set the HUD's weapon gift offers (its icon put into the image), or none.
    std::shared_ptr<WeaponSetShopItemConfig> GetRandomWeaponWithStart(engine::Image* image);

    const std::vector<engine::Handle<WeaponSelectButton>>& WeaponSelectButtons() const {
        return m_weaponSelectButtons;
    }

    engine::Handle<ui::TutorFingerTap> m_tutorFingerTap;
    engine::Handle<engine::LayoutGroup> m_buttonsLayoutGroup;
    std::vector<engine::Handle<WeaponSelectButton>> m_weaponSelectButtons;
    engine::AssetReference m_albumItemsConfig;
    std::string m_placement = "select_weapon_segment";

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void OnWeaponSelectButtonClicked(WeaponSelectButton& button);
    bool GetIsAd(const LevelWeaponSetItem& levelWeaponSet) const;
    /// The fight level now shown, remembered; null outside one.
    IFightLevel* FindFightLevel();
    void OrderSlots(IFightLevel& level);
    WeaponSelectButton::IgnoreSet IgnoreSet() const;
    int SlotIndexOf(const LevelWeaponSetItem& levelWeaponSet) const;
    void SetButtonsInteractable(bool interactable);
    void UnlockAfterFailedAd();
    void SendOffer(const char* eventName);
    AlbumItemsConfig* Album() const;

    std::shared_ptr<framework::User> m_user;
    std::shared_ptr<framework::GameDataModel> m_gameDataModel;
    std::shared_ptr<framework::IAnalytics> m_analytics;
    std::shared_ptr<framework::IAds> m_ads;
    std::shared_ptr<game::GameConfig> m_gameConfig;
    std::shared_ptr<framework::RewardsResourcesManager> m_rewardsResourcesManager;
    std::shared_ptr<engine::SignalBus> m_signalBus;
    engine::AssetHandle<AlbumItemsConfig> m_album;

    bool m_isWeaponSelected = false;
    bool m_hasAd = false;
    /// The fight level's slots in Order (pointers into its list, which lives as long as the level).
    std::vector<LevelWeaponSetItem*> m_levelWeaponSetItems;
    engine::Handle<engine::Component> m_fightLevelInfo;
    std::vector<engine::EventHandlerId> m_clickSubscriptions;
};

} // namespace game
