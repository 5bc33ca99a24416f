#pragma once

#include "rewards/result/money/MoneyProfitWidgetBase.h"

#include <glm/vec3.hpp>

namespace rewards {

/// The framework's coin reward: the offer takes the framework's video alone, no-thanks is there at once,
/// and the coin counter shows at the widget's anchor.
class MoneyProfitWidget : public MoneyProfitWidgetBase {
public:
    glm::vec3 m_coinsPanelAnchorPosition{0.0f, -270.0f, 0.0f};

protected:
    void OnDisable() override;

    void ShowCoinsPanel() override;
    std::string FormatMoney(double value) const override;
    bool IsOfferVideoReady() const override { return true; }
    void PlayOfferVideo(std::function<void()> onSuccess, std::function<void()> onFailed) override;
    void ArmNoThanks() override {}
};

} // namespace rewards
