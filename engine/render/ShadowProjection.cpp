/*
 * Works out the orthographic light camera that renders one shadow map for a camera pass. ForPass
 * rules out passes without shadows, gets the casters' world box from CasterBounds and the aspect
 * from the viewport, then calls Make. Make wraps the visible slice in a sphere, narrows its square
 * in the light's plane to the casters, and snaps the result to whole texels. An empty optional at
 * any stage means that no map is needed or possible.
 */
#include "engine/render/ShadowProjection.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/common.hpp>
#include <glm/mat3x3.hpp>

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
    // The centre is where near and far corners are equally distant, held at the far plane for wide
    // views, where the far corners alone set the radius. With a 60 degree field of view, aspect 1,
    // near 0 and far 30, k2 is 2/3, the centre depth 25 and the radius sqrt(25 + 600) = 25.
    centerDepth = std::min((far + near) * (1.0f + k2) * 0.5f, far);
    radius = std::sqrt((far - centerDepth) * (far - centerDepth) + k2 * far * far);
}

} // namespace

std::optional<ShadowProjection> ShadowProjection::Make(const CameraView& camera, float aspect,
                                                       const glm::vec3& lightDirection, float shadowDistance,
                                                       int mapSize, const std::optional<Bounds>& casters) {
    const float length = glm::length(lightDirection);
    // Written as negated comparisons so that NaN is rejected too. The length and map size are
    // divisors further down.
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
    // Within about 8 degrees of vertical the y axis is almost parallel to the light and makes a
    // poor up vector, so z takes over.
    shadow.light.rotation =
        LookRotation(direction, std::fabs(direction.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0));
    const glm::vec3 right = shadow.light.rotation * glm::vec3(1.0f, 0.0f, 0.0f);
    const glm::vec3 up = shadow.light.rotation * glm::vec3(0.0f, 1.0f, 0.0f);
    const glm::vec3 sphereCenter = camera.position + camera.Forward() * centerDepth;

    // In the light's plane: the sphere's square, cut down to the casters' footprint when given.
    glm::vec2 low(glm::dot(sphereCenter, right) - radius, glm::dot(sphereCenter, up) - radius);
    glm::vec2 high = low + glm::vec2(2.0f * radius);
    float half = radius;
    if (casters) {
        glm::vec2 castersLow(std::numeric_limits<float>::max());
        glm::vec2 castersHigh(std::numeric_limits<float>::lowest());
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f,
                                 (corner & 4) ? 1.0f : -1.0f);
            const glm::vec3 point = casters->Center() + casters->Extents() * sign;
            const glm::vec2 onPlane(glm::dot(point, right), glm::dot(point, up));
            castersLow = glm::min(castersLow, onPlane);
            castersHigh = glm::max(castersHigh, onPlane);
        }
        low = glm::max(low, castersLow);
        high = glm::min(high, castersHigh);
        // The casters' footprint lies wholly outside the sphere's square, so no shadow can fall in
        // view.
        if (low.x > high.x || low.y > high.y) {
            return std::nullopt;
        }
        // The sphere's half-size halved while the footprint still fits: the texel size only changes in
        // such steps, so shadows keep still while casters move inside one.
        const float needed = std::max(high.x - low.x, high.y - low.y) * 0.5f;
        // With radius 32 and needed 5, half goes 32, 16, 8 and stops, as 4 would be too small. The
        // second test ends the loop even for a footprint of zero size, keeping half at radius / 32
        // or more.
        while (half * 0.5f >= needed && half * 0.5f > radius / 64.0f) {
            half *= 0.5f;
        }
    }
    // A texel of margin, so the snapped map still covers what it must.
    shadow.light.orthographicSize = half * static_cast<float>(mapSize + 2) / static_cast<float>(mapSize);
    const float texel = 2.0f * shadow.light.orthographicSize / static_cast<float>(mapSize);
    const glm::vec2 middle = (low + high) * 0.5f;
    // Plane coordinates are measured from the world origin, so while the light direction and texel
    // size hold, the map moves in whole texels and shadow edges do not shimmer as the camera
    // moves.
    const float x = std::floor(middle.x / texel) * texel;
    const float y = std::floor(middle.y / texel) * texel;
    shadow.center = right * x + up * y + direction * glm::dot(sphereCenter, direction);

    // The light camera sits kCasterReach in front of the sphere, so casters outside the view but
    // towards the light are still drawn. The far plane lands on the sphere's far side: -(radius +
    // kCasterReach) + 2 * radius + kCasterReach = radius past the centre.
    shadow.light.position = shadow.center - direction * (radius + kCasterReach);
    shadow.light.nearClip = 0.0f;
    shadow.light.farClip = 2.0f * radius + kCasterReach;
    shadow.viewProjection = shadow.light.ProjectionMatrix(1.0f) * shadow.light.ViewMatrix();
    return shadow;
}

