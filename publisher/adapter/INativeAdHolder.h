#pragma once

#include "publisher/sdk/ad/NativeAdRect.h"

#include <optional>

namespace publisher {

/// A UI rectangle that holds a native ad: the UI measures it against its root canvas.
class INativeAdHolder {
public:
    virtual ~INativeAdHolder() = default;
    /// Nullopt when the rectangle sits under no canvas.
    virtual std::optional<zx::NativeAdRect> MeasureNativeRect() const = 0;
};

} // namespace publisher
