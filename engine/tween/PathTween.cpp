/*
 * Moves a value along straight or curved segments at an even speed. Prepare joins the start value
 * and the waypoints into one list and measures it into a table of distances, so it has to run
 * before Evaluate. Evaluate turns progress into a distance, finds it in the table and asks PointOn
 * for the position. Apply writes the position first and then, if a rotation setter is present, a
 * facing taken from two nearby positions.
 */
#include "engine/tween/PathTween.h"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/math/Rotation.h"

namespace engine {

namespace {

// A curve's length is summed from this many chords per segment. More chords even out the speed
// further but lengthen the table; a straight segment needs just one.
constexpr int CurveSamplesPerSegment = 16;

} // namespace

PathTween::PathTween(Getter getter, Setter setter, std::vector<glm::vec3> points, float duration,
                     PathType type)
    : ShapeTween(std::move(getter), std::move(setter), duration), m_waypoints(std::move(points)),
      m_type(type) {
    SetEase(Ease::OutQuad);
}

void PathTween::Prepare() {
    m_points.assign(1, Start());
    m_points.insert(m_points.end(), m_waypoints.begin(), m_waypoints.end());
    // The entry at distance 0 gives the first measured sample a predecessor, which Evaluate relies
    // on when it reads the entry before its match.
    m_samples.assign(1, Sample{0.0f, 0, 0.0f});
    const int steps = m_type == PathType::Linear ? 1 : CurveSamplesPerSegment;
    glm::vec3 last = Start();
    float distance = 0.0f;
    for (std::size_t segment = 0; segment + 1 < m_points.size(); ++segment) {
        for (int step = 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            const glm::vec3 point = PointOn(segment, t);
            distance += glm::distance(last, point);
            m_samples.push_back(Sample{distance, segment, t});
            last = point;
        }
    }
}

glm::vec3 PathTween::Evaluate(float progress) const {
    // Without waypoints the table holds its first entry alone, and the value stays at the start.
    if (m_samples.size() < 2) {
        return m_points.front();
    }
    const float wanted = std::clamp(progress, 0.0f, 1.0f) * m_samples.back().distance;
    auto after =
        std::lower_bound(m_samples.begin() + 1, m_samples.end(), wanted,
                         [](const Sample& sample, float distance) { return sample.distance < distance; });
    if (after == m_samples.end()) {
        after = m_samples.end() - 1;
    }
    const Sample& to = *after;
    const Sample& from = *(after - 1);
    const float span = to.distance - from.distance;
    // Repeated points give a span of 0; taking the later sample avoids dividing by it.
    const float within = span > 0.0f ? (wanted - from.distance) / span : 1.0f;
    // When the pair straddles a border, the earlier sample has t = 1 in the previous segment,
    // which is the same point as t = 0 in this one.
    const float fromT = from.segment == to.segment ? from.t : 0.0f;
    return PointOn(to.segment, fromT + (to.t - fromT) * within);
}

void PathTween::OrientToPath(RotationSetter setter, PathOrientation orientation, float lookAhead,
                             const glm::vec3& up) {
    m_rotationSetter = std::move(setter);
    m_orientation = orientation;
    m_lookAhead = std::clamp(lookAhead, 1e-4f, 1.0f);
    m_up = up;
}

void PathTween::ReleaseClosures() {
    ShapeTween::ReleaseClosures();
    m_rotationSetter = nullptr;
}

void PathTween::Apply(int loop, float progress, bool reversed) {
    ShapeTween::Apply(loop, progress, reversed);
    if (!m_rotationSetter) {
        return;
    }
    const float at = std::clamp(progress, 0.0f, 1.0f);
    // With a look-ahead of 0.01, progress 0.995 compares the points at 0.985 and 0.995, since
    // nothing lies past 1.
    const bool nearEnd = at + m_lookAhead > 1.0f;
    glm::vec3 direction =
        nearEnd ? Evaluate(at) - Evaluate(at - m_lookAhead) : Evaluate(at + m_lookAhead) - Evaluate(at);
    if (reversed) {
        direction = -direction;
    }
    if (m_orientation == PathOrientation::Upright) {
        // Removes the part of the direction along m_up, which takes m_up to have length 1.
        direction -= m_up * glm::dot(direction, m_up);
    }
    if (glm::dot(direction, direction) > 1e-12f) {
        m_rotationSetter(LookRotation(direction, m_up));
    }
}

glm::vec3 PathTween::PointOn(std::size_t segment, float t) const {
    const glm::vec3& p1 = m_points[segment];
    const glm::vec3& p2 = m_points[segment + 1];
    if (m_type == PathType::Linear) {
        return glm::mix(p1, p2, t);
    }
    // The ends get mirrored neighbours so the curve passes through every point.
    const glm::vec3 p0 = segment > 0 ? m_points[segment - 1] : p1 * 2.0f - p2;
    const glm::vec3 p3 = segment + 2 < m_points.size() ? m_points[segment + 2] : p2 * 2.0f - p1;
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

} // namespace engine
