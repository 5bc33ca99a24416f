#pragma once

#include "ui/coins/FlyItemLogic.h"

#include <glm/vec2.hpp>
#include <vector>

namespace ui {

/// Splits an amount into at most m_maxItemsCount items that burst out, then fly one after another to the
/// target, each landing with its part of the amount.
class FlyMultipleItemLogic : public FlyItemLogic {
public:
    void Read(const nlohmann::json& fields, engine::AssetReadContext& context) override;
    engine::Sequence StartFlyItem(const FlyItemData& flyItemData, std::function<void(double)> onStepCompleted,
                                  std::function<void()> onCompleted) override;
    void Stop() override;

    /// The parts the items carry: equal parts rounded to cents, the last one taking the remainder.
    std::vector<double> SplitParts(double itemsCount) const;

    int m_maxItemsCount = 10;
    glm::vec2 m_explosionRadius{200.0f, 200.0f};
    float m_minFlyInterval = 0.05f;
    float m_maxFlyInterval = 0.08f;
    float m_waitTime = 0.4f;
};

} // namespace ui