std::optional<Bounds> ShadowProjection::CasterBounds(const CameraPass& pass) {
    std::optional<Bounds> bounds;
    const auto take = [&](const Bounds& local, const glm::mat4& world) {
        // The box around the placed local box: the centre moved, the extents through the absolute matrix.
        const glm::vec3 center(world * glm::vec4(local.Center(), 1.0f));
        const glm::mat3 axes(world);
        const glm::vec3 extents = glm::abs(axes[0]) * local.Extents().x +
                                  glm::abs(axes[1]) * local.Extents().y +
                                  glm::abs(axes[2]) * local.Extents().z;
        // Bounds takes a full size, hence the doubling. A unit cube scaled by 2 and placed at x =
        // 3 has extents of 1 and spans x from 2 to 4.
        const Bounds placed(center, extents * 2.0f);
        if (bounds) {
            bounds->Encapsulate(placed);
        } else {
            bounds = placed;
        }
    };
    for (const MeshDraw* draw : pass.meshes) {
        if (Casts(*draw)) {
            take(draw->mesh->GetBounds(), draw->world);
        }
    }
    static const Bounds unitCube(glm::vec3(0.0f), glm::vec3(1.0f));
    for (const InstancedCubeBatch* batch : pass.cubeBatches) {
        // Batches are judged by their flag alone; unlike Casts, no transparency test is made on
        // the material.
        if (!batch->castShadows) {
            continue;
        }
        const Bounds& local = batch->mesh != nullptr ? batch->mesh->GetBounds() : unitCube;
        for (const CubeInstance& instance : batch->instances) {
            take(local, instance.world);
        }
    }
    return bounds;
}

bool ShadowProjection::Casts(const MeshDraw& draw) {
    return draw.castShadows && draw.mesh != nullptr && !MaterialLook::IsTransparent(draw.material);
}

std::optional<ShadowProjection> ShadowProjection::ForPass(const RenderFrame& frame, const CameraPass& pass,
                                                          glm::vec2 screenSize, int mapSize) {
    const CameraView& camera = *pass.camera;
    // These cheap tests come before CasterBounds, which visits every instance. Zero intensity is
    // also what BuildFrame leaves when no light is registered.
    if (!frame.light.shadows || !(frame.light.intensity > 0.0f) || !camera.renderShadows) {
        return std::nullopt;
    }
    const std::optional<Bounds> casters = CasterBounds(pass);
    if (!casters) {
        return std::nullopt;
    }
    const glm::vec2 size = pass.base->TargetSize(screenSize);
    // The aspect is that of the viewport, not of the whole target: half the width of a 540 by 960
    // target at full height gives 270 / 960, about 0.28.
    const float width = camera.viewport.width * size.x;
    const float height = camera.viewport.height * size.y;
    return Make(camera, height > 0.0f ? width / height : 1.0f, frame.light.direction,
                frame.settings.shadowDistance, mapSize, casters);
}

} // namespace engine
