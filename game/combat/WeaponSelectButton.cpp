/*
 * Fills a weapon-choice button for one LevelWeaponSetItem and reports its clicks.
 * InjectDependencies supplies the services, Awake starts the asset loads, and Setup then asks the
 * slot for its set and chooses icon, background, badge and animation. Setup does not wait for the
 * loads: an asset that is not ready reads as null and its part of the display is left out. A
 * delayed badge is the one piece of work that outlasts Setup, so Setup and OnDestroy both cancel
 * it.
 */
#include "game/combat/WeaponSelectButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/gamedata/GameDataModel.h"
#include "framework/profile/User.h"
#include "framework/rewards/RewardsResourcesManager.h"
#include "game/combat/AnimationSelectRandomItem.h"
#include "game/combat/LevelWeaponSetItem.h"
#include "game/combat/items/AlbumItemsConfig.h"
#include "game/combat/items/BonusEffectBadge.h"
#include "game/loop/GameConfig.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<WeaponSelectButton>("WeaponSelectButton")
                       .Base<ui::ButtonWidget>()
                       .Interface<engine::IInjectable>();
const auto kFields = engine::FieldRegistration<WeaponSelectButton>()
                         .Field("m_iconImage", &WeaponSelectButton::m_iconImage)
                         .Field("m_iconAdImage", &WeaponSelectButton::m_iconAdImage)
                         .Field("m_adGroupRectTransform", &WeaponSelectButton::m_adGroupRectTransform)
                         .Field("m_bgImage", &WeaponSelectButton::m_bgImage)
                         .Field("m_bg2Image", &WeaponSelectButton::m_bg2Image)
                         .Field("m_bonusEffect", &WeaponSelectButton::m_bonusEffect)
                         .Field("m_effects", &WeaponSelectButton::m_effects)
                         .Field("m_defaultBgSprite", &WeaponSelectButton::m_defaultBgSprite)
                         .Field("m_adBgSprite", &WeaponSelectButton::m_adBgSprite)
                         .Field("m_albumItemsConfig", &WeaponSelectButton::m_albumItemsConfig)
                         .Field("m_panelSelectRandomItem", &WeaponSelectButton::m_panelSelectRandomItem)
                         .Field("m_bonusEffectTips", &WeaponSelectButton::m_bonusEffectTips);

void SetShown(engine::Component* component, bool shown) {
    if (component != nullptr) {
        component->GetGameObject().SetActive(shown);
    }
}

/// Starts the reference's load unless it is empty; the handle stays valid while the button lives.
template <typename T>
engine::AssetHandle<T> Hold(const engine::AssetReference& reference) {
    if (!reference.RuntimeKeyIsValid()) {
        return {};
    }
    engine::AssetReference load = reference; // copies share one load
    return load.LoadAssetAsync<T>();
}

template <typename T>
std::shared_ptr<T> Loaded(const engine::AssetHandle<T>& handle) {
    // Gives null for an empty reference as well as for an unfinished load, so callers need a
    // single test.
    return handle.IsValid() && handle.IsDone() ? handle.Result() : nullptr;
}

} // namespace

void WeaponSelectButton::InjectDependencies(engine::DiContainer& container) {
    // A service that cannot be resolved is not reported here; Setup tests all four before using
    // them.
    m_user = container.TryResolve<framework::User>();
    m_rewardsResourcesManager = container.TryResolve<framework::RewardsResourcesManager>();
    m_gameDataModel = container.TryResolve<framework::GameDataModel>();
    m_gameConfig = container.TryResolve<game::GameConfig>();
}

void WeaponSelectButton::Awake() {
    ButtonWidget::Awake();
    // The handles are kept as members so that later calls can look at the loads without starting
    // them again.
    m_album = Hold<AlbumItemsConfig>(m_albumItemsConfig);
    m_randomItemTemplate = Hold<engine::ObjectTemplate>(m_panelSelectRandomItem);
    m_tips = Hold<BonusEffectTips>(m_bonusEffectTips);
}

void WeaponSelectButton::OnDestroy() {
    // Cancelled before the base clean-up, so the badge callback does not outlive the button.
    m_badgeDelay.Kill();
    ButtonWidget::OnDestroy();
}

