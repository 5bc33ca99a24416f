/*
 * Stores a path as three lists and edits them so that the layout holds: 3(n - 1) + 1 points, and
 * one rotation and one scale for each of n anchors. The evaluator and the smoother are built once
 * and work on these same lists, so an edit reaches them without a rebuild. AddControlPoint,
 * RemoveControlPoint and Butify change the lists first and raise the change event last.
 */
#include "techart/bezier/BezierData.h"

#include <string>

#include <glm/geometric.hpp>

#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"

namespace techart {

static const auto s_registration =
    engine::TypeRegistration<BezierData>("BezierData").Base<engine::Behaviour>();

const engine::FieldRegistration<BezierData> BezierData::s_fields =
    engine::FieldRegistration<BezierData>()
        .Field("points", &BezierData::points)
        .Field("rotations", &BezierData::rotations)
        .Field("scales", &BezierData::scales);

BezierData::BezierData() {
    Reset();
}

// Raises no change event; a caller whose listeners must follow calls PushChanges afterwards.
void BezierData::Reset() {
    points = {{0.0f, 0.0f, -1.0f}, {0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 2.0f}, {0.0f, 0.0f, 4.0f},
              {0.0f, 0.0f, 6.0f},  {0.0f, 0.0f, 7.0f}, {0.0f, 0.0f, 9.0f}};
    rotations.assign(3, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    scales.assign(3, glm::vec3(1.0f));
}

void BezierData::Init() {
    // The two objects are created together, so checking one is enough. Both refer to the lists of
    // this component and must not outlive it.
    if (!bezierTransform) {
        bezierTransform =
            std::make_unique<techart::BezierTransform>(GetTransform(), points, rotations, scales);
        bezierButificator = std::make_unique<BezierButificator>(points, rotations, scales);
    }
}

techart::BezierTransform& BezierData::BezierTransform() {
    Init();
    return *bezierTransform;
}

BezierButificator& BezierData::Butificator() {
    Init();
    return *bezierButificator;
}

void BezierData::PushChanges() {
    onChanged.Invoke();
}

engine::EventHandlerId BezierData::SubscribeOnChanges(std::function<void()> listener) {
    return onChanged.Add(std::move(listener));
}

void BezierData::UnsubscribeOnChanges(engine::EventHandlerId listener) {
    onChanged.Remove(listener);
}

// With a step of 0.25 a segment yields four samples, at 0.25, 0.5, 0.75 and 1; a step above 1
// yields none.
void BezierData::MoveThrough(float step, const SampleHandler& handler) {
    // The loop below only ends for a positive step.
    if (!(step > 0.0f)) {
        engine::Log::Error("BezierData: MoveThrough: the step must be positive, not " + std::to_string(step));
        return;
    }
    const techart::BezierTransform& path = BezierTransform();
    const int count = static_cast<int>(points.size());
    for (int from = 0; from < count - 3; from += 3) {
        for (float t = step; t <= 1.0f; t += step) {
            handler(from, path.GetPosition(from, t), path.GetWorldRotation(from, t),
                    path.GetWorldScale(from, t));
        }
    }
}

void BezierData::AddControlPoint(int leftIndex, const glm::vec3& p) {
    if (leftIndex < 0 || leftIndex % 3 != 0 || static_cast<std::size_t>(leftIndex) + 3 >= points.size()) {
        engine::Log::Error("BezierData: AddControlPoint: no segment starts at " + std::to_string(leftIndex));
        return;
    }
    const auto left = static_cast<std::size_t>(leftIndex);
    // The control points are in local space, so the world point is converted before it is compared
    // with them.
    const glm::vec3 q = GetTransform().InverseTransformPoint(p);
    // Taken before the insertion, while leftIndex still names the whole segment.
    const glm::vec3 direction = BezierTransform().GetTangent(leftIndex, q);
    const float length = 0.25f * glm::distance(points[left + 3], points[left]);
    // Backward tangent, anchor and forward tangent of the new anchor, in path order.
    points.insert(points.begin() + static_cast<std::ptrdiff_t>(left + 2),
                  {q - direction * length, q, q + direction * length});
    // For leftIndex 3 the new anchor lands at point 6, which is entry 2 in the rotation and scale
    // lists.
    const std::size_t anchor = left / 3 + 1;
    const glm::vec3 scale = (scales[anchor - 1] + scales[anchor]) * 0.5f;
    // The identity only holds the place: ButifyEdges below replaces it with the average of the two
    // neighbouring rotations.
    rotations.insert(rotations.begin() + static_cast<std::ptrdiff_t>(anchor),
                     glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    scales.insert(scales.begin() + static_cast<std::ptrdiff_t>(anchor), scale);
    Butificator().ButifyEdges(leftIndex + 3);
    onChanged.Invoke();
}

void BezierData::RemoveControlPoint(int index) {
    const int count = static_cast<int>(points.size());
    if (index < 0 || index >= count || index % 3 != 0) {
        engine::Log::Error("BezierData: RemoveControlPoint: " + std::to_string(index) + " is not an anchor");
        return;
    }
    if (rotations.size() <= 2 || scales.size() <= 2) {
        engine::Log::Error("BezierData: RemoveControlPoint: a path keeps at least two anchors");
        return;
    }
    // An end anchor goes with its one tangent and the next anchor's tangent that faced it, so the
    // layout of 3(n - 1) + 1 points holds.
    const int first = index == 0 ? 0 : (index == count - 1 ? index - 2 : index - 1);
    // On a path of 7 points, index 0 erases points 0 to 2, index 3 erases 2 to 4 and index 6
    // erases 4 to 6.
    points.erase(points.begin() + first, points.begin() + first + 3);
    rotations.erase(rotations.begin() + index / 3);
    scales.erase(scales.begin() + index / 3);
    // The anchor that took the place is rebuilt when it has anchors on both sides.
    if (index > 0 && index + 3 < static_cast<int>(points.size())) {
        // After the erase, index names the anchor that used to follow the removed one.
        Butificator().RebuildControls(index);
    }
    onChanged.Invoke();
}

void BezierData::Butify(int index) {
    Butificator().Butify(index);
    onChanged.Invoke();
}

} // namespace techart
