/*
 * Builds a flat-shaded convex shell by testing triples of points. The filter overload gathers
 * world-space vertices and passes them to the vertex overload, which drops exact duplicates,
 * searches for faces from each point in turn and makes a mesh of the index triples found. The
 * complete flags tie the turns together: a point that has given faces is skipped by later
 * searches, so the same face is not found again from another corner.
 */
#include "techart/geometry/Convexer.h"

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "techart/mesh/SimpleMesh.h"

namespace techart {
namespace {

// The length is the sine of the angle at a, not 1, and does not depend on how long the edges are.
glm::vec3 FaceNormal(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    return glm::cross(engine::NormalizeSafe(b - a), engine::NormalizeSafe(c - a));
}

} // namespace

std::shared_ptr<engine::Mesh> Convexer::Execute(const std::vector<const engine::MeshFilter*>& filters) {
    std::vector<glm::vec3> vertices;
    for (const engine::MeshFilter* filter : filters) {
        if (filter == nullptr || !filter->SharedMesh()) {
            continue;
        }
        const engine::Transform& transform = filter->GetTransform();
        for (const glm::vec3& v : filter->SharedMesh()->Vertices()) {
            vertices.push_back(transform.TransformPoint(v));
        }
    }
    return Execute(std::move(vertices));
}

std::shared_ptr<engine::Mesh> Convexer::Execute(std::vector<glm::vec3> vertices) {
    MergeCloseVertices(vertices);
    std::vector<bool> complete(vertices.size(), false);
    std::vector<glm::ivec3> shell;
    for (std::size_t a = 0; a < vertices.size(); ++a) {
        const std::size_t before = shell.size();
        LookForTrianglesOnShell(vertices, static_cast<int>(a), complete, shell);
        if (shell.size() > before) {
            // Faces that join a to an earlier completed point were found in that point's turn, so
            // nothing is lost by skipping a from here on.
            complete[a] = true;
        }
    }
    SimpleMesh mesh;
    for (const glm::ivec3& face : shell) {
        const glm::vec3& a = vertices[static_cast<std::size_t>(face.x)];
        const glm::vec3& b = vertices[static_cast<std::size_t>(face.y)];
        const glm::vec3& c = vertices[static_cast<std::size_t>(face.z)];
        const glm::vec3 normal = engine::NormalizeSafe(FaceNormal(a, b, c));
        // The indices are local to this face.
        mesh.AddTris({0, 1, 2});
        mesh.AddVertices({a, b, c});
        mesh.AddNormals({normal, normal, normal});
    }
    return mesh.ToMesh();
}

std::vector<glm::vec3>& Convexer::MergeCloseVertices(std::vector<glm::vec3>& vertices) {
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // Runs backwards so that an erase shifts only points already compared with i.
        for (std::size_t j = vertices.size(); j-- > i + 1;) {
            if (vertices[j] == vertices[i]) {
                vertices.erase(vertices.begin() + static_cast<std::ptrdiff_t>(j));
            }
        }
    }
    return vertices;
}

void Convexer::LookForTrianglesOnShell(const std::vector<glm::vec3>& vertices, int a,
                                       const std::vector<bool>& complete, std::vector<glm::ivec3>& shell) {
    const int count = static_cast<int>(vertices.size());
    for (int b = 0; b < count; ++b) {
        if (b == a || complete[static_cast<std::size_t>(b)]) {
            continue;
        }
        for (int c = 0; c < count; ++c) {
            if (c == a || c == b || complete[static_cast<std::size_t>(c)]) {
                continue;
            }
            // Both orders of b and c are tried, as the normal points outward for only one of them;
            // when all the points lie in one plane, both pass.
            if (TriangleOnShell(vertices, a, b, c)) {
                shell.emplace_back(a, b, c);
            }
        }
    }
}

bool Convexer::TriangleOnShell(const std::vector<glm::vec3>& vertices, int a, int b, int c) {
    const glm::vec3& origin = vertices[static_cast<std::size_t>(a)];
    const glm::vec3 normal =
        FaceNormal(origin, vertices[static_cast<std::size_t>(b)], vertices[static_cast<std::size_t>(c)]);
    // A triple without area has no side to be on and would give a face without a normal.
    if (glm::length(normal) < 1e-6f) {
        return false;
    }
    for (const glm::vec3& p : vertices) {
        // The margin lets points of the face's own plane through despite rounding. With a 30
        // degree angle at a the normal is 0.5 long, so 0.001 here means a distance of 0.002.
        if (glm::dot(normal, p - origin) > 0.001f) {
            return false;
        }
    }
    return true;
}

} // namespace techart