void WeaponSelectButton::ShowWidget(std::shared_ptr<ui::UIPanelData> data, bool immediate) {
    ButtonWidget::ShowWidget(std::move(data), immediate);
    // Removing the previous listener first keeps a button shown twice in a row from raising
    // EventWeaponClicked twice per click.
    RemoveListener(m_clickListener);
    // The listener holds a handle and tests it, so a click that arrives after the button is gone
    // does nothing.
    m_clickListener = AddListener([self = engine::Handle<WeaponSelectButton>(this)] {
        if (self) {
            self->EventWeaponClicked.Invoke(*self);
        }
    });
}

void WeaponSelectButton::HideWidget(bool immediate) {
    ButtonWidget::HideWidget(immediate);
    RemoveListener(m_clickListener);
    // Cleared so that the next ShowWidget does not try to remove an id that is already gone.
    m_clickListener = 0;
}

// The ad state is not stored separately: it is the active flag that Setup puts on the ad group. A
// button without that group answers false even after a Setup with ad true.
bool WeaponSelectButton::isAd() const {
    const engine::RectTransform* group = m_adGroupRectTransform.Get();
    return group != nullptr && group->GetGameObject().ActiveSelf();
}

engine::Image* WeaponSelectButton::IconInUse(bool ad) const {
    return ad ? m_iconAdImage.Get() : m_iconImage.Get();
}

// Returns false when the slot has nothing to offer or its set is ignored. The background and icon
// have been switched by then, so the caller has to deal with a button that is only partly filled.
bool WeaponSelectButton::Setup(LevelWeaponSetItem& levelWeaponSetItem, bool ad, const IgnoreSet& ignore) {
    // Keeps the address and not a copy, so the item must outlive the button's use of it.
    m_levelWeaponSetItem = &levelWeaponSetItem;
    // A badge still pending from an earlier Setup would otherwise appear on the new set.
    m_badgeDelay.Kill();
    SetShown(m_adGroupRectTransform.Get(), ad);
    if (engine::Image* background = m_bgImage.Get()) {
        background->SetSprite(ad ? m_adBgSprite : m_defaultBgSprite, background->SpriteSize());
    }
    SetShown(m_bg2Image.Get(), false);
    SetShown(m_iconImage.Get(), false);
    SetShown(m_iconAdImage.Get(), false);
    engine::Image* icon = IconInUse(ad);
    SetShown(icon, true);

    if (m_user == nullptr || m_rewardsResourcesManager == nullptr || m_gameDataModel == nullptr ||
        m_gameConfig == nullptr) {
        engine::Log::Error("WeaponSelectButton: Setup: " + Name() + " is not injected");
        return false;
    }
    // The true asks for a new random selection and the false makes the draw go by the exclusion
    // list instead of ownership. Where the slot draws, each Setup may therefore pick another set
    // and save the game data, so it is not a mere refresh.
    const std::shared_ptr<WeaponSetShopItemConfig> set =
        levelWeaponSetItem.GetConfig(*m_user, *m_rewardsResourcesManager, Loaded(m_album).get(),
                                     *m_gameConfig, true, *m_gameDataModel, false);
    // The ignore set does not apply to a specific set, which is shown even if its id is listed.
    if (set == nullptr || (!levelWeaponSetItem.IsSpecific && ignore.contains(set->Id))) {
        return false;
    }
    if (icon != nullptr) {
        SetImageSprite(*icon, set->Icon);
    }

    // The roulette belongs to Version_A and is left out while IsFirstEnter is set.
    const bool animated = m_gameConfig->WayChoosingWeapons() == GameConfig::EWayChoosingWeapons::Version_A &&
                          !m_gameDataModel->Data().IsFirstEnter;
    if (animated) {
        if (UseRandom && !levelWeaponSetItem.IsSpecific) {
            // The icon is hidden before m_iconAdImage is shown below. For an ad button both are
            // the same image, so the reverse order would leave it hidden.
            SetShown(icon, false);
            SetShown(m_bg2Image.Get(), true);
            SetShown(m_bonusEffect.Get(), false);
            // Common sets get no delayed badge, so for them it stays hidden as set above.
            if (set->Rarity() != WeaponSetShopItemConfig::WeaponRarityType::Common) {
                ShowBadgeLater(set);
            }
            const auto tips = Loaded(m_tips);
            const auto rarity = static_cast<std::size_t>(set->Rarity());
            // The rarity serves as an index into the sprites: with 3 of them, 0 to 2 pass and 3
            // leaves the image as it was. A negative value would turn into a huge unsigned number
            // and fail the same test.
            if (tips != nullptr && rarity < tips->IcoRandom().size() && m_bg2Image) {
                SetImageSprite(*m_bg2Image, tips->IcoRandom()[rarity]);
            }
            if (engine::Image* revealed = m_iconAdImage.Get()) {
                SetShown(revealed, true);
                SetImageSprite(*revealed, set->Icon);
            }
        }
        // Also runs for specific sets and without UseRandom; just the hidden icon above is tied to
        // a random slot.
        StartRandomDrawAnimation(set);
    }

    // A specific set offered for an ad carries the Specific sprite in place of its own bonus
    // badge. Other sets get theirs at once when UseRandom is off, while an animated draw leaves it
    // to ShowBadgeLater.
    if (levelWeaponSetItem.IsSpecific && ad) {
        const auto tips = Loaded(m_tips);
        if (engine::Image* badge = m_bonusEffect.Get(); badge != nullptr && tips != nullptr) {
            SetShown(badge, true);
            SetImageSprite(*badge, tips->Specific());
        }
    } else if (!UseRandom) {
        SetBonusEffect(*set);
    }
    return true;
}

