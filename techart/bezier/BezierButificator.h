#pragma once

#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace techart {

/// Smooths a path around an anchor: tangent lengths and directions, and the anchor's rotation and
/// scale as the average of its neighbours'. Works on the path component's own lists. Each step needs
/// anchors on both sides of the one it works on and refuses, with an error, when there are none.
class BezierButificator {
public:
    BezierButificator(std::vector<glm::vec3>& points, std::vector<glm::quat>& rotations,
                      std::vector<glm::vec3>& scales);

    /// Smooths around an anchor; at either end of the path the anchor next to it is rebuilt.
    void Butify(int index);
    /// Tangent lengths from the neighbouring tangent points, directions kept.
    void RebuildControls(int m);
    /// The anchor's tangents made parallel to the chord of its neighbours, the neighbours' near
    /// tangents mirrored to stay in line.
    void ButifySegments(int m);
    /// Only the neighbours' far tangents, as after an insertion.
    void ButifyEdges(int m);
    /// The tangent point keeps its length and turns opposite its anchor's other tangent (direction
    /// +1 or -1 says on which side of it the anchor lies).
    void MirrorTangent(int index, int direction);
    /// The anchor's rotation and scale become the average of its neighbours'.
    void ButifyRotationAndScale(int c);

private:
    /// True when m has an anchor three points before and after it.
    bool HasNeighbours(int m, std::string_view caller) const;

    std::vector<glm::vec3>& m_points;
    std::vector<glm::quat>& m_rotations;
    std::vector<glm::vec3>& m_scales;
};

} // namespace techart
