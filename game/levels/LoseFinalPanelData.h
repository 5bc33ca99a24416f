#pragma once

#include "framework/modules/UIPanelData.h"

#include <functional>

namespace game {

/// What the fight level with a final target opens the final-lose panel with after a missed throw.
class LoseFinalPanelData : public framework::UIPanelData {
public:
    /// Throws again.
    std::function<void()> EventRestartFinal;
    /// The coins the player gets on giving up.
    double SoftMoneyProfit = 0.0;
};

} // namespace game
