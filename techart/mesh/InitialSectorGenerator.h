#pragma once

#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "techart/mesh/ProfileData.h"
#include "techart/mesh/SimpleMesh.h"

namespace techart {

/// Turns a profile into the sector a path mesh sweeps: its vertices and normals, a triangulated cap
/// and a texture coordinate across it.
class InitialSectorGenerator {
public:
    static SimpleMesh GenerateSmooth(const ProfileData& data);
    /// u runs 0..1 from the smallest to the largest x (0 everywhere for an outline without width);
    /// v, z and w are 0.
    static std::vector<glm::vec4> GenerateUV(const std::vector<glm::vec3>& vertices);
};

} // namespace techart
