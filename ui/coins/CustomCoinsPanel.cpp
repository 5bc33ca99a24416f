#include "ui/coins/CustomCoinsPanel.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "ui/coins/ICoinsBalance.h"
#include "ui/coins/INoAdsChannel.h"

namespace ui {

namespace {
const auto kType = engine::TypeRegistration<CustomCoinsPanel>("CustomCoinsPanel")
                       .FullName("UI.CustomCoinsPanel")
                       .Base<CoinsPanel>()
                       .Interface<engine::IInjectable>();
} // namespace

void CustomCoinsPanel::InjectDependencies(engine::DiContainer& container) {
    CoinsPanel::InjectDependencies(container);
    m_noAdsChannel = container.TryResolve<INoAdsChannel>();
}

void CustomCoinsPanel::OnBeforeBalanceShown() {
    const std::shared_ptr<ICoinsBalance>& user = User();
    if (!user || !m_noAdsChannel || !m_noAdsChannel->IsNoAdsChannel()) {
        return;
    }
    // A counter shown before the profile has loaded would save over the player's coins: the top-up
    // waits for the saved balance.
    user->WhenLoaded([user] {
        // Without rewarded videos such players have no way to earn coins, so they never run dry.
        if (user->CoinsCount() <= 0.0) {
            user->SetCoinsCount(user->CoinsCount() + kNoAdsTopUp);
        }
        user->Save();
    });
}

void CustomCoinsPanel::OnShowedCoinsChanged() {
    if (engine::LayoutGroup* layout = m_contentLayoutGroup.Get()) {
        layout->CalculateLayoutInput(0);
    }
    if (engine::RectTransform* content = m_contentRectTransform.Get()) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    }
}

} // namespace ui
