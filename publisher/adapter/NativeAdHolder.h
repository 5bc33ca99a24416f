#pragma once

#include "engine/core/Behaviour.h"
#include "publisher/adapter/INativeAdHolder.h"

namespace publisher {

/// A UI rectangle that holds a native ad, measured against its root canvas in canvas units.
class NativeAdHolder final : public engine::Behaviour, public INativeAdHolder {
public:
    std::optional<zx::NativeAdRect> MeasureNativeRect() const override;
};

} // namespace publisher
