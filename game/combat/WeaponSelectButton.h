#pragma once

#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetReference.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/di/IInjectable.h"
#include "engine/tween/Sequence.h"
#include "game/combat/items/BonusEffectTips.h"
#include "ui/widgets/ButtonWidget.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Image;
class ObjectTemplate;
class RectTransform;
} // namespace engine

namespace framework {
class GameDataModel;
class RewardsResourcesManager;
class User;
} // namespace framework

namespace game {

class AlbumItemsConfig;
class GameConfig;
class LevelWeaponSetItem;
class WeaponSetShopItemConfig;

/// One weapon-set button of the weapon choice: the slot's set icon on a plain or an ad background, its
/// rarity badge, and for a random slot the hidden draw behind a flicker or roulette.
class WeaponSelectButton : public ui::ButtonWidget, public engine::IInjectable {
public:
    /// Ids of sets that random slots must not draw (the sets specific slots offer).
    using IgnoreSet = std::set<std::string>;

    engine::Event<WeaponSelectButton&> EventWeaponClicked;

    void InjectDependencies(engine::DiContainer& container) override;
    void ShowWidget(std::shared_ptr<ui::UIPanelData> data, bool immediate) override;
    void HideWidget(bool immediate) override;

    /// Fills the button for the slot; false when the slot has nothing to show (no set, or a random draw
    /// that a specific slot offers).
    bool Setup(LevelWeaponSetItem& levelWeaponSetItem, bool isAd,
               const IgnoreSet& ignoreWeaponSetShopItemConfigs);
    /// The rarity background and bonus badge of the set.
    void SetBonusEffect(const WeaponSetShopItemConfig& set);

    bool isAd() const;
    engine::Image* IconImage() const { return m_iconImage.Get(); }
    LevelWeaponSetItem* GetLevelWeaponSetItem() const { return m_levelWeaponSetItem; }
    const std::shared_ptr<game::GameConfig>& GameConfig() const { return m_gameConfig; }

    /// This button shows a random draw.
    bool UseRandom = false;
    /// A random-draw animation runs somewhere in the row.
    bool IsLocked = false;

    engine::Handle<engine::Image> m_iconImage;
    engine::Handle<engine::Image> m_iconAdImage;
    engine::Handle<engine::RectTransform> m_adGroupRectTransform;
    engine::Handle<engine::Image> m_bgImage;
    engine::Handle<engine::Image> m_bg2Image;
    engine::Handle<engine::Image> m_bonusEffect;
    std::vector<engine::Handle<engine::Image>> m_effects;
    std::string m_defaultBgSprite;
    std::string m_adBgSprite;
    engine::AssetReference m_albumItemsConfig;
    engine::AssetReference m_panelSelectRandomItem;
    engine::AssetReference m_bonusEffectTips;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// The image that shows the set: the ad one on an ad button.
    engine::Image* IconInUse(bool ad) const;
    void StartRandomDrawAnimation(const std::shared_ptr<WeaponSetShopItemConfig>& set);
    void ShowBadgeLater(const std::shared_ptr<WeaponSetShopItemConfig>& set);

    std::shared_ptr<framework::User> m_user;
    std::shared_ptr<framework::RewardsResourcesManager> m_rewardsResourcesManager;
    std::shared_ptr<framework::GameDataModel> m_gameDataModel;
    std::shared_ptr<game::GameConfig> m_gameConfig;
    engine::AssetHandle<AlbumItemsConfig> m_album;
    engine::AssetHandle<engine::ObjectTemplate> m_randomItemTemplate;
    engine::AssetHandle<BonusEffectTips> m_tips;
    LevelWeaponSetItem* m_levelWeaponSetItem = nullptr;
    engine::EventHandlerId m_clickListener = 0;
    engine::Sequence m_badgeDelay;
};

} // namespace game
