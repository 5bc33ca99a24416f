#pragma once

#include <vector>

#include <glm/vec3.hpp>

namespace techart {

/// Triangulates a simple polygon in the xy plane, given clockwise with y up, by ear clipping in
/// passes: each pass walks the polygon once, clipping ears and dropping collinear or repeated points,
/// and the points it keeps make the next pass's polygon. It stops when a pass leaves fewer than three
/// points, or changes nothing (a counter-clockwise or self-overlapping outline), keeping what it clipped.
class Triangulator {
public:
    /// Three indices into vertices per triangle.
    static std::vector<int> Execute(const std::vector<glm::vec3>& vertices);
    static std::vector<int> ExecuteRecursively(const std::vector<glm::vec3>& vertices);
    /// The sign of the turn a -> b -> c: 1 clockwise (right), -1 counter-clockwise, 0 collinear or
    /// coincident (also for a non-finite coordinate). Only x and y count.
    static int Orientation(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c);
    static bool ClockWise(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
        return Orientation(a, b, c) == 1;
    }
    /// True when a vertex other than the three lies strictly inside their triangle (not on an edge).
    static bool ContainsVertex(const std::vector<glm::vec3>& vertices, int i0, int i1, int i2);
};

} // namespace techart
