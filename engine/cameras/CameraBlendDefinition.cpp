/*
 * Chooses the blend between two named cameras by searching the list from the exact pair to the
 * wildcards. The result refers into the list or to the fallback, so both must outlive its use.
 */
#include "engine/cameras/CameraBlendDefinition.h"

namespace engine {

const CameraBlendDefinition& FindCameraBlend(const std::vector<CustomCameraBlend>& blends,
                                             std::string_view from, std::string_view to,
                                             const CameraBlendDefinition& fallback) {
    const auto find = [&](std::string_view wantedFrom,
                          std::string_view wantedTo) -> const CustomCameraBlend* {
        for (const CustomCameraBlend& blend : blends) {
            if (blend.from == wantedFrom && blend.to == wantedTo) {
                return &blend;
            }
        }
        return nullptr;
    };
    // Precedence beats list position: an A to "*" entry wins over an earlier "*" to B.
    for (const CustomCameraBlend* match : {find(from, to), find(from, "*"), find("*", to)}) {
        if (match != nullptr) {
            return match->blend;
        }
    }
    return fallback;
}

} // namespace engine
