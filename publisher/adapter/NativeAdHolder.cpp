/*
 * Converts the rectangle's screen area into canvas units relative to the root canvas. Position and
 * size are divided by the canvas scale factor, and y is measured downwards from the canvas's top
 * edge. Without a rect transform or a root canvas rect there is no result.
 */
#include "publisher/adapter/NativeAdHolder.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "publisher/sdk/extend/Log.h"

#include <string>

namespace publisher {

namespace {
const auto kType = engine::TypeRegistration<NativeAdHolder>("NativeAdHolder")
                       .Base<engine::Behaviour>()
                       .Interface<INativeAdHolder>();
} // namespace

std::optional<zx::NativeAdRect> NativeAdHolder::MeasureNativeRect() const {
    const engine::RectTransform* rect = engine::AsRectTransform(&GetTransform());
    const engine::Canvas* canvas = GetComponentInParent<engine::Canvas>(true);
    const engine::RectTransform* canvasRect =
        canvas != nullptr ? canvas->RootCanvas().GetRectTransform() : nullptr;
    if (rect == nullptr || canvasRect == nullptr) {
        return std::nullopt;
    }
    // Guards the divisions below: a scale factor of 0 or less counts as 1.
    const float scale = canvas->RootCanvas().ScaleFactor() > 0.0f ? canvas->RootCanvas().ScaleFactor() : 1.0f;
    const engine::Rect own = rect->ScreenRect();
    const engine::Rect whole = canvasRect->ScreenRect();
    // Example: with scale 2, a 1080 by 1920 canvas at the origin and a 400 by 200 rect at (100,
    // 60), width is 200, height 100, x 50, y (1920 - 260) / 2 = 830, and the window 540 by 960.
    zx::NativeAdRect measured;
    measured.width = own.width / scale;
    measured.height = own.height / scale;
    measured.x = (own.x - whole.x) / scale;
    // Screen rects grow upwards; the platform side lays ads out from the top edge.
    measured.y = (whole.Max().y - own.Max().y) / scale;
    measured.winWidth = whole.width / scale;
    measured.winHeight = whole.height / scale;
    zx::extend::Log::Debug("ConvertNativeParam: width:" + std::to_string(measured.width) +
                           " height:" + std::to_string(measured.height) + " x:" + std::to_string(measured.x) +
                           " y:" + std::to_string(measured.y) +
                           " winWidth:" + std::to_string(measured.winWidth) +
                           " winHeight:" + std::to_string(measured.winHeight));
    return measured;
}

} // namespace publisher
