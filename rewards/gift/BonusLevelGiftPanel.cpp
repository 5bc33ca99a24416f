/*
 * Runs the gift panel of a bonus level: a rewarded video earns a skin or coins, and declining pays
 * the default coins. ShowPanel picks the offer from Data() and hooks the buttons. A watched video
 * leads through MoveToShop, which animates the gift, to ApplyGift; declining goes straight to
 * PayCoins. Closing goes through CloseCurtainAndHide, and m_isHideCalled, cleared on each showing,
 * lets only the first request start it and turns away late callbacks.
 */
#include "rewards/gift/BonusLevelGiftPanel.h"

#include "engine/assets/AssetHandle.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/routines/RoutineWait.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/signals/SignalBus.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ads/IAds.h"
#include "framework/analytics/IAnalytics.h"
#include "framework/assets/AssetRefLoadExtension.h"
#include "framework/gamedata/GameDataModel.h"
#include "framework/profile/User.h"
#include "game/combat/items/PersonSkinShopItemConfig.h"
#include "game/combat/items/WeaponSetItem.h"
#include "game/levels/BonusLevelConfig.h"
#include "publisher/adapter/TQZXManager.h"
#include "rewards/result/ObjectActive.h"
#include "rewards/result/OfferAnalytics.h"
#include "rewards/result/ResultWidgetData.h"
#include "rewards/result/RewardedVideoOffer.h"
#include "rewards/result/TextFormat.h"
#include "rewards/result/widgets/ResultLevelWidget.h"
#include "ui/coins/CoinsAwaiter.h"
#include "ui/manager/UIManager.h"
#include "ui/manager/UIPanels.h"
#include "ui/objects/CustomUI3DObject.h"
#include "ui/widgets/ButtonWidget.h"

