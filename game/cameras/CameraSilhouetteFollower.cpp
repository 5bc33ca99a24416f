/*
 * Fits an orthographic camera around a set of targets. The setup methods store transforms or fixed
 * boxes, and each update merges them into one box, widened vertically to the common range. If that
 * box differs from the last one, the follower moves itself, turns toward the box and then sets the
 * camera's size from a measured projection. Updates do nothing while the camera is disabled, which
 * is how Awake leaves it.
 */
#include "game/cameras/CameraSilhouetteFollower.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/FieldRegistration.h"

#include <algorithm>

namespace game {
namespace {

const auto kType =
    engine::TypeRegistration<CameraSilhouetteFollower>("CameraSilhouetteFollower").Base<engine::Behaviour>();
const auto kSettings =
    engine::FieldRegistration<CameraSilhouetteFollowerSettings>("CameraSilhouetteFollowerSettings")
        .Field("PosOffset", &CameraSilhouetteFollowerSettings::PosOffset)
        .Field("LookOffset", &CameraSilhouetteFollowerSettings::LookOffset);
const auto kFields = engine::FieldRegistration<CameraSilhouetteFollower>("CameraSilhouetteFollower")
                         .Field("m_cameraSilhouetteFollowerSettings",
                                &CameraSilhouetteFollower::m_cameraSilhouetteFollowerSettings)
                         .Field("m_camera", &CameraSilhouetteFollower::m_camera);

// Starting bounds are reversed, minimum 1000 and maximum -1000, so the first box replaces both.
// This relies on coordinates staying within that range.
constexpr float kEmpty = 1000.0f;

struct MinMax {
    glm::vec3 min{kEmpty};
    glm::vec3 max{-kEmpty};

    /// The box, and on y the common range (minimum, maximum) too; a reset range (1000, -1000) adds nothing.
    void Grow(const engine::Bounds& box, const glm::vec2& commonY) {
        min = glm::min(min, box.Min());
        max = glm::max(max, box.Max());
        // A box from 0 to 1.6 with a common range of 0 to 2 grows to 0 to 2, so a shorter target
        // does not get a closer view.
        min.y = std::min(min.y, commonY.x);
        max.y = std::max(max.y, commonY.y);
    }
    engine::Bounds ToBounds() const { return engine::Bounds((min + max) * 0.5f, max - min); }
};

engine::Bounds RendererBounds(const engine::Transform& target) {
    engine::Bounds bounds(target.Position(), glm::vec3(0.0f));
    bool first = true;
    for (const engine::MeshRenderer* renderer :
         target.GetGameObject().GetComponentsInChildren<engine::MeshRenderer>()) {
        // The first renderer replaces the starting box instead of extending it, so the object's
        // own position counts only when it has no renderers.
        if (first) {
            bounds = renderer->WorldBounds();
            first = false;
        } else {
            bounds.Encapsulate(renderer->WorldBounds());
        }
    }
    return bounds;
}

} // namespace

void CameraSilhouetteFollower::Awake() {
    if (engine::Camera* camera = m_camera.Get()) {
        camera->SetEnabled(false);
    }
}

// Replaces the transforms but leaves the fixed boxes, as the other overload does the reverse;
// targets set through both are framed together.
void CameraSilhouetteFollower::SetupTargets(const std::vector<engine::Transform*>& transforms) {
    m_targetTransforms.clear();
    for (engine::Transform* transform : transforms) {
        m_targetTransforms.emplace_back(transform);
    }
    // Forgets the last framing, so the new targets are not compared with the old box.
    m_lastTargetBounds = engine::Bounds();
}

void CameraSilhouetteFollower::SetupTargets(const std::vector<engine::Bounds>& boxes) {
    m_targetBounds = boxes;
    m_lastTargetBounds = engine::Bounds();
}

void CameraSilhouetteFollower::UpdateFollower(const glm::vec2& commonBoundsY) {
    engine::Camera* camera = m_camera.Get();
    if (!HasTargets() || camera == nullptr || !camera->Enabled()) {
        return;
    }
    MinMax box;
    for (const engine::Handle<engine::Transform>& target : m_targetTransforms) {
        if (const engine::Transform* transform = target.Get()) {
            box.Grow(RendererBounds(*transform), commonBoundsY);
        }
    }
    for (const engine::Bounds& target : m_targetBounds) {
        box.Grow(target, commonBoundsY);
    }
    const engine::Bounds framed = box.ToBounds();
    // The comparison is exact and covers only the box, so changed offsets take effect the next
    // time the box changes.
    if (framed.Center() == m_lastTargetBounds.Center() && framed.Extents() == m_lastTargetBounds.Extents()) {
        return;
    }
    m_lastTargetBounds = framed;
    engine::Transform& self = GetTransform();
    self.SetPosition(framed.Center() + m_cameraSilhouetteFollowerSettings.PosOffset);
    self.LookAt(framed.Center() + m_cameraSilhouetteFollowerSettings.LookOffset);
    // A trial size of 2 is set to measure how much of the viewport the box covers. The position
    // and direction must already be final, because the projection depends on them.
    camera->SetOrthographicSize(2.0f);
    const glm::vec3 low = camera->WorldToViewportPoint(framed.Min());
    const glm::vec3 high = camera->WorldToViewportPoint(framed.Max());
    const float span = std::max(std::abs(high.x - low.x), std::abs(high.y - low.y));
    if (span > 0.0f) {
        // Coverage shrinks as the size grows, so multiplying by the span makes the larger side
        // fill the viewport: a span of 0.5 at size 2 gives size 1. A zero span keeps the trial
        // size.
        camera->SetOrthographicSize(2.0f * span);
    }
}

} // namespace game
