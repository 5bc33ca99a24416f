#pragma once

#include "engine/assets/ConfigAsset.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "ui/coins/FlyItemData.h"

#include <functional>

namespace ui {

/// How items fly into a counter: a configuration asset.
class FlyItemLogic : public engine::ConfigAsset {
public:
    /// Starts a flight; onStepCompleted hears each landing item's part. The returned sequence is this
    /// flight alone, so one owner can stop its own flight while others share the asset.
    virtual engine::Sequence StartFlyItem(const FlyItemData& flyItemData,
                                          std::function<void(double)> onStepCompleted,
                                          std::function<void()> onCompleted) = 0;
    /// Kills every flight of this asset without completing it.
    virtual void Stop() {}

    float m_flyTime = 1.1f;
    engine::Ease m_animType = engine::Ease::OutSine;
};

} // namespace ui
