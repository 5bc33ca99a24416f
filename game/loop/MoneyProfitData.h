#pragma once

#include "framework/modules/UIPanelData.h"

namespace game {

/// The coins a level earned, as the result screen's money widgets read them: the fight level puts the
/// level's coins here, the result screen the multiplier it offers for a rewarded video.
class MoneyProfitData : public framework::UIPanelData {
public:
    /// True when the multiplier is an offer: a multiplier of 1 or less is none.
    virtual bool HasMultiplier() const { return Multiplier > 1; }

    int Multiplier = 0;
    bool IsWin = false;
    double SoftMoneyProfit = 0.0;
};

} // namespace game
