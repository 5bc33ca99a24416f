#pragma once

#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {
class TransformAccess;
class TransformAccessArray;
} // namespace engine

namespace game {

/// Puts each voxel of a body part on its baked vertex: transform i goes to the world position that
/// ParentLocalToWorldMatrix gives for TargetPositions[i]. Run over an access array on the worker threads.
struct RepositionTransformsJob {
    glm::mat4 ParentLocalToWorldMatrix{1.0f};
    const std::vector<glm::vec3>* TargetPositions = nullptr;

    void Execute(std::size_t index, engine::TransformAccess& transform) const;
    /// Schedules the job over the transforms and waits for it.
    void Run(engine::TransformAccessArray& transforms) const;
};

} // namespace game
