/*
 * Moves the transforms of an access array to matrix-transformed target points in parallel. A
 * transform whose index has no target, or a job with no target list, leaves its position as it
 * was.
 */
#include "game/characters/body/RepositionTransformsJob.h"

#include "engine/core/TransformAccessArray.h"
#include "engine/jobs/ParallelFor.h"

namespace game {

void RepositionTransformsJob::Execute(std::size_t index, engine::TransformAccess& transform) const {
    if (TargetPositions != nullptr && index < TargetPositions->size()) {
        transform.SetPosition(
            glm::vec3(ParentLocalToWorldMatrix * glm::vec4((*TargetPositions)[index], 1.0f)));
    }
}

void RepositionTransformsJob::Run(engine::TransformAccessArray& transforms) const {
    engine::ParallelForTransforms(transforms, [this](std::size_t index, engine::TransformAccess& transform) {
        Execute(index, transform);
    });
}

} // namespace game
