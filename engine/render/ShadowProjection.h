#pragma once

#include <optional>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/math/Bounds.h"
#include "engine/render/CameraView.h"
#include "engine/render/FramePlan.h"

namespace engine {

/// Where the one shadow map of a camera pass looks from: an orthographic view along the light's
/// direction over the sphere around the camera's view out to the shadow distance (or its far plane when
/// nearer), cut down to the casters' footprint in the light's plane when that is smaller (the map's size
/// then halves in whole steps, so its texels keep their size while casters move within one). Casters up
/// to kCasterReach in front of the sphere, towards the light, still cast. The centre is snapped to whole
/// texels of the map, so shadows keep still while the camera moves.
struct ShadowProjection {
    /// World units before the covered sphere, towards the light, in which objects still cast.
    static constexpr float kCasterReach = 50.0f;
    /// Texels along each side of the map unless a backend is told otherwise.
    static constexpr int kDefaultMapSize = 512;

    /// The light's view as a camera (orthographic, square).
    CameraView light;
    glm::mat4 viewProjection{1.0f};
    glm::vec3 center{0.0f};
    float radius = 0.0f;
    /// How far along the camera's forward receivers take shadows.
    float distance = 0.0f;

    /// Nothing when the distance is not positive, the light has no direction or the casters (when given,
    /// a world box) are all outside the view's sphere as the light sees it.
    static std::optional<ShadowProjection> Make(const CameraView& camera, float aspect,
                                                const glm::vec3& lightDirection, float shadowDistance,
                                                int mapSize,
                                                const std::optional<Bounds>& casters = std::nullopt);

    /// The map a camera pass draws before its items: when the frame's light casts shadows with some
    /// intensity, the pass's camera draws shadows, the shadow distance is positive and the pass has a
    /// caster. screenSize is the screen's, for passes that draw to it.
    static std::optional<ShadowProjection> ForPass(const RenderFrame& frame, const CameraPass& pass,
                                                   glm::vec2 screenSize, int mapSize);
    /// The world box around the pass's casters; nothing without any.
    static std::optional<Bounds> CasterBounds(const CameraPass& pass);
    /// Whether a mesh casts: it is marked to and its material is opaque.
    static bool Casts(const MeshDraw& draw);
};

} // namespace engine
