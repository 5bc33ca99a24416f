#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/CameraView.h"

namespace engine {

class RenderSystem;

/// A camera on a game object: its transform gives the pose, its settings the projection, target and
/// culling. Base cameras keep a stack of overlay cameras drawn after them. Screen points are in the
/// render system's screen pixels (or the target texture's), origin bottom-left.
class Camera : public Behaviour {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    /// The first enabled camera tagged "MainCamera", or null.
    static Camera* Main();

    /// Projection, clear, culling, depth, viewport and target settings (pose and stack are filled in
    /// by Snapshot).
    CameraView& Settings() { return m_settings; }
    const CameraView& Settings() const { return m_settings; }

    float FieldOfView() const { return m_settings.fieldOfView; }
    void SetFieldOfView(float degrees) { m_settings.fieldOfView = degrees; }
    bool Orthographic() const { return m_settings.projection == CameraProjection::Orthographic; }
    void SetOrthographic(bool orthographic);
    float OrthographicSize() const { return m_settings.orthographicSize; }
    void SetOrthographicSize(float size) { m_settings.orthographicSize = size; }
    std::uint32_t CullingMask() const { return m_settings.cullingMask; }
    void SetCullingMask(std::uint32_t mask) { m_settings.cullingMask = mask; }
    float Depth() const { return m_settings.depth; }
    void SetDepth(float depth) { m_settings.depth = depth; }
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return m_settings.targetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) {
        m_settings.targetTexture = std::move(texture);
    }
    CameraRenderType RenderType() const { return m_settings.renderType; }
    void SetRenderType(CameraRenderType type) { m_settings.renderType = type; }

    /// Overlay cameras drawn after this one, in order; destroyed ones read as null and are skipped.
    const std::vector<Handle<Camera>>& CameraStack() const { return m_stack; }
    /// Inserts at a position (clamped), moving the camera if it is already in the stack.
    void InsertInStack(std::size_t index, Camera& overlay);
    void AddToStack(Camera& overlay);
    bool RemoveFromStack(const Camera& overlay);

    /// The camera as the renderer sees it now: settings, the transform's pose, its id and stack ids.
    CameraView Snapshot() const;
    int Id() const { return static_cast<int>(InstanceId()); }
    glm::vec2 PixelSize() const;

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    Ray ScreenPointToRay(glm::vec2 screen) const;
    Ray ViewportPointToRay(glm::vec2 viewport) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec2 ScreenSize() const;

    CameraView m_settings;
    std::vector<Handle<Camera>> m_stack;
    RenderSystem* m_system = nullptr;
};

} // namespace engine
