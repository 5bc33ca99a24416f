/*
 * Offers the weapon-set slots of the current fight level as a row of buttons and turns one tap
 * into a granted set. ShowWidget sorts the slots, and from then on button i, slot i and click
 * subscription i belong together. A tap locks the row, then grants the set at once or sends the
 * player through an ad whose callbacks grant it or unlock the row again. The indexes of granted
 * slots are kept in the shared game data model, where one selection mode reads them back to decide
 * which slots cost an ad. A re-roll and a gift pick work on the second slot of the same sorted
 * list.
 */
#include "game/combat/WeaponsWidget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "framework/ads/IAds.h"
#include "framework/analytics/IAnalytics.h"
#include "framework/gamedata/GameDataModel.h"
#include "framework/profile/User.h"
#include "framework/rewards/RewardsResourcesManager.h"
#include "game/combat/IFightLevel.h"
#include "game/combat/LevelWeaponSetItem.h"
#include "game/combat/items/AlbumItemsConfig.h"
#include "game/combat/items/BonusEffectBadge.h"
#include "game/combat/items/WeaponSetItem.h"
#include "game/loop/GameConfig.h"
#include "game/loop/GameSignals.h"
#include "publisher/adapter/TQZXManager.h"
#include "ui/widgets/TutorFingerTap.h"

#include <algorithm>

