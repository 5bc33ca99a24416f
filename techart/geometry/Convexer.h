#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {
class Mesh;
class MeshFilter;
} // namespace engine

namespace techart {

/// The convex shell of a small point cloud by brute force: every triangle with no point in front of
/// it is a face. Quartic in the point count; meant for tens of points in tools. Coplanar sets of four
/// or more points give every triangle among them; collinear or coincident triples give none.
class Convexer {
public:
    /// The shell of the world-space vertices of every filter's mesh.
    static std::shared_ptr<engine::Mesh> Execute(const std::vector<const engine::MeshFilter*>& filters);
    /// A flat-shaded mesh of the shell's faces, each outward, three vertices of its own per face.
    static std::shared_ptr<engine::Mesh> Execute(std::vector<glm::vec3> vertices);
    /// Removes exact duplicates (no tolerance), keeping the first of each in order.
    static std::vector<glm::vec3>& MergeCloseVertices(std::vector<glm::vec3>& vertices);
    /// Every outward face (a, b, c) with b and c not yet complete, in search order.
    static void LookForTrianglesOnShell(const std::vector<glm::vec3>& vertices, int a,
                                        const std::vector<bool>& complete, std::vector<glm::ivec3>& shell);
    /// True when no point lies more than 0.001 in front of the triangle (along its unnormalised
    /// normal) and the triangle has an area.
    static bool TriangleOnShell(const std::vector<glm::vec3>& vertices, int a, int b, int c);
};

} // namespace techart
