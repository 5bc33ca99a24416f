#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/render/RenderTexture.h"

namespace engine {

enum class CameraProjection { Perspective, Orthographic };
/// What a camera clears before drawing. Overlay cameras always clear depth only.
enum class CameraClear { SolidColor, DepthOnly, Nothing };
/// A base camera draws on its own; an overlay draws only from a base camera's stack, after it.
enum class CameraRenderType { Base, Overlay };

/// Everything the renderer needs of one camera, with its projection maths. Screen and viewport points
/// have their origin at the bottom-left; screen points are in pixels of the camera's target (its
/// texture, else the screen size passed in); the z of a point is the distance along the camera's
/// forward in world units.
struct CameraView {
    /// Names the camera in overlay stacks and renderer records.
    int id = 0;
    std::string name;
    CameraRenderType renderType = CameraRenderType::Base;

    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

    CameraProjection projection = CameraProjection::Perspective;
    /// Vertical field of view in degrees.
    float fieldOfView = 60.0f;
    /// Half the view's height in world units (orthographic).
    float orthographicSize = 5.0f;
    float nearClip = 0.3f;
    float farClip = 1000.0f;

    CameraClear clear = CameraClear::SolidColor;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    /// Bit n set: objects on layer n are drawn.
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    /// Base cameras of one target draw in increasing depth.
    float depth = 0.0f;
    /// The part of the target drawn into, 0..1 each way.
    Rect viewport{0.0f, 0.0f, 1.0f, 1.0f};
    /// Draws into this texture instead of the screen when set.
    std::shared_ptr<RenderTexture> targetTexture;
    /// Whether this camera draws the light's shadows (when the light casts any).
    bool renderShadows = true;
    /// Ids of the overlay cameras drawn after this base camera, in order.
    std::vector<int> overlayStack;

    bool SeesLayer(int layer) const;
    /// Inserts an overlay id at a position (clamped to the stack), first removing it where it was.
    void InsertOverlay(std::size_t index, int overlayId);
    void AddOverlay(int overlayId);
    /// False when the id was not in the stack.
    bool RemoveOverlay(int overlayId);

    /// The target's size in pixels: the texture's, else screenSize.
    glm::vec2 TargetSize(glm::vec2 screenSize) const;
    /// The viewport rect in pixels of the target.
    Rect PixelRect(glm::vec2 screenSize) const;
    float Aspect(glm::vec2 screenSize) const;

    glm::vec3 Forward() const;
    /// World to camera space, camera looking down -Z as the GPU expects.
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix(float aspect) const;
    glm::mat4 ViewProjection(glm::vec2 screenSize) const;

    glm::vec3 WorldToViewportPoint(const glm::vec3& world, glm::vec2 screenSize) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world, glm::vec2 screenSize) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewportPoint, glm::vec2 screenSize) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screenPoint, glm::vec2 screenSize) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screenPoint, glm::vec2 screenSize) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewportPoint, glm::vec2 screenSize) const;
    /// The ray from the near plane through a screen point (z ignored).
    Ray ScreenPointToRay(glm::vec2 screenPoint, glm::vec2 screenSize) const;
    Ray ViewportPointToRay(glm::vec2 viewportPoint, glm::vec2 screenSize) const;
};

} // namespace engine
