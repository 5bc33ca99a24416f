/*
 * Does the camera maths on a plain value, with no engine needed. Points pass through viewport
 * space, where the visible area runs from 0 to 1: the view-projection matrix leads there from the
 * world, and PixelRect leads from there to screen pixels. The way back to the world casts a ray
 * through the inverted matrix. The z of a converted point is its distance along Forward in world
 * units, not a depth-buffer value. Matrices are rebuilt on each call, so changed fields take
 * effect immediately.
 */
#include "engine/render/CameraView.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

bool CameraView::SeesLayer(int layer) const {
    // The range test comes first because shifting by a negative amount or by 32 is undefined. Mask
    // 5 sees layers 0 and 2.
    return layer >= 0 && layer < 32 && (cullingMask & (1u << static_cast<unsigned>(layer))) != 0;
}

void CameraView::InsertOverlay(std::size_t index, int overlayId) {
    // Keeps an id from standing in the stack twice; the index is clamped against the list after
    // this removal.
    RemoveOverlay(overlayId);
    overlayStack.insert(
        overlayStack.begin() + static_cast<std::ptrdiff_t>(std::min(index, overlayStack.size())), overlayId);
}

void CameraView::AddOverlay(int overlayId) {
    InsertOverlay(overlayStack.size(), overlayId);
}

bool CameraView::RemoveOverlay(int overlayId) {
    return std::erase(overlayStack, overlayId) > 0;
}

glm::vec2 CameraView::TargetSize(glm::vec2 screenSize) const {
    // With a target texture, the caller's screen size is ignored and points are in the texture's
    // pixels.
    return targetTexture ? glm::vec2(targetTexture->Size()) : screenSize;
}

Rect CameraView::PixelRect(glm::vec2 screenSize) const {
    const glm::vec2 size = TargetSize(screenSize);
    // The viewport is in fractions of the target: x 0.5, y 0, width 0.5, height 1 on 540x960 gives
    // a rectangle at (270, 0) of 270x960.
    return {viewport.x * size.x, viewport.y * size.y, viewport.width * size.x, viewport.height * size.y};
}

float CameraView::Aspect(glm::vec2 screenSize) const {
    const Rect pixels = PixelRect(screenSize);
    // An empty rectangle yields 1, which keeps a division by zero out of the projection matrix.
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

glm::vec3 CameraView::Forward() const {
    return rotation * glm::vec3(0.0f, 0.0f, 1.0f);
}

glm::mat4 CameraView::ViewMatrix() const {
    // The engine looks along +Z; the GPU's camera space looks along -Z, hence the mirrored z.
    const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
    // A point 5 units ahead ends up at z = -5. The mirror also reverses triangle winding, which
    // matters to face culling.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(cameraToWorld);
}

// nearClip and farClip must differ, and a perspective nearClip must not be 0, or
// ViewportPointToRay has no matrix to invert.
glm::mat4 CameraView::ProjectionMatrix(float aspect) const {
    if (projection == CameraProjection::Orthographic) {
        // The size is half the visible height: 5 with aspect 0.5625 shows 10 units by 5.625.
        const float halfHeight = orthographicSize;
        const float halfWidth = orthographicSize * aspect;
        return glm::ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, nearClip, farClip);
    }
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

glm::mat4 CameraView::ViewProjection(glm::vec2 screenSize) const {
    return ProjectionMatrix(Aspect(screenSize)) * ViewMatrix();
}

glm::vec3 CameraView::WorldToViewportPoint(const glm::vec3& world, glm::vec2 screenSize) const {
    const glm::vec4 clip = ViewProjection(screenSize) * glm::vec4(world, 1.0f);
    const float depthAlongForward = glm::dot(world - position, Forward());
    // Points behind a perspective camera divide by a negative w; the mirrored result is what callers
    // expect together with a negative z.
    const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    const glm::vec2 ndc = glm::vec2(clip) / w;
    // Maps -1..1 to 0..1. A point 5 units straight ahead gives (0.5, 0.5, 5), which
    // ViewportToWorldPoint can turn back.
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, depthAlongForward};
}

glm::vec3 CameraView::ViewportToScreenPoint(const glm::vec3& viewportPoint, glm::vec2 screenSize) const {
    const Rect pixels = PixelRect(screenSize);
    return {pixels.x + viewportPoint.x * pixels.width, pixels.y + viewportPoint.y * pixels.height,
            viewportPoint.z};
}

glm::vec3 CameraView::ScreenToViewportPoint(const glm::vec3& screenPoint, glm::vec2 screenSize) const {
    const Rect pixels = PixelRect(screenSize);
    // A divisor of 1 keeps the result finite when the rectangle is empty.
    const float w = pixels.width > 0.0f ? pixels.width : 1.0f;
    const float h = pixels.height > 0.0f ? pixels.height : 1.0f;
    return {(screenPoint.x - pixels.x) / w, (screenPoint.y - pixels.y) / h, screenPoint.z};
}

glm::vec3 CameraView::WorldToScreenPoint(const glm::vec3& world, glm::vec2 screenSize) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world, screenSize), screenSize);
}

glm::vec3 CameraView::ViewportToWorldPoint(const glm::vec3& viewportPoint, glm::vec2 screenSize) const {
    const Ray ray = ViewportPointToRay(glm::vec2(viewportPoint), screenSize);
    // The ray starts on the near plane; walk so the point lies viewportPoint.z along forward.
    const float alongForward = glm::dot(ray.direction, Forward());
    const float startDepth = glm::dot(ray.origin - position, Forward());
    // Away from the centre of a perspective view, the ray is longer than the depth it covers. For
    // depth 10, a start at 0.3 and alongForward 0.5, it walks 9.7 / 0.5 = 19.4 units.
    return ray.GetPoint((viewportPoint.z - startDepth) / alongForward);
}

glm::vec3 CameraView::ScreenToWorldPoint(const glm::vec3& screenPoint, glm::vec2 screenSize) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screenPoint, screenSize), screenSize);
}

Ray CameraView::ViewportPointToRay(glm::vec2 viewportPoint, glm::vec2 screenSize) const {
    const glm::mat4 inverse = glm::inverse(ViewProjection(screenSize));
    const glm::vec2 ndc = viewportPoint * 2.0f - 1.0f;
    // Depth -1 is the near plane and 1 the far plane in OpenGL clip space.
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    // The inverse of a perspective matrix gives homogeneous points; without dividing by w, their
    // difference would not be a direction in the world.
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    return {glm::vec3(nearPoint), glm::normalize(glm::vec3(farPoint - nearPoint))};
}

Ray CameraView::ScreenPointToRay(glm::vec2 screenPoint, glm::vec2 screenSize) const {
    // The zero z is only a filler and is dropped again by the vec2 conversion.
    return ViewportPointToRay(glm::vec2(ScreenToViewportPoint(glm::vec3(screenPoint, 0.0f), screenSize)),
                              screenSize);
}

} // namespace engine
