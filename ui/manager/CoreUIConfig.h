#pragma once

#include "engine/assets/ConfigAsset.h"

namespace ui {

/// The UI framework's tuning asset.
class CoreUIConfig : public engine::ConfigAsset {
public:
    void Read(const nlohmann::json& fields, engine::AssetReadContext& context) override;

    /// Default life time of a notification popup, in seconds.
    float NotificationLifeTimeSeconds = 2.0f;
};

} // namespace ui
