#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Bounds.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace game {

/// Where a preview camera stands and looks relative to the centre of the box it frames.
struct CameraSilhouetteFollowerSettings {
    glm::vec3 PosOffset{0.0f, 0.0f, -10.0f};
    glm::vec3 LookOffset{0.0f};
};

/// Frames its targets (transforms, whose renderers count, and world boxes) with an orthographic preview
/// camera; on the vertical axis the box also spans the common range of all previews, so silhouettes of
/// persons of different heights show at one scale.
class CameraSilhouetteFollower : public engine::Behaviour {
public:
    void SetupTargets(const std::vector<engine::Transform*>& transforms);
    void SetupTargets(const std::vector<engine::Bounds>& boxes);
    void ChangeFollowerSettings(const CameraSilhouetteFollowerSettings& settings) {
        m_cameraSilhouetteFollowerSettings = settings;
    }
    /// Reframes when the box changed; commonBoundsY is (common minimum y, common maximum y).
    void UpdateFollower(const glm::vec2& commonBoundsY);

    engine::Camera* Camera() const { return m_camera.Get(); }
    const engine::Bounds& LastTargetBounds() const { return m_lastTargetBounds; }
    const std::vector<engine::Handle<engine::Transform>>& TargetTransforms() const {
        return m_targetTransforms;
    }
    bool HasTargets() const { return !m_targetTransforms.empty() || !m_targetBounds.empty(); }

    CameraSilhouetteFollowerSettings m_cameraSilhouetteFollowerSettings;
    engine::Handle<engine::Camera> m_camera;

protected:
    void Awake() override;

private:
    std::vector<engine::Handle<engine::Transform>> m_targetTransforms;
    std::vector<engine::Bounds> m_targetBounds;
    engine::Bounds m_lastTargetBounds;
};

} // namespace game
