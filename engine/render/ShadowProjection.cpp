#include "engine/render/ShadowProjection.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/math/Rotation.h"
#include "engine/render/MaterialLook.h"

namespace engine {
namespace {

/// Centre depth (along the camera's forward) and radius of the smallest sphere around the view between
/// the near plane and depth far; it does not turn with the camera, so neither does the map.
void SliceSphere(const CameraView& camera, float aspect, float far, float& centerDepth, float& radius) {
    const float near = std::min(camera.nearClip, far);
    if (camera.projection == CameraProjection::Orthographic) {
        const float halfHeight = camera.orthographicSize;
        const float halfWidth = halfHeight * aspect;
        centerDepth = (near + far) * 0.5f;
        radius =
            std::sqrt((far - near) * (far - near) * 0.25f + halfWidth * halfWidth + halfHeight * halfHeight);
        return;
    }
    // A corner at depth d lies k d off the axis.
    const float tanHalf = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    const float k2 = tanHalf * tanHalf * (1.0f + aspect * aspect);
    centerDepth = std::min((far + near) * (1.0f + k2) * 0.5f, far);
    radius = std::sqrt((far - centerDepth) * (far - centerDepth) + k2 * far * far);
}

} // namespace

std::optional<ShadowProjection> ShadowProjection::Make(const CameraView& camera, float aspect,
                                                       const glm::vec3& lightDirection, float shadowDistance,
                                                       int mapSize) {
    const float length = glm::length(lightDirection);
    if (!(shadowDistance > 0.0f) || !(length > 1e-6f) || mapSize < 1) {
        return std::nullopt;
    }
    const glm::vec3 direction = lightDirection / length;
    const float far = std::min(shadowDistance, camera.farClip);
    float centerDepth = 0.0f;
    float radius = 0.0f;
    SliceSphere(camera, aspect > 0.0f ? aspect : 1.0f, far, centerDepth, radius);

    ShadowProjection shadow;
    shadow.distance = far;
    shadow.radius = radius;
    shadow.light.projection = CameraProjection::Orthographic;
    // A texel of margin, so the snapped map still covers the whole sphere.
    shadow.light.orthographicSize = radius * static_cast<float>(mapSize + 2) / static_cast<float>(mapSize);
    shadow.light.rotation =
        LookRotation(direction, std::fabs(direction.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0));
    // Snap the centre to the map's texels in the light's plane.
    const glm::vec3 right = shadow.light.rotation * glm::vec3(1.0f, 0.0f, 0.0f);
    const glm::vec3 up = shadow.light.rotation * glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::vec3 wanted = camera.position + camera.Forward() * centerDepth;
    const float texel = 2.0f * shadow.light.orthographicSize / static_cast<float>(mapSize);
    const float x = std::floor(glm::dot(wanted, right) / texel) * texel;
    const float y = std::floor(glm::dot(wanted, up) / texel) * texel;
    shadow.center = right * x + up * y + direction * glm::dot(wanted, direction);

    shadow.light.position = shadow.center - direction * (radius + kCasterReach);
    shadow.light.nearClip = 0.0f;
    shadow.light.farClip = 2.0f * radius + kCasterReach;
    shadow.viewProjection = shadow.light.ProjectionMatrix(1.0f) * shadow.light.ViewMatrix();
    return shadow;
}

bool ShadowProjection::Casts(const MeshDraw& draw) {
    return draw.castShadows && draw.mesh != nullptr && !MaterialLook::IsTransparent(draw.material);
}

std::optional<ShadowProjection> ShadowProjection::ForPass(const RenderFrame& frame, const CameraPass& pass,
                                                          glm::vec2 screenSize, int mapSize) {
    const CameraView& camera = *pass.camera;
    if (!frame.light.shadows || !(frame.light.intensity > 0.0f) || !camera.renderShadows) {
        return std::nullopt;
    }
    const bool anyCaster =
        !pass.cubeBatches.empty() || std::any_of(pass.meshes.begin(), pass.meshes.end(),
                                                 [](const MeshDraw* draw) { return Casts(*draw); });
    if (!anyCaster) {
        return std::nullopt;
    }
    const glm::vec2 size = pass.base->TargetSize(screenSize);
    const float width = camera.viewport.width * size.x;
    const float height = camera.viewport.height * size.y;
    return Make(camera, height > 0.0f ? width / height : 1.0f, frame.light.direction,
                frame.settings.shadowDistance, mapSize);
}

} // namespace engine
