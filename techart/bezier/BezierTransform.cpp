/*
 * Evaluates a path whose lists belong to another object and writes single controls back to them. A
 * place on the path is the point index of a segment's first anchor plus a parameter t; the
 * overloads taking a point first search for its t with GetT. GetMovementData finds the nearest
 * place over the whole path and Move carries it forward, both filling in world position, rotation,
 * scale and progress. The transform and the lists are kept by pointer and must outlive this
 * object.
 */
#include "techart/bezier/BezierTransform.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/math/Axes.h"
#include "engine/math/Rotation.h"
#include "engine/math/Scalar.h"
#include "engine/math/Vector.h"
#include "techart/bezier/BezierCurve.h"
#include "techart/bezier/BezierErrors.h"
#include "techart/bezier/ControlPositionSetter.h"

namespace techart {

BezierTransform::BezierTransform(const engine::Transform& transform, std::vector<glm::vec3>& points,
                                 std::vector<glm::quat>& rotations, std::vector<glm::vec3>& scales)
    : m_transform(&transform), m_points(&points), m_rotations(&rotations), m_scales(&scales) {}

bool BezierTransform::HasSegment(int from, std::string_view caller) const {
    // With 7 points, 3 is accepted (3 + 3 < 7) and 6, the last anchor, is not, because no segment
    // starts there.
    if (from >= 0 && from + 3 < PointCount()) {
        return true;
    }
    engine::Log::Error("BezierTransform: " + std::string(caller) + ": no segment starts at " +
                       std::to_string(from) + " on a path of " + std::to_string(PointCount()) + " points");
    return false;
}

std::size_t BezierTransform::AnchorOf(int from, std::size_t anchors) {
    // Control 4 belongs to entry 1, and an index past the list falls back to its last entry. The
    // list must not be empty, which the callers check first.
    const int anchor = from / 3;
    const int last = static_cast<int>(anchors) - 1;
    return static_cast<std::size_t>(anchor < 0 ? 0 : (anchor > last ? last : anchor));
}

glm::vec3 BezierTransform::GetPosition(int from, float t) const {
    if (!HasSegment(from, "GetPosition")) {
        return m_points->empty() ? glm::vec3(0.0f) : m_points->front();
    }
    const std::vector<glm::vec3>& p = *m_points;
    const auto at = static_cast<std::size_t>(from);
    return BezierCurve::Cube(p[at], p[at + 1], p[at + 2], p[at + 3], t);
}

glm::vec3 BezierTransform::GetWorldPosition(int from, float t) const {
    return m_transform->TransformPoint(GetPosition(from, t));
}

// p is in local space. The result stays just below 1 even for the segment's end, as the search
// does not sample 1.
float BezierTransform::GetT(int index, const glm::vec3& p) const {
    if (!HasSegment(index, "GetT")) {
        return 0.0f;
    }
    const std::vector<glm::vec3>& c = *m_points;
    const auto at = static_cast<std::size_t>(index);
    float distance = 0.0f;
    return BezierCurve::CubeInverse(c[at], c[at + 1], c[at + 2], c[at + 3], p, distance);
}

glm::vec3 BezierTransform::GetTangent(int from, const glm::vec3& p) const {
    if (!HasSegment(from, "GetTangent")) {
        return engine::kForward;
    }
    const float t = GetT(from, p);
    const std::vector<glm::vec3>& c = *m_points;
    const auto at = static_cast<std::size_t>(from);
    return engine::NormalizeSafe(BezierCurve::Tangent(c[at], c[at + 1], c[at + 2], c[at + 3], t));
}

glm::quat BezierTransform::GetPathRotation(int index, float t) const {
    // The last anchor starts no segment, so it is read as the end of the last one: with 7 points,
    // index 6 becomes index 3 at t = 1. On fewer than 4 points the index turns negative and
    // HasSegment refuses it.
    if (index > PointCount() - 4) {
        index = PointCount() - 4;
        t = 1.0f;
    }
    if (!HasSegment(index, "GetPathRotation")) {
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    const std::vector<glm::vec3>& c = *m_points;
    const auto at = static_cast<std::size_t>(index);
    const glm::vec3 tangent = BezierCurve::Tangent(c[at], c[at + 1], c[at + 2], c[at + 3], t);
    return engine::LookRotation(engine::NormalizeSafe(tangent), engine::kUp);
}

glm::quat BezierTransform::GetPathRotation(int index, const glm::vec3& p) const {
    return GetPathRotation(index, GetT(index, p));
}

glm::quat BezierTransform::GetControlRotation(int from, float t) const {
    if (m_rotations->empty()) {
        return m_transform->Rotation();
    }
    const std::size_t anchor = AnchorOf(from, m_rotations->size());
    const glm::quat& a = (*m_rotations)[anchor];
    const glm::quat& b = anchor + 1 < m_rotations->size() ? (*m_rotations)[anchor + 1] : a;
    return m_transform->Rotation() * engine::Lerp(a, b, t);
}

glm::quat BezierTransform::GetWorldRotation(int from, float t) const {
    return m_transform->Rotation() * GetPathRotation(from, t) * GetControlRotation(from, t);
}

glm::quat BezierTransform::GetWorldRotation(int from, const glm::vec3& p) const {
    return GetWorldRotation(from, GetT(from, p));
}

glm::quat BezierTransform::WorldToLocalRotation(int index, float t, const glm::quat& rot) const {
    return glm::inverse(m_transform->Rotation()) * glm::inverse(GetPathRotation(index, t)) * rot;
}

glm::quat BezierTransform::WorldToLocalRotation(int index, const glm::vec3& p, const glm::quat& rot) const {
    return WorldToLocalRotation(index, GetT(index, p), rot);
}

glm::vec3 BezierTransform::GetWorldScale(int from, float t) const {
    if (m_scales->empty()) {
        return m_transform->TransformVector(glm::vec3(1.0f));
    }
    const std::size_t anchor = AnchorOf(from, m_scales->size());
    const glm::vec3& s0 = (*m_scales)[anchor];
    const glm::vec3& s1 = anchor + 1 < m_scales->size() ? (*m_scales)[anchor + 1] : s0;
    // Clamped so that the blend does not run past either anchor's value: from 1 to 3, t = 0.5
    // gives 2 and t = 1.5 still gives 3.
    return m_transform->TransformVector(s0 + (s1 - s0) * engine::Clamp01(t));
}

void BezierTransform::SetControlPosition(int index, const glm::vec3& pos) {
    // The remainder is the point's role in the layout: 0 for an anchor, 1 for its forward tangent,
    // 2 for the next anchor's backward tangent. The values of ControlType must keep that order.
    ControlPositionSetter::Set(*m_points, index, static_cast<ControlType>(index % 3), pos);
}

void BezierTransform::SetControlRotation(int index, const glm::quat& rot) {
    if (m_rotations->empty() || index < 0) {
        engine::Log::Error("BezierTransform: SetControlRotation: no anchor for control " +
                           std::to_string(index));
        return;
    }
    (*m_rotations)[AnchorOf(index, m_rotations->size())] = WorldToLocalRotation(index, 0.0f, rot);
}

void BezierTransform::SetControlScale(int index, const glm::vec3& scale) {
    if (index < 0 || static_cast<std::size_t>(index / 3) >= m_scales->size()) {
        engine::Log::Error("BezierTransform: SetControlScale: no anchor for control " +
                           std::to_string(index));
        return;
    }
    (*m_scales)[static_cast<std::size_t>(index / 3)] = m_transform->InverseTransformVector(scale);
}

InterpolationData BezierTransform::GetInterpolation(const glm::vec3& p) const {
    const std::vector<glm::vec3>& c = *m_points;
    InterpolationData best;
    float bestDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i + 3 < c.size(); i += 3) {
        float distance = 0.0f;
        const float t = BezierCurve::CubeInverse(c[i], c[i + 1], c[i + 2], c[i + 3], p, distance);
        // The strict comparison keeps the earlier segment on a tie. On the default path z = 4
        // still goes to segment 3, whose sample at t = 0 hits the anchor exactly.
        if (bestDistance > distance) {
            bestDistance = distance;
            best = {static_cast<int>(i), t};
        }
    }
    return best;
}

float BezierTransform::GetTotalProgress(int index, float t) const {
    // Segments count equally, whatever their length: with 7 points there are 2, so index 3 at t =
    // 0.5 gives (1 + 0.5) / 2 = 0.75.
    const int segments = PointCount() / 3;
    // A path of one anchor has no length to make progress along.
    if (segments == 0) {
        return 0.0f;
    }
    return (static_cast<float>(index / 3) + t) * (1.0f / static_cast<float>(segments));
}

MovementData BezierTransform::GetMovementData(const glm::vec3& p) const {
    MovementData data;
    if (PointCount() < 4) {
        return data;
    }
    const InterpolationData place = GetInterpolation(p);
    data.Interpolation = place;
    data.Point.Position = GetWorldPosition(place.Index, place.Value);
    data.Point.Rotation = GetWorldRotation(place.Index, place.Value);
    data.Point.Scale = GetWorldScale(place.Index, place.Value);
    data.TotalProgress = GetTotalProgress(place.Index, place.Value);
    return data;
}

MovementData BezierTransform::Move(MovementData data, float distance, float step) const {
    // The test is negated so that NaN is refused as well; a step of 0 would never advance the
    // loop.
    if (!(step > 0.0f && step <= 1.0f)) {
        BezierErrors::StepOutOfRange(step);
        return data;
    }
    const int count = PointCount();
    int i = data.Interpolation.Index;
    float t = data.Interpolation.Value;
    if (!HasSegment(i, "Move")) {
        return data;
    }
    glm::vec3 previous = data.Point.Position;
    glm::vec3 p = previous;
    // Walks from sample to sample, taking the straight world distance between them off the rest.
    // It stops on the first sample that uses the distance up, without interpolating back: for
    // samples 0.5 apart, a distance of 1.2 moves 1.5.
    while (true) {
        // A parameter above 1 evaluates to the segment's end.
        p = GetWorldPosition(i, t);
        const float d = glm::distance(p, previous);
        // p is now the segment's end, which is also the next one's start, so the walk goes on
        // there at t = step rather than 0.
        if (t > 1.0f) {
            i += 3;
            t = step;
        }
        // Past the last segment the walk ends and the remaining distance is dropped: with 7
        // points, i = 6 becomes segment 3 at t = 1, where progress is 1.
        if (i >= count - 3) {
            i = count - 4;
            t = 1.0f;
            break;
        }
        distance -= d;
        if (distance <= 0.0f) {
            break;
        }
        previous = p;
        t += step;
    }
    data.Interpolation = {i, t};
    data.Point.Position = p;
    data.Point.Rotation = GetWorldRotation(i, t);
    data.Point.Scale = GetWorldScale(i, t);
    data.TotalProgress = GetTotalProgress(i, t);
    return data;
}

} // namespace techart
