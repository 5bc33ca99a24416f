#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/Ease.h"

namespace engine {

/// How the view moves from one live camera to the next: along an ease over some seconds, or at once
/// (a cut) when the time is not positive.
struct CameraBlendDefinition {
    Ease style = Ease::InOutSine;
    float time = 1.0f;

    bool IsCut() const { return !(time > 0.0f); }
};

/// The blend for one pair of cameras named by their objects; "*" stands for any camera.
struct CustomCameraBlend {
    std::string from;
    std::string to;
    CameraBlendDefinition blend;
};

/// The blend from one camera to another: the first entry naming both, else the first naming the source
/// with "*" as target, else the first with "*" as source naming the target, else the fallback.
const CameraBlendDefinition& FindCameraBlend(const std::vector<CustomCameraBlend>& blends,
                                             std::string_view from, std::string_view to,
                                             const CameraBlendDefinition& fallback);

} // namespace engine
