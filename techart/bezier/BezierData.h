#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/scene/FieldRegistration.h"
#include "techart/bezier/BezierButificator.h"
#include "techart/bezier/BezierTransform.h"

namespace techart {

/// A piecewise cubic Bezier path in the local space of its object. Control points come in groups of
/// three: anchors at 0, 3, 6, ..., each followed by its forward tangent point and preceded by its
/// backward one; one rotation and one scale per anchor. A new component holds the default path of
/// three anchors along +z.
class BezierData : public engine::Behaviour {
public:
    /// What MoveThrough hands out per sample: segment, local position, world rotation, world scale.
    using SampleHandler = std::function<void(int from, const glm::vec3& position, const glm::quat& rotation,
                                             const glm::vec3& scale)>;

    BezierData();

    const std::vector<glm::vec3>& Points() const { return points; }
    const std::vector<glm::quat>& Rotations() const { return rotations; }
    const std::vector<glm::vec3>& Scales() const { return scales; }
    /// The first control point; the origin of an empty path.
    glm::vec3 Start() const { return points.empty() ? glm::vec3(0.0f) : points.front(); }
    /// The evaluator over this path's lists.
    techart::BezierTransform& BezierTransform();

    /// Back to the default path: anchors at z = -1, 4 and 9, tangent points 2 from them, identity
    /// rotations, unit scales. The lists keep their identity, so the evaluator sees the new path.
    void Reset();

    /// Raises the change event.
    void PushChanges();
    engine::EventHandlerId SubscribeOnChanges(std::function<void()> listener);
    void UnsubscribeOnChanges(engine::EventHandlerId listener);

    /// For each segment, samples at t = step, 2 step, ... while t <= 1 (a segment starts at step, not
    /// at 0). A step of 0 or less ends at once with an error.
    void MoveThrough(float step, const SampleHandler& handler);

    /// Inserts an anchor at a world point into the segment starting at anchor leftIndex, with
    /// tangents along the segment a quarter of its chord long, and smooths the neighbours' far
    /// tangents.
    void AddControlPoint(int leftIndex, const glm::vec3& p);
    /// Removes an anchor with its two tangent points, rotation and scale, and rebuilds the anchor that
    /// takes its place. A path keeps at least two anchors.
    void RemoveControlPoint(int index);
    /// Smooths the path around an anchor.
    void Butify(int index);

protected:
    void Awake() override { Init(); }

private:
    /// Builds the evaluator and the smoother over the current lists (once).
    void Init();
    BezierButificator& Butificator();

    std::vector<glm::vec3> points;
    std::vector<glm::quat> rotations;
    std::vector<glm::vec3> scales;
    std::unique_ptr<techart::BezierTransform> bezierTransform;
    std::unique_ptr<BezierButificator> bezierButificator;
    engine::Event<> onChanged;

    static const engine::FieldRegistration<BezierData> s_fields;
};

} // namespace techart