namespace rewards {
namespace {

using Panel = BonusLevelGiftPanel;

// Initialising these two constants does the registering, so they matter although no code below
// reads them. Fields are registered by string, so renaming a member does not rename its key.
const auto kType = engine::TypeRegistration<Panel>("BonusLevelGiftPanel")
                       .FullName("Quarn.Gifts.BonusLevelGiftPanel")
                       .Base<ui::UIPanel>()
                       .Interface<engine::IInjectable>();
const auto kFields =
    engine::FieldRegistration<Panel>("BonusLevelGiftPanel")
        .Field("m_adsSkinButtonWidget", &Panel::m_adsSkinButtonWidget)
        .Field("m_adsMoneyButtonWidget", &Panel::m_adsMoneyButtonWidget)
        .Field("m_shopButtonWidget", &Panel::m_shopButtonWidget)
        .Field("m_adsMoneyText", &Panel::m_adsMoneyText)
        .Field("m_noThanksButton", &Panel::m_noThanksButton)
        .Field("m_exitButtonText", &Panel::m_exitButtonText)
        .Field("m_defaultMoneyTextFormat", &Panel::m_defaultMoneyTextFormat)
        .Field("m_adsMoneyTextFormat", &Panel::m_adsMoneyTextFormat)
        .Field("m_ui3DObject", &Panel::m_ui3DObject)
        .Field("m_openParticle", &Panel::m_openParticle)
        .Field("m_bigGoldModelReference", &Panel::m_bigGoldModelReference)
        .Field("m_resultLevelWidget", &Panel::m_resultLevelWidget)
        .Field("m_titleText", &Panel::m_titleText)
        .Field("m_titleName", &Panel::m_titleName)
        .Field("m_bonusProgressGiftAnimatorDuration", &Panel::m_bonusProgressGiftAnimatorDuration)
        .Field("m_bonusProgressGiftAnimatorSpeedAnimationCurve",
               &Panel::m_bonusProgressGiftAnimatorSpeedAnimationCurve)
        .Field("m_confettiParticleSystem", &Panel::m_confettiParticleSystem)
        .Field("m_placement", &Panel::m_placement);

// Shared by the delayed show in OnEnable and the hide in OnDisable, so both name the same message.
constexpr const char* kLoadMessage = "load_msg";
/// The native message waits this long after the panel is switched on (not on Oppo).
constexpr float kMessageDelay = 0.4f;
/// What the offers pay without the bonus level's config.
constexpr int kDefaultAdsMoney = 500;
constexpr int kDefaultMoney = 100;

void Play(const engine::Handle<engine::ParticleSystem>& particles) {
    if (particles) {
        particles->Play();
    }
}

} // namespace

// The services are optional. Without the config the default amounts apply, and the user, signal
// bus and game data are checked for null before use; ads and analytics are passed on as they are.
void BonusLevelGiftPanel::InjectDependencies(engine::DiContainer& container) {
    UiPanel::InjectDependencies(container);
    m_ads = container.TryResolve<framework::IAds>();
    m_analytics = container.TryResolve<framework::IAnalytics>();
    m_user = container.TryResolve<framework::User>();
    m_bonusLevelConfig = container.TryResolve<game::BonusLevelConfig>();
    m_signalBus = container.TryResolve<engine::SignalBus>();
    m_gameDataModel = container.TryResolve<framework::GameDataModel>();
}

// ShowPanel's label and ApplyGift's payout both read this, so the amount offered is the amount
// paid.
int BonusLevelGiftPanel::AdsMoneyCount() const {
    return m_bonusLevelConfig != nullptr ? m_bonusLevelConfig->AdsMoneyCount() : kDefaultAdsMoney;
}

// Serves both the exit button's label and the payout for declining, for the same reason.
int BonusLevelGiftPanel::DefaultMoneyCount() const {
    return m_bonusLevelConfig != nullptr ? m_bonusLevelConfig->DefaultMoneyCount() : kDefaultMoney;
}

void BonusLevelGiftPanel::OnEnable() {
    publisher::TQZXManager* publisher = publisher::TQZXManager::Instance();
    if (publisher == nullptr) {
        return;
    }
    publisher->RewardPanelShown();
    publisher->CheckAdReady(PublisherPlacement,
                            m_adsSkinButtonWidget ? &m_adsSkinButtonWidget->GetGameObject() : nullptr);
    // The plaque's timing depends on the channel. Here it comes up with the panel and no message
    // is queued; on other channels the message is queued below and the plaque waits for the click
    // on "no thanks".
    if (publisher->GetOppoChannel()) {
        publisher->OnShowAdPlaque(Plaque);
        return;
    }
    // Drops a message still waiting from an earlier enable, so that it is not shown twice.
    m_showMessageSequence.Kill();
    m_showMessageSequence = engine::Sequence::Create();
    m_showMessageSequence.AppendInterval(kMessageDelay).AppendCallback([] {
        // The adapter is looked up again because it may have gone during the delay.
        if (publisher::TQZXManager* adapter = publisher::TQZXManager::Instance()) {
            adapter->OnShowMSG(kLoadMessage);
        }
    });
}

void BonusLevelGiftPanel::OnDisable() {
    // Killed before the hide, or a panel switched off within the 0.4 seconds would still bring up
    // its message afterwards.
    m_showMessageSequence.Kill();
    if (publisher::TQZXManager* publisher = publisher::TQZXManager::Instance()) {
        publisher->RewardPanelHidden();
        publisher->OnHideMSG(kLoadMessage);
    }
}

// The claim sequence holds plain pointers to the panel and to the gift's transform, so it must be
// stopped before they go away.
void BonusLevelGiftPanel::OnDestroy() {
    m_claimSequence.Kill();
    m_showMessageSequence.Kill();
    m_curtainExit.Kill();
    UiPanel::OnDestroy();
}

void BonusLevelGiftPanel::ShowPanel(bool showInstance) {
    UiPanel::ShowPanel(showInstance);
    // Must be cleared before the buttons and the gift load are set up: while it is set, the "no
    // thanks" click returns at once and a finished load is ignored.
    m_isHideCalled = false;
    m_noThanksClick.Hook(m_noThanksButton.Get(), [this] { OnNoThanksButtonClick(); });
    // Both offers are put away first, since the panel may have been shown before with the other
    // kind of gift.
    for (const engine::Handle<ui::ButtonWidget>& offer : {m_adsSkinButtonWidget, m_adsMoneyButtonWidget}) {
        if (offer) {
            offer->HideWidget(true);
            SetObjectActive(offer, false);
        }
    }
    // A skin config in the data selects the skin offer; without data or without a config the panel
    // offers coins.
    const bool isSkin = Data() != nullptr && Data()->personShopItemsConfig != nullptr;
    m_currentButtonWidget = isSkin ? m_adsSkinButtonWidget : m_adsMoneyButtonWidget;
    if (!isSkin && m_adsMoneyText) {
        m_adsMoneyText->SetText(FormatText(m_adsMoneyTextFormat, static_cast<double>(AdsMoneyCount())));
    }
    HookOffer();
    if (m_currentButtonWidget) {
        publisher::TQZXManager* publisher = publisher::TQZXManager::Instance();
        // Without an adapter the offer is switched on regardless; with one, the ad must be ready,
        // otherwise the button's object is left switched off by the loop above.
        if (publisher == nullptr || publisher->CheckAdReady(PublisherPlacement)) {
            SetObjectActive(m_currentButtonWidget, true);
        }
        m_currentButtonWidget->ShowWidget(nullptr, false);
    }
    if (m_exitButtonText) {
        m_exitButtonText->SetText(
            FormatText(m_defaultMoneyTextFormat, static_cast<double>(DefaultMoneyCount())));
    }
    // The way out appears only after NoThanksDelay. A timer left from an earlier showing is
    // stopped first, as it would reveal the button too soon.
    SetObjectActive(m_noThanksButton, false);
    TryDisableCoroutine();
    m_showNoThxCoroutine = StartRoutine(ShowNoThxButton());
    if (m_resultLevelWidget) {
        // The number of the bonus level just played.
        auto level = std::make_shared<ResultLevelWidgetData>();
        level->LevelNumber = m_user != nullptr ? m_user->Data().CurrentLevelNumber : 1;
        m_resultLevelWidget->ShowWidget(level, false);
    }
    if (m_titleText) {
        m_titleText->SetText(m_titleName);
    }
    LoadGift();
    OfferAnalytics::Send(m_analytics.get(), OfferAnalytics::ShowPopup, m_placement);
}

void BonusLevelGiftPanel::HidePanel(bool hideInstance) {
    m_noThanksClick.Reset();
    m_offerClick.Reset();
    TryDisableCoroutine();
    // Stopped before the model is cleared, because its tweens drive the transform of that same 3D
    // object.
    m_claimSequence.Kill();
    if (m_ui3DObject) {
        m_ui3DObject->ClearModel();
    }
    if (m_resultLevelWidget) {
        m_resultLevelWidget->HideWidget(false);
    }
    UiPanel::HidePanel(hideInstance);
}

// Hooks whichever offer is current, or no button when there is none. Also used to bring the offer
// back after a video that earned nothing.
void BonusLevelGiftPanel::HookOffer() {
    m_offerClick.Hook(m_currentButtonWidget ? m_currentButtonWidget->m_button.Get() : nullptr,
                      [this] { OnAdsButtonClicked(); });
}

engine::Routine BonusLevelGiftPanel::ShowNoThxButton() {
    co_await engine::WaitForSeconds(NoThanksDelay);
    SetObjectActive(m_noThanksButton, true);
    // The routine empties its own handle on finishing, so that no later stop refers to a routine
    // that has ended.
    m_showNoThxCoroutine = {};
}

// Also called when no timer runs, for instance by HidePanel after the button has appeared, so
// StopRoutine gets an empty handle in normal use.
void BonusLevelGiftPanel::TryDisableCoroutine() {
    StopRoutine(m_showNoThxCoroutine);
    m_showNoThxCoroutine = {};
}

void BonusLevelGiftPanel::LoadGift() {
    // The coins panel is opened now because PayCoins later checks whether it is showing to decide
    // how the panel closes.
    if (Manager() != nullptr) {
        Manager()->ShowPanel(ui::UIPanels::CoinsPanel);
    }
    if (Data() != nullptr && Data()->personShopItemsConfig != nullptr) {
        // The skin's preview is the person's voxel body, which comes with the persons' layer.
        return;
    }
    // The load may finish after the panel is destroyed or has begun to close, so the callback
    // holds a handle and checks it together with m_isHideCalled before touching the model.
    engine::Handle<BonusLevelGiftPanel> self(this);
    framework::AssetRefLoadExtension::TryLoadOrCallback<engine::ObjectTemplate>(
        m_bigGoldModelReference, [self](const engine::AssetHandle<engine::ObjectTemplate>& done) {
            const std::shared_ptr<engine::ObjectTemplate> model = done.Result();
            if (!self || model == nullptr || self->m_isHideCalled) {
                return;
            }
            if (self->m_ui3DObject) {
                self->m_ui3DObject->Setup(model.get());
            }
            Play(self->m_openParticle);
        });
}

// Passes three callbacks: the first switches the buttons off as the video begins, the second
// claims the gift, and the third hooks both buttons again so the player can retry or decline. Each
// holds a handle because the panel may be gone by the time it runs.
void BonusLevelGiftPanel::OnAdsButtonClicked() {
    engine::Handle<BonusLevelGiftPanel> self(this);
    RewardedVideoOffer::Show(
        PublisherPlacement, m_ads, m_placement,
        {[self] {
             if (!self) {
                 return;
             }
             // Neither button reacts while the framework video runs.
             self->m_offerClick.Reset();
             self->m_noThanksClick.Reset();
             OfferAnalytics::Send(self->m_analytics.get(), OfferAnalytics::AcceptPopup, self->m_placement);
         },
         [self] {
             if (!self || self->m_isHideCalled) {
                 return;
             }
             SetObjectActive(self->m_noThanksButton, false);
             if (self->m_currentButtonWidget) {
                 self->m_currentButtonWidget->HideWidget(false);
             }
             // A video can end before NoThanksDelay has run out; the timer would then bring the
             // "no thanks" button back in the middle of the claim.
             self->TryDisableCoroutine();
             self->MoveToShop();
         },
         [self] {
             if (!self || self->m_isHideCalled) {
                 return;
             }
             self->HookOffer();
             self->m_noThanksClick.Hook(self->m_noThanksButton.Get(),
                                        [panel = self.Get()] { panel->OnNoThanksButtonClick(); });
         }});
}

// Flies the gift to the shop button while shrinking it to nothing, and hands it over only when the
// animation ends.
void BonusLevelGiftPanel::MoveToShop() {
    if (m_shopButtonWidget) {
        SetObjectActive(m_shopButtonWidget, true);
        m_shopButtonWidget->ShowWidget(nullptr, false);
    }
    if (m_confettiParticleSystem) {
        SetObjectActive(m_confettiParticleSystem, true);
        m_confettiParticleSystem->Play();
    }
    const float duration = m_bonusProgressGiftAnimatorDuration;
    m_claimSequence.Kill();
    m_claimSequence = engine::Sequence::Create();
    if (m_ui3DObject && m_shopButtonWidget) {
        engine::Transform* gift = &m_ui3DObject->GetTransform();
        // The curve is copied into the easing function, so the tweens do not depend on the panel's
        // field while they run.
        const engine::AnimationCurve curve = m_bonusProgressGiftAnimatorSpeedAnimationCurve;
        const auto ease = [curve](float t) { return curve.Evaluate(t); };
        engine::Tween shrink = engine::Tween::To(
            [gift] { return gift->LocalScale(); },
            [gift](const glm::vec3& scale) { gift->SetLocalScale(scale); }, glm::vec3(0.0f), duration);
        // The target is the shop button's position at this moment; the jump does not follow it if
        // the button moves later.
        engine::Tween jump =
            engine::Tween::Jump([gift] { return gift->Position(); },
                                [gift](const glm::vec3& position) { gift->SetPosition(position); },
                                m_shopButtonWidget->GetTransform().Position(), 2.0f, 1, duration);
        // A curve without keys describes no motion, so the tweens then keep their default easing.
        if (!curve.Keys().empty()) {
            shrink.SetEase(ease);
            jump.SetEase(ease);
        }
        // Join runs the shrink alongside the jump, so the claim lasts one duration and not two.
        m_claimSequence.Append(jump).Join(shrink);
    } else {
        // With nothing to animate, the same time still passes, so the confetti is seen and the
        // gift arrives as late as it otherwise would.
        m_claimSequence.AppendInterval(duration);
    }
    m_claimSequence.AppendCallback([this] {
        if (m_shopButtonWidget) {
            m_shopButtonWidget->HideWidget(true);
        }
        SetObjectActive(m_confettiParticleSystem, false);
        ApplyGift();
    });
}

// The two gifts close the panel differently: PayCoins takes care of closing for coins, whereas the
// skin branch starts the curtain itself once the skin is granted.
void BonusLevelGiftPanel::ApplyGift() {
    if (Data() == nullptr || Data()->personShopItemsConfig == nullptr) {
        PayCoins(AdsMoneyCount(), m_adsMoneyText ? &m_adsMoneyText->GetTransform() : nullptr);
        return;
    }
    GrantSkin();
    if (!m_isHideCalled) {
        m_isHideCalled = true;
        CloseCurtainAndHide(true);
    }
}

// Requires Data() and its skin config to be set, which ApplyGift has checked. Without a user
// nothing is granted, yet ApplyGift still closes the panel.
void BonusLevelGiftPanel::GrantSkin() {
    const std::shared_ptr<game::PersonSkinShopItemConfig> skin = Data()->personShopItemsConfig;
    if (m_user == nullptr) {
        return;
    }
    std::shared_ptr<framework::IItem> skinItem = skin->GetRewardItem();
    if (m_gameDataModel != nullptr) {
        m_gameDataModel->Data().ShopItemsOrderPersonSkins.push_back(skin->Id);
    }
    m_user->AddItem(skinItem, true, true);
    OfferAnalytics::SendRewardedItem(m_analytics.get(), *skinItem, m_placement);
    for (const auto& weapon : skin->WeaponConfigs()) {
        if (weapon == nullptr) {
            continue;
        }
        if (m_gameDataModel != nullptr) {
            m_gameDataModel->Data().ShopItemsOrderWeaponSets.push_back(weapon->Id);
        }
        std::shared_ptr<framework::IItem> weaponItem = weapon->GetRewardItem();
        m_user->AddItem(weaponItem, true, true);
        OfferAnalytics::SendRewardedItem(m_analytics.get(), *weaponItem, m_placement);
        // Slot 0 is emptied before the granted set takes it, so two sets never share it. With
        // several weapons the last one wins: A takes slot 0, then B's turn moves A to -1 and puts
        // B in 0.
        for (const auto& held : m_user->GetItems<game::WeaponSetItem>()) {
            if (held->SlotIndex == 0) {
                held->SlotIndex = -1;
            }
        }
        // A set the player held already only grew in amount: the held one takes the slot.
        if (auto granted = std::dynamic_pointer_cast<game::WeaponSetItem>(m_user->GetItem(weapon->Id))) {
            granted->SlotIndex = 0;
        }
    }
    // Saved once after the loop, so the skin, the weapons and the final slots are stored together.
    m_user->Save();
    if (m_gameDataModel != nullptr) {
        m_gameDataModel->Save();
    }
}

void BonusLevelGiftPanel::OnNoThanksButtonClick() {
    // Once closing has begun, a late click must not pay again.
    if (m_isHideCalled) {
        return;
    }
    publisher::TQZXManager* publisher = publisher::TQZXManager::Instance();
    if (publisher != nullptr && !publisher->GetOppoChannel()) {
        publisher->OnShowAdPlaque(Plaque);
    }
    OfferAnalytics::Send(m_analytics.get(), OfferAnalytics::SkipPopup, m_placement);
    // Both hooks go before the payout, so neither a second click nor the video offer can add
    // another reward while the coins are being counted.
    m_noThanksClick.Reset();
    m_offerClick.Reset();
    SetObjectActive(m_noThanksButton, false);
    if (m_currentButtonWidget) {
        m_currentButtonWidget->SetInteractable(false);
        m_currentButtonWidget->HideWidget(false);
    }
    PayCoins(DefaultMoneyCount(), m_exitButtonText ? &m_exitButtonText->GetTransform() : nullptr);
}

// Adds the coins to the user and settles who closes the panel. With the counter showing and a sum
// above zero, closing is left to the awaiter's callback; otherwise it starts here.
void BonusLevelGiftPanel::PayCoins(int coins, engine::Transform* tag) {
    const bool counterShown = Manager() != nullptr && Manager()->IsShow(ui::UIPanels::CoinsPanel);
    if (counterShown && m_signalBus != nullptr) {
        engine::Handle<BonusLevelGiftPanel> self(this);
        m_signalBus->Fire(ui::CoinsAwaiter(coins, tag, [self] {
            if (self) {
                self->Hide();
            }
        }));
    }
    if (m_user != nullptr) {
        m_user->SetCoinsCount(m_user->CoinsCount() + coins);
        m_user->Save();
    }
    // Zero coins close the panel at once even with the counter showing. If the awaiter's callback
    // comes as well, Hide finds the flag set and does nothing.
    if ((coins == 0 || !counterShown) && !m_isHideCalled) {
        m_isHideCalled = true;
        CloseCurtainAndHide(true);
    }
}

// The end of the coin route, reached from the awaiter's callback; the flag makes a repeated call
// harmless.
void BonusLevelGiftPanel::Hide() {
    if (m_isHideCalled) {
        return;
    }
    m_isHideCalled = true;
    CloseCurtainAndHide(true);
}

// The panel is really hidden in the callback, through InvokeHidePanel, not on return from here.
// Callers set m_isHideCalled first, because nothing in this method stops a second start. Passing
// false hands over no ads service.
void BonusLevelGiftPanel::CloseCurtainAndHide(bool isShowInter) {
    engine::Handle<BonusLevelGiftPanel> self(this);
    m_curtainExit.Start(
        Manager(),
        [self] {
            if (self) {
                self->InvokeHidePanel();
            }
        },
        isShowInter ? m_ads : nullptr, Interstitial);
}

} // namespace rewards
