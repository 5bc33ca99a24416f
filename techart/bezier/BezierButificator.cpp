/*
 * Rewrites the tangent points around one anchor of a path, and that anchor's rotation and scale,
 * directly in the lists given to the constructor. Butify picks the anchor and the method.
 * RebuildControls, ButifySegments and ButifyEdges check the anchor with HasNeighbours, compute
 * from a copy of the points around it and finish with ButifyRotationAndScale. The lists are held
 * by reference, so they must outlive the object.
 */
#include "techart/bezier/BezierButificator.h"

#include <string>

#include <glm/geometric.hpp>

#include "engine/log/Log.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "techart/bezier/TangentMirror.h"

namespace techart {
namespace {

/// base plus half of x's offset from base along the unit direction.
glm::vec3 Half(const glm::vec3& x, const glm::vec3& base, const glm::vec3& direction) {
    // Projects x onto the direction and keeps half: an offset of 4 along it puts the result 2 from
    // base, and the part across it is dropped.
    return base + direction * (glm::dot(x - base, direction) * 0.5f);
}

/// The seven points around an anchor m, read before any is written.
struct Around {
    glm::vec3 a, af, mb, m, mf, nb, n;

    // Reads at - 3 to at + 3 unchecked, so HasNeighbours must have accepted the anchor first.
    Around(const std::vector<glm::vec3>& p, std::size_t at)
        : a(p[at - 3]), af(p[at - 2]), mb(p[at - 1]), m(p[at]), mf(p[at + 1]), nb(p[at + 2]), n(p[at + 3]) {}
};

/// The neighbours' far tangents: lengths from the anchor's own tangent points, directions kept.
void HalveFarTangents(std::vector<glm::vec3>& points, std::size_t at, const Around& p) {
    points[at - 2] = Half(p.mb, p.a, engine::NormalizeSafe(p.af - p.a));
    points[at + 2] = Half(p.mf, p.n, engine::NormalizeSafe(p.nb - p.n));
}

} // namespace

BezierButificator::BezierButificator(std::vector<glm::vec3>& points, std::vector<glm::quat>& rotations,
                                     std::vector<glm::vec3>& scales)
    : m_points(points), m_rotations(rotations), m_scales(scales) {}

bool BezierButificator::HasNeighbours(int m, std::string_view caller) const {
    if (m >= 3 && m % 3 == 0 && static_cast<std::size_t>(m) + 3 < m_points.size()) {
        return true;
    }
    engine::Log::Error("BezierButificator: " + std::string(caller) + ": " + std::to_string(m) +
                       " is not an anchor between two others on a path of " +
                       std::to_string(m_points.size()) + " points");
    return false;
}

void BezierButificator::Butify(int index) {
    const int count = static_cast<int>(m_points.size());
    // An end anchor lacks a neighbour on one side, so the work moves one anchor inwards: with 7
    // points, index 0 and index 6 both rebuild anchor 3.
    if (index == 0) {
        RebuildControls(3);
    } else if (index == count - 1) {
        RebuildControls(count - 4);
    } else {
        ButifySegments(index);
    }
}

void BezierButificator::RebuildControls(int m) {
    if (!HasNeighbours(m, "RebuildControls")) {
        return;
    }
    const auto at = static_cast<std::size_t>(m);
    const Around p(m_points, at);
    HalveFarTangents(m_points, at, p);
    // The old far tangents come from the copy, because HalveFarTangents has already overwritten
    // them in the list.
    m_points[at + 1] = Half(p.nb, p.m, engine::NormalizeSafe(p.mf - p.m));
    m_points[at - 1] = Half(p.af, p.m, engine::NormalizeSafe(p.mb - p.m));
    ButifyRotationAndScale(m / 3);
}

void BezierButificator::ButifySegments(int m) {
    if (!HasNeighbours(m, "ButifySegments")) {
        return;
    }
    const auto at = static_cast<std::size_t>(m);
    const Around p(m_points, at);
    // k is half the offset of m from the midpoint of a and n: for a = (0,0,0), n = (8,0,0) and m =
    // (4,4,0) it is (0,2,0).
    const glm::vec3 k = ((p.m - p.a) + (p.m - p.n)) * 0.25f;
    m_points[at - 2] = p.a + k;
    m_points[at + 2] = p.n + k;
    m_points[at + 1] = p.m + (p.n - p.a) * 0.25f;
    m_points[at - 1] = p.m + (p.a - p.n) * 0.25f;
    // When the neighbour has an outer tangent, the point just written keeps its length but turns
    // in line with that one; at the path's end there is none, so the direction of k stays.
    if (m - 4 >= 0) {
        MirrorTangent(m - 2, -1);
    }
    if (at + 4 < m_points.size()) {
        MirrorTangent(m + 2, 1);
    }
    ButifyRotationAndScale(m / 3);
}

void BezierButificator::ButifyEdges(int m) {
    if (!HasNeighbours(m, "ButifyEdges")) {
        return;
    }
    // The tangents next to the anchor stay as they are, so those BezierData::AddControlPoint has
    // just inserted survive.
    HalveFarTangents(m_points, static_cast<std::size_t>(m), Around(m_points, static_cast<std::size_t>(m)));
    ButifyRotationAndScale(m / 3);
}

void BezierButificator::MirrorTangent(int index, int direction) {
    const int anchor = index + direction;
    const int other = index + 2 * direction;
    const int count = static_cast<int>(m_points.size());
    if (index < 0 || index >= count || other < 0 || other >= count) {
        engine::Log::Error("BezierButificator: MirrorTangent: " + std::to_string(index) +
                           " has no anchor and partner on that side");
        return;
    }
    auto& points = m_points;
    points[static_cast<std::size_t>(index)] = TangentMirror::Opposite(
        points[static_cast<std::size_t>(index)], points[static_cast<std::size_t>(anchor)],
        points[static_cast<std::size_t>(other)]);
}

void BezierButificator::ButifyRotationAndScale(int c) {
    // c counts anchors, not points. The rotation and scale lists are checked here because
    // HasNeighbours looks only at the points.
    if (c < 1 || static_cast<std::size_t>(c) + 1 >= m_rotations.size() ||
        static_cast<std::size_t>(c) + 1 >= m_scales.size()) {
        engine::Log::Error("BezierButificator: ButifyRotationAndScale: anchor " + std::to_string(c) +
                           " has no neighbours to average");
        return;
    }
    const auto at = static_cast<std::size_t>(c);
    m_rotations[at] = engine::Lerp(m_rotations[at - 1], m_rotations[at + 1], 0.5f);
    m_scales[at] = (m_scales[at - 1] + m_scales[at + 1]) * 0.5f;
}

} // namespace techart