void WeaponSelectButton::ShowBadgeLater(const std::shared_ptr<WeaponSetShopItemConfig>& set) {
    // Waits for the spin and the return together, so the badge does not give the result away
    // early: 3 seconds plus 0.5 gives 3.5. Setup has already made sure that m_gameConfig is not
    // null.
    const float delay = m_gameConfig->TimeRandomSelectionItemRoulette() + m_gameConfig->RouletteReturnTime();
    const engine::Handle<WeaponSelectButton> self(this);
    m_badgeDelay = engine::Sequence::Create();
    // The callback shares ownership of the set, so the set is still there when the delay ends, and
    // the handle test covers a button destroyed meanwhile.
    m_badgeDelay.AppendInterval(delay).AppendCallback([self, set] {
        if (self) {
            self->SetBonusEffect(*set);
        }
    });
    m_badgeDelay.SetTarget(Lifetime());
}

void WeaponSelectButton::SetBonusEffect(const WeaponSetShopItemConfig& set) {
    const auto tips = Loaded(m_tips);
    const BonusEffectBadge badge{m_bgImage, m_bonusEffect, m_effects};
    // Without the tips there are no sprites to choose from, so the badge is hidden rather than
    // left showing an earlier set's.
    if (tips == nullptr) {
        badge.Hide();
        return;
    }
    badge.Apply(set, *tips, "WeaponSelectButton");
}

// A failure here costs just the animation: it is logged, and Setup goes on and still returns true.
void WeaponSelectButton::StartRandomDrawAnimation(const std::shared_ptr<WeaponSetShopItemConfig>& set) {
    const auto randomItem = Loaded(m_randomItemTemplate);
    engine::Transform& transform = GetTransform();
    // The child count is tested because the animation is created under child 0.
    if (randomItem == nullptr || transform.ChildCount() == 0) {
        engine::Log::Warning("WeaponSelectButton: Setup: " + Name() +
                             " has no random-draw template loaded or no child to hold it; no animation");
        return;
    }
    engine::GameObject* made = randomItem->Instantiate(transform.GetChild(0), false);
    // A failed instantiation and a template without the component both end as null and share the
    // error below.
    auto* animation = made != nullptr ? made->GetComponent<AnimationSelectRandomItem>() : nullptr;
    if (animation == nullptr) {
        engine::Log::Error("WeaponSelectButton: Setup: the random-draw template of " + Name() +
                           " has no AnimationSelectRandomItem");
        return;
    }
    animation->SetupUseRandom(this, set);
}

} // namespace game
