/*
 * Supplies the base's open steps using the framework's own services, with no timers or state
 * beyond the counter's anchor. The base's ShowWidget asks it to show the coin counter and format
 * the amounts, and a press of the multiplier button leads to PlayOfferVideo. Switching the widget
 * off hides the counter again.
 */
#include "rewards/result/money/MoneyProfitWidget.h"

#include "engine/core/TypeRegistry.h"
#include "engine/scene/FieldRegistration.h"
#include "framework/utils/GameStrings.h"
#include "rewards/result/OfferAnalytics.h"
#include "rewards/result/RewardedVideoOffer.h"
#include "ui/coins/CoinsPanel.h"
#include "ui/manager/UIManager.h"
#include "ui/manager/UIPanels.h"

namespace rewards {
namespace {

const auto kType = engine::TypeRegistration<MoneyProfitWidget>("MoneyProfitWidget")
                       .FullName("Quarn.ResultScreen.UI.Widgets.MoneyProfitWidget")
                       .Base<MoneyProfitWidgetBase>();
const auto kFields = engine::FieldRegistration<MoneyProfitWidget>("MoneyProfitWidget")
                         .Field("m_coinsPanelAnchorPosition", &MoneyProfitWidget::m_coinsPanelAnchorPosition);

} // namespace

void MoneyProfitWidget::OnDisable() {
    if (UiManager && UiManager->IsShow(ui::UIPanels::CoinsPanel)) {
        UiManager->HidePanel(ui::UIPanels::CoinsPanel);
    }
}

// ShowPanel is called even if the counter is already visible, so the anchor is handed over with
// each show. Only x and y are used: the default anchor gives (0, -270).
void MoneyProfitWidget::ShowCoinsPanel() {
    if (UiManager) {
        UiManager->ShowPanel(ui::UIPanels::CoinsPanel,
                             std::make_shared<ui::CoinsPanelData>(
                                 glm::vec2(m_coinsPanelAnchorPosition.x, m_coinsPanelAnchorPosition.y)));
    }
}

std::string MoneyProfitWidget::FormatMoney(double value) const {
    return framework::GameStrings::GetMoneyShortVariant(value, "0");
}

void MoneyProfitWidget::PlayOfferVideo(std::function<void()> onSuccess, std::function<void()> onFailed) {
    // The accept event goes out on the press itself, whether or not the video then succeeds. That
    // is why the first callback slot below is null.
    OfferAnalytics::Send(Analytics.get(), OfferAnalytics::AcceptPopup, m_placementPopupName);
    RewardedVideoOffer::ShowFramework(Ads, m_placementPopupName,
                                      {nullptr, std::move(onSuccess), std::move(onFailed)});
}

} // namespace rewards