namespace game {
namespace {

const auto kType = engine::TypeRegistration<WeaponsWidget>("WeaponsWidget")
                       .Base<ui::UiAnimatedWidget>()
                       .Interface<engine::IInjectable>();
const auto kFields = engine::FieldRegistration<WeaponsWidget>()
                         .Field("m_tutorFingerTap", &WeaponsWidget::m_tutorFingerTap)
                         .Field("m_buttonsLayoutGroup", &WeaponsWidget::m_buttonsLayoutGroup)
                         .Field("m_weaponSelectButtons", &WeaponsWidget::m_weaponSelectButtons)
                         .Field("m_albumItemsConfig", &WeaponsWidget::m_albumItemsConfig)
                         .Field("m_placement", &WeaponsWidget::m_placement);

/// The second button is the one the HUD's re-roll changes; the third the one whose ad readiness is shown.
constexpr std::size_t kRerolledButton = 1;
constexpr std::size_t kAdReadyButton = 2;

} // namespace

void WeaponsWidget::InjectDependencies(engine::DiContainer& container) {
    m_user = container.TryResolve<framework::User>();
    m_gameDataModel = container.TryResolve<framework::GameDataModel>();
    m_analytics = container.TryResolve<framework::IAnalytics>();
    m_ads = container.TryResolve<framework::IAds>();
    m_gameConfig = container.TryResolve<game::GameConfig>();
    m_rewardsResourcesManager = container.TryResolve<framework::RewardsResourcesManager>();
    m_signalBus = container.TryResolve<engine::SignalBus>();
}

// Starts the album load early, because Album() does not wait for it. An unset reference leaves
// m_album invalid, and Album() then keeps returning null.
void WeaponsWidget::Awake() {
    if (m_albumItemsConfig.RuntimeKeyIsValid()) {
        engine::AssetReference load = m_albumItemsConfig; // copies share one load
        m_album = load.LoadAssetAsync<AlbumItemsConfig>();
    }
}

// Null until the load has finished, so a set requested early is resolved with a null album instead
// of blocking.
AlbumItemsConfig* WeaponsWidget::Album() const {
    return m_album.IsValid() && m_album.IsDone() ? m_album.Result().get() : nullptr;
}

void WeaponsWidget::OnEnable() {
    const publisher::TQZXManager* adapter = publisher::TQZXManager::Instance();
    // The bounds test comes first because a row may be set up with fewer than three buttons.
    if (adapter != nullptr && kAdReadyButton < m_weaponSelectButtons.size() &&
        m_weaponSelectButtons[kAdReadyButton]) {
        adapter->CheckAdReady(kAdPlacement, &m_weaponSelectButtons[kAdReadyButton]->GetGameObject());
    }
}

// The model hands out a plain component, so the cast decides whether the current level is a fight
// level at all. The component itself goes into the handle, which GetRandomWeaponWithStart falls
// back on later; a failed lookup leaves the remembered level untouched.
IFightLevel* WeaponsWidget::FindFightLevel() {
    engine::Component* level =
        m_gameDataModel != nullptr ? m_gameDataModel->AbstractCustomLevelInfo() : nullptr;
    if (auto* fight = dynamic_cast<IFightLevel*>(level)) {
        m_fightLevelInfo = level;
        return fight;
    }
    return nullptr;
}

// Keeps pointers to the level's own slots, not copies, since SlotIndexOf compares addresses. The
// stable sort leaves slots with equal Order in the level's sequence: Orders 2, 1, 2 give the
// second slot, then the first, then the third.
void WeaponsWidget::OrderSlots(IFightLevel& level) {
    m_levelWeaponSetItems.clear();
    for (LevelWeaponSetItem& slot : level.LevelWeaponSetItems()) {
        m_levelWeaponSetItems.push_back(&slot);
    }
    std::stable_sort(
        m_levelWeaponSetItems.begin(), m_levelWeaponSetItems.end(),
        [](const LevelWeaponSetItem* a, const LevelWeaponSetItem* b) { return a->Order < b->Order; });
}

// Reads the sorted list, so OrderSlots has to run first. Slots that are not specific, or that have
// no config, add nothing; duplicate ids collapse in the set.
WeaponSelectButton::IgnoreSet WeaponsWidget::IgnoreSet() const {
    WeaponSelectButton::IgnoreSet ignore;
    for (const LevelWeaponSetItem* slot : m_levelWeaponSetItems) {
        if (const auto config = slot->IsSpecific ? slot->WeaponSetShopItemConfig() : nullptr) {
            ignore.insert(config->Id);
        }
    }
    return ignore;
}

// The index is the position after sorting, not the position in the level's list, and it is what
// SelectedWeaponSlotIndexes stores. A slot outside the sorted list gives -1.
int WeaponsWidget::SlotIndexOf(const LevelWeaponSetItem& levelWeaponSet) const {
    const auto found = std::find(m_levelWeaponSetItems.begin(), m_levelWeaponSetItems.end(), &levelWeaponSet);
    return found != m_levelWeaponSetItems.end() ? static_cast<int>(found - m_levelWeaponSetItems.begin())
                                                : -1;
}

// Without a game config the slot's own flag decides. Under PreviewsAd a slot costs an ad once it
// has been picked before: with recorded indexes {0, 2}, the first and third slots are ads and the
// second is free, whatever their IsAd flags say.
bool WeaponsWidget::GetIsAd(const LevelWeaponSetItem& levelWeaponSet) const {
    switch (m_gameConfig != nullptr ? m_gameConfig->WeaponSelectLogic()
                                    : GameConfig::EWeaponSelectLogic::FlagIsAd) {
    case GameConfig::EWeaponSelectLogic::FlagIsAd:
        return levelWeaponSet.IsAd;
    case GameConfig::EWeaponSelectLogic::PreviewsAd: {
        const std::vector<int>& chosen = m_gameDataModel->SelectedWeaponSlotIndexes;
        return std::find(chosen.begin(), chosen.end(), SlotIndexOf(levelWeaponSet)) != chosen.end();
    }
    }
    return false;
}

void WeaponsWidget::ShowWidget(std::shared_ptr<ui::UIPanelData> widgetData, bool immediate) {
    UiAnimatedWidget::ShowWidget(std::move(widgetData), immediate);
    IFightLevel* level = FindFightLevel();
    if (level == nullptr || m_user == nullptr || m_gameDataModel == nullptr || m_gameConfig == nullptr) {
        return;
    }
    // A granted choice leaves this flag set, so without the reset the next show would ignore every
    // tap.
    m_isWeaponSelected = false;

    std::vector<int>& chosen = m_gameDataModel->SelectedWeaponSlotIndexes;
    // Keeps at most one recorded pick per sub-level already passed. At sub-level 2 with three
    // picks recorded, the third is dropped, so choosing again for that sub-level does not count
    // its earlier pick. This must precede the GetIsAd calls below, which read the same list.
    const int subLevel = m_user->Data().CurrentSubLevel.Value();
    if (subLevel == 0) {
        chosen.clear();
    } else if (static_cast<int>(chosen.size()) > subLevel) {
        chosen.resize(static_cast<std::size_t>(subLevel));
    }

    // Every button starts hidden and inactive, so those beyond the offered slots stay out of the
    // row.
    for (const auto& button : m_weaponSelectButtons) {
        if (button) {
            button->HideWidget(true);
            button->GetGameObject().SetActive(false);
        }
    }
    // Covers a second show without a hide in between: the old listeners go before assign()
    // overwrites their ids, after which they could no longer be removed.
    for (std::size_t i = 0; i < m_clickSubscriptions.size() && i < m_weaponSelectButtons.size(); ++i) {
        if (m_weaponSelectButtons[i]) {
            m_weaponSelectButtons[i]->EventWeaponClicked.Remove(m_clickSubscriptions[i]);
        }
    }
    m_clickSubscriptions.assign(m_weaponSelectButtons.size(), 0);

    OrderSlots(*level);
    // The shorter list limits the row: five slots over three buttons offer the first three in
    // Order. The ignore set still covers all the slots, including those without a button.
    const std::size_t offered = std::min(m_levelWeaponSetItems.size(), m_weaponSelectButtons.size());
    const WeaponSelectButton::IgnoreSet ignore = IgnoreSet();
    m_hasAd = false;
    WeaponSelectButton* tutorTarget = nullptr;
    const bool firstLevel = m_user->Data().CurrentLevelIndex.Value() == 0;
    const publisher::TQZXManager* adapter = publisher::TQZXManager::Instance();
    for (std::size_t i = 0; i < offered; ++i) {
        WeaponSelectButton* button = m_weaponSelectButtons[i].Get();
        LevelWeaponSetItem& slot = *m_levelWeaponSetItems[i];
        // A missing button skips its slot rather than shifting later slots, which keeps the
        // indexes of buttons, slots and subscriptions aligned.
        if (button == nullptr) {
            continue;
        }
        m_clickSubscriptions[i] = button->EventWeaponClicked.Add(
            [this](WeaponSelectButton& clicked) { OnWeaponSelectButtonClicked(clicked); });
        const bool isAd = GetIsAd(slot);
        // Tests the slot's own flag, not isAd, so under PreviewsAd a slot that costs an ad because
        // of an earlier pick can still use the random animation. It is set before Setup, as in
        // RandomWeapon.
        button->UseRandom = !slot.IsAd && slot.UseRandomAnimation;
        if (!button->Setup(slot, isAd, ignore)) {
            button->GetGameObject().SetActive(false);
            continue;
        }
        button->GetGameObject().SetActive(true);
        if (button->isAd() && (adapter == nullptr || !adapter->CheckAdReady(kAdPlacement))) {
            // A hidden ad button offers nothing, so it does not count as an ad offer either.
            button->GetGameObject().SetActive(false);
            continue;
        }
        button->ShowWidget(nullptr, false);
        // Undoes the lock that an earlier tap put on the row.
        button->SetInteractable(true);
        m_hasAd = m_hasAd || isAd;
        // On the first level the finger points at the first button that is shown and free, so the
        // tutorial does not lead into an ad.
        if (firstLevel && tutorTarget == nullptr && !isAd) {
            tutorTarget = button;
        }
    }

    // Two passes are needed because a random button late in the row must also lock the buttons
    // before it.
    bool anyRandom = false;
    for (std::size_t i = 0; i < offered; ++i) {
        anyRandom = anyRandom || (m_weaponSelectButtons[i] && m_weaponSelectButtons[i]->UseRandom);
    }
    for (std::size_t i = 0; i < offered; ++i) {
        if (m_weaponSelectButtons[i]) {
            m_weaponSelectButtons[i]->IsLocked = anyRandom;
        }
    }

    // Hiding buttons changes the row, so the layout is rebuilt now; the finger below reads the
    // icon's position in this same call and would otherwise get the one from before the rebuild.
    if (engine::LayoutGroup* layout = m_buttonsLayoutGroup.Get()) {
        if (auto* rect = layout->GetComponent<engine::RectTransform>()) {
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        }
    }
    if (tutorTarget != nullptr && tutorTarget->IconImage() != nullptr && m_tutorFingerTap) {
        m_tutorFingerTap->Show(tutorTarget->IconImage()->GetTransform().Position());
    }
    if (m_hasAd) {
        SendOffer("offer_show_popup");
    }
}

void WeaponsWidget::HideWidget(bool immediate) {
    UiAnimatedWidget::HideWidget(immediate);
    for (std::size_t i = 0; i < m_weaponSelectButtons.size(); ++i) {
        WeaponSelectButton* button = m_weaponSelectButtons[i].Get();
        if (button == nullptr) {
            continue;
        }
        if (i < m_clickSubscriptions.size()) {
            button->EventWeaponClicked.Remove(m_clickSubscriptions[i]);
        }
        button->HideWidget(false);
    }
    // With the ids dropped, the next ShowWidget has no old listeners to remove.
    m_clickSubscriptions.clear();
}

void WeaponsWidget::SetButtonsInteractable(bool interactable) {
    for (const auto& button : m_weaponSelectButtons) {
        if (button && button->m_button) {
            button->SetInteractable(interactable);
        }
    }
}

// Reverses both halves of the lock taken in OnWeaponSelectButtonClicked; with just one of them
// undone, taps would still have no effect.
void WeaponsWidget::UnlockAfterFailedAd() {
    SetButtonsInteractable(true);
    m_isWeaponSelected = false;
}

void WeaponsWidget::SendOffer(const char* eventName) {
    if (m_analytics != nullptr) {
        framework::AnalyticsParameters parameters;
        parameters.Set("popup_name", m_placement);
        m_analytics->CustomEvent(eventName, parameters);
    }
}

void WeaponsWidget::OnWeaponSelectButtonClicked(WeaponSelectButton& button) {
    LevelWeaponSetItem* slot = button.GetLevelWeaponSetItem();
    if (m_isWeaponSelected || slot == nullptr) {
        return;
    }
    // Locks before anything else happens, so a second tap cannot grant another set or start
    // another ad while this one is being handled. A granted choice keeps the lock until the next
    // ShowWidget.
    m_isWeaponSelected = true;
    SetButtonsInteractable(false);
    if (!GetIsAd(*slot)) {
        EquipWeapon(*slot);
        // A skip is reported just when an ad was on show beside the free choice, which pairs it
        // with the earlier "offer_show_popup".
        if (m_hasAd) {
            SendOffer("offer_skip_popup");
        }
        return;
    }
    publisher::TQZXManager* adapter = publisher::TQZXManager::Instance();
    if (adapter == nullptr || m_ads == nullptr) {
        engine::Log::Error(
            "WeaponsWidget: OnWeaponSelectButtonClicked: no publisher adapter or ad service; the "
            "ad choice is not offered");
        UnlockAfterFailedAd();
        return;
    }
    // The ad callbacks may run after the widget is gone, so they hold a handle and test it before
    // each use instead of capturing this.
    const engine::Handle<WeaponsWidget> self(this);
    adapter->OnShowAd(
        kAdPlacement,
        [self, slot] {
            if (!self) {
                return;
            }
            if (publisher::TQZXManager* publisherAdapter = publisher::TQZXManager::Instance()) {
                publisherAdapter->OnTjCustom("ad_video_ready", "ad_pos", kAdPlacement);
            }
            self->SendOffer("offer_accept_popup");
            const auto unlock = [self] {
                if (self) {
                    self->UnlockAfterFailedAd();
                }
            };
            // The adapter's go-ahead grants nothing yet: the set is given from the reward callback
            // of this second step, while the unlock callbacks reopen the row so the player can
            // choose again.
            self->m_ads->TryShowRewardedVideo(
                unlock, nullptr,
                [self, slot] {
                    if (self) {
                        self->EquipWeapon(*slot);
                    }
                },
                [unlock](const std::string&) { unlock(); }, self->m_placement);
        },
        [self] {
            if (self) {
                self->UnlockAfterFailedAd();
            }
        });
}

void WeaponsWidget::EquipWeapon(LevelWeaponSetItem& levelWeaponSetItem) {
    if (m_user == nullptr || m_rewardsResourcesManager == nullptr || m_gameDataModel == nullptr ||
        m_gameConfig == nullptr) {
        engine::Log::Error("WeaponsWidget: EquipWeapon: the widget is not injected");
        return;
    }
    // The pick is recorded after the click handler has asked GetIsAd, so under PreviewsAd it
    // affects later choices and not the price of this one.
    m_gameDataModel->SelectedWeaponSlotIndexes.push_back(SlotIndexOf(levelWeaponSetItem));
    const auto set = levelWeaponSetItem.GetConfig(*m_user, *m_rewardsResourcesManager, Album(), *m_gameConfig,
                                                  false, *m_gameDataModel, false);
    if (set == nullptr) {
        engine::Log::Error("WeaponsWidget: EquipWeapon: the slot " + levelWeaponSetItem.ToString() +
                           " offers no weapon set any more");
        return;
    }
    // Listeners on the signal bus hear of the item before those of EventWeaponSelected hear of the
    // set.
    if (m_signalBus != nullptr) {
        m_signalBus->Fire<SelectedSignal>(GameSignals::OnSelected,
                                          std::static_pointer_cast<WeaponSetItem>(set->GetRewardItem()));
    }
    if (m_tutorFingerTap) {
        m_tutorFingerTap->Hide();
    }
    EventWeaponSelected.Invoke(set);
}

// Unlike the slot version, this records no slot index, so a gift does not turn a slot into an ad.
// Both announcements go out before the item is added to the profile; without a user they still go
// out, but nothing is stored.
void WeaponsWidget::EquipWeapon(const std::shared_ptr<WeaponSetShopItemConfig>& config) {
    if (config == nullptr) {
        return;
    }
    const auto item = std::static_pointer_cast<WeaponSetItem>(config->GetRewardItem());
    if (m_signalBus != nullptr) {
        m_signalBus->Fire<SelectedSignal>(GameSignals::OnSelected, item);
    }
    EventWeaponSelected.Invoke(config);
    if (m_user != nullptr) {
        m_user->AddItem(item, true, true);
        m_user->Save();
    }
}

void WeaponsWidget::RandomWeapon() {
    if (m_levelWeaponSetItems.size() <= kRerolledButton || m_weaponSelectButtons.size() <= kRerolledButton ||
        !m_weaponSelectButtons[kRerolledButton]) {
        engine::Log::Error("WeaponsWidget: RandomWeapon: a re-roll needs two slots and two buttons");
        return;
    }
    WeaponSelectButton& button = *m_weaponSelectButtons[kRerolledButton];
    LevelWeaponSetItem& slot = *m_levelWeaponSetItems[kRerolledButton];
    button.UseRandom = true;
    // Runs the draw against a freshly built ignore set, and leaves the click subscription from
    // ShowWidget in place.
    button.Setup(slot, GetIsAd(slot), IgnoreSet());
}

// Can be called before the row has been shown, hence the fallback to the remembered level and the
// sorting on demand. Null means there is no gift to offer, and the image then keeps its sprite.
std::shared_ptr<WeaponSetShopItemConfig> WeaponsWidget::GetRandomWeaponWithStart(engine::Image* image) {
    IFightLevel* level = FindFightLevel();
    if (level == nullptr && m_fightLevelInfo) {
        level = dynamic_cast<IFightLevel*>(m_fightLevelInfo.Get());
    }
    if (level == nullptr || m_user == nullptr || m_rewardsResourcesManager == nullptr ||
        m_gameConfig == nullptr) {
        return nullptr;
    }
    if (m_levelWeaponSetItems.empty()) {
        OrderSlots(*level);
    }
    if (m_levelWeaponSetItems.size() <= kRerolledButton) {
        return nullptr;
    }
    LevelWeaponSetItem& slot = *m_levelWeaponSetItems[kRerolledButton];
    const auto set = slot.GetConfig(*m_user, *m_rewardsResourcesManager, Album(), *m_gameConfig, true,
                                    *m_gameDataModel, true);
    // A drawn set that a specific slot already offers is refused rather than drawn again. A
    // specific slot is exempt, since its own id is in the ignore set and would rule it out.
    if (set == nullptr || (!slot.IsSpecific && IgnoreSet().contains(set->Id))) {
        return nullptr;
    }
    if (image != nullptr) {
        SetImageSprite(*image, set->Icon);
    }
    return set;
}

} // namespace game
