/*
 * Fills in the steps that MoneyProfitWidgetBase leaves open, while the base decides when each one
 * runs. Switching the object on reports to the publisher manager and starts a 0.2 s timer. Showing
 * the widget then goes through the base's ShowWidget, which calls back for the coin counter, the
 * model, the video check and the no-thanks delay. Two tween sequences capture the raw widget
 * pointer, so they have to be killed before the widget is hidden, or goes away.
 */
#include "rewards/result/money/CustomMoneyProfitWidget.h"

#include "engine/assets/AssetHandle.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/assets/AssetRefLoadExtension.h"
#include "framework/gamedata/GameDataModel.h"
#include "framework/profile/User.h"
#include "game/loop/GameConfig.h"
#include "publisher/adapter/TQZXManager.h"
#include "rewards/result/ObjectActive.h"
#include "rewards/result/OfferAnalytics.h"
#include "rewards/result/RewardedVideoOffer.h"
#include "rewards/result/TextFormat.h"
#include "ui/manager/UIManager.h"
#include "ui/manager/UIPanels.h"
#include "ui/objects/CustomUI3DObject.h"

namespace rewards {
namespace {

const auto kType = engine::TypeRegistration<CustomMoneyProfitWidget>("CustomMoneyProfitWidget")
                       .FullName("Quarn.ResultScreen.UI.Widgets.CustomMoneyProfitWidget")
                       .Base<MoneyProfitWidgetBase>();
const auto kFields =
    engine::FieldRegistration<CustomMoneyProfitWidget>("CustomMoneyProfitWidget")
        .Field("m_ui3DObject", &CustomMoneyProfitWidget::m_ui3DObject)
        .Field("m_smallGoldModelReference", &CustomMoneyProfitWidget::m_smallGoldModelReference)
        .Field("m_noThanksText", &CustomMoneyProfitWidget::m_noThanksText)
        .Field("m_noThanksFormat", &CustomMoneyProfitWidget::m_noThanksFormat);

constexpr const char* kLoadMessage = "load_msg";
// Shown from two places that exclude each other: ShowLevel_Win when GetOppoChannel() is true, and
// OnOfferDeclined when it is false.
constexpr const char* kPlaque = "level_win";
/// Without the game's config the no-thanks button waits as long as the config's default.
constexpr float kDefaultNoThanksDelay = 2.5f;

} // namespace

void CustomMoneyProfitWidget::InjectDependencies(engine::DiContainer& container) {
    MoneyProfitWidgetBase::InjectDependencies(container);
    GameDataModel = container.TryResolve<framework::GameDataModel>();
    GameConfig = container.TryResolve<game::GameConfig>();
}

void CustomMoneyProfitWidget::OnEnable() {
    publisher::TQZXManager* publisher = publisher::TQZXManager::Instance();
    // Without a publisher manager the whole step is skipped, the timer included, since its
    // callback would have nothing to show.
    if (publisher == nullptr) {
        return;
    }
    publisher->RewardPanelShown();
    publisher->CheckAdReady(PublisherPlacement,
                            m_multiplierYesButton ? &m_multiplierYesButton->GetGameObject() : nullptr);
    // The level just won: the level-complete state has already moved the index on.
    publisher->OnTjStartWin(User != nullptr ? User->Data().CurrentLevelNumber : 1);
    publisher->OnShowMSG(kLoadMessage);
    // Killing the old sequence first means that switching the widget off and on again leaves one
    // pending plaque, not two.
    m_showLevelWinSequence.Kill();
    m_showLevelWinSequence = engine::Sequence::Create();
    m_showLevelWinSequence.AppendInterval(0.2f).AppendCallback([this] { ShowLevel_Win(); });
}

void CustomMoneyProfitWidget::OnDisable() {
    // A widget switched off within the 0.2 s must not show the plaque afterwards.
    m_showLevelWinSequence.Kill();
    if (UiManager && UiManager->IsShow(ui::UIPanels::CoinsPanel)) {
        UiManager->HidePanel(ui::UIPanels::CoinsPanel);
    }
    if (publisher::TQZXManager* publisher = publisher::TQZXManager::Instance()) {
        publisher->OnHideMSG(kLoadMessage);
    }
}

void CustomMoneyProfitWidget::OnDestroy() {
    // Both callbacks hold a bare this, so they are stopped before the base tears the widget down.
    KillSequences();
    MoneyProfitWidgetBase::OnDestroy();
}

void CustomMoneyProfitWidget::ShowLevel_Win() {
    publisher::TQZXManager* publisher = publisher::TQZXManager::Instance();
    if (publisher != nullptr && publisher->GetOppoChannel()) {
        publisher->OnShowAdPlaque(kPlaque);
    }
}

// The base also calls this from ShowWidget when there are no coins to offer, so it has to work
// when no model was set and no sequence was started.
void CustomMoneyProfitWidget::HideWidget(bool immediate) {
    if (m_ui3DObject) {
        m_ui3DObject->ClearModel();
    }
    KillSequences();
    MoneyProfitWidgetBase::HideWidget(immediate);
}

void CustomMoneyProfitWidget::KillSequences() {
    m_nothanksSequence.Kill();
    m_showLevelWinSequence.Kill();
}

void CustomMoneyProfitWidget::ShowCoinsPanel() {
    // An already visible counter is left as it is, without a second ShowPanel call.
    if (UiManager && !UiManager->IsShow(ui::UIPanels::CoinsPanel)) {
        UiManager->ShowPanel(ui::UIPanels::CoinsPanel);
    }
}

void CustomMoneyProfitWidget::ShowRewardModel() {
    if (!m_ui3DObject || !m_smallGoldModelReference.RuntimeKeyIsValid()) {
        return;
    }
    // The load may finish after the widget is gone or hidden. The callback therefore goes through
    // a handle, and sets the model up only if the widget still exists and is showing.
    engine::Handle<CustomMoneyProfitWidget> self(this);
    framework::AssetRefLoadExtension::TryLoadOrCallback<engine::ObjectTemplate>(
        m_smallGoldModelReference, [self](const engine::AssetHandle<engine::ObjectTemplate>& done) {
            const std::shared_ptr<engine::ObjectTemplate> model = done.Result();
            if (self && self->m_ui3DObject && model != nullptr && self->IsShowed().Value()) {
                self->m_ui3DObject->Setup(model.get());
            }
        });
}

std::string CustomMoneyProfitWidget::FormatMoney(double value) const {
    return FormatText("{0:0}", value);
}

// The base asks this once per won show, to decide whether the multiplier button is visible. With
// no publisher manager the answer is true, so the offer stays available.
bool CustomMoneyProfitWidget::IsOfferVideoReady() const {
    publisher::TQZXManager* publisher = publisher::TQZXManager::Instance();
    return publisher == nullptr || publisher->CheckAdReady(PublisherPlacement);
}

void CustomMoneyProfitWidget::PlayOfferVideo(std::function<void()> onSuccess,
                                             std::function<void()> onFailed) {
    // Analytics and the placement name are copied into the callback, so sending the accept event
    // does not depend on this widget being alive at that moment.
    std::shared_ptr<framework::IAnalytics> analytics = Analytics;
    const std::string placement = m_placementPopupName;
    RewardedVideoOffer::Show(PublisherPlacement, Ads, placement,
                             {[analytics, placement] {
                                  OfferAnalytics::Send(analytics.get(), OfferAnalytics::AcceptPopup,
                                                       placement);
                              },
                              std::move(onSuccess), std::move(onFailed)});
}

// Runs at the end of the base's ShowWidget, after either branch has switched the no-thanks button
// on. It hides the button again and lets the timer bring it back, after a loss as well as after a
// win.
void CustomMoneyProfitWidget::ArmNoThanks() {
    if (m_noThanksText && Data() != nullptr) {
        m_noThanksText->SetText(FormatText(m_noThanksFormat, Data()->SoftMoneyProfit));
    }
    SetObjectActive(m_NoThanksButton, false);
    // A repeated show restarts the wait. A timer left from the previous show would reveal the
    // button too early.
    m_nothanksSequence.Kill();
    const float delay = GameConfig != nullptr ? GameConfig->DelayShowButtonNoThanks() : kDefaultNoThanksDelay;
    m_nothanksSequence = engine::Sequence::Create();
    m_nothanksSequence.AppendInterval(delay).AppendCallback(
        [this] { SetObjectActive(m_NoThanksButton, true); });
}

// Called before the plain coins are paid, while the result panel has not yet been hidden by the
// payment.
void CustomMoneyProfitWidget::OnOfferDeclined() {
    publisher::TQZXManager* publisher = publisher::TQZXManager::Instance();
    if (publisher != nullptr && !publisher->GetOppoChannel()) {
        publisher->OnShowAdPlaque(kPlaque);
    }
}

void CustomMoneyProfitWidget::OnOfferTaken() {
    // If the video was finished before the delay ran out, the pending timer would still bring the
    // no-thanks button up after the award.
    m_nothanksSequence.Kill();
}

// The base has already updated and saved the user's coins by now, so this save follows the new
// balance.
void CustomMoneyProfitWidget::OnCoinsAdded() {
    if (GameDataModel != nullptr) {
        GameDataModel->Save();
    }
}

} // namespace rewards
