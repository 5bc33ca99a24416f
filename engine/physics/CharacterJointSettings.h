#pragma once

#include "engine/physics/PhysicsHandle.h"

#include <glm/vec3.hpp>

namespace engine {

/// A ball-and-socket joint with a swing cone and a twist range, as rag-doll limbs use.
/// Anchor and axes are in the body's own space; the joint holds the pose the bodies have when it is made.
struct CharacterJointSettings {
    BodyId body;
    /// The body the joint hangs from; null pins it to the world.
    BodyId connectedBody;
    glm::vec3 anchor{0.0f};
    /// The twist axis.
    glm::vec3 axis{1.0f, 0.0f, 0.0f};
    glm::vec3 swingAxis{0.0f, 1.0f, 0.0f};
    /// Degrees. The twist range is made symmetric: its half-width is the larger magnitude of the two.
    float lowTwistLimit = -20.0f;
    float highTwistLimit = 70.0f;
    /// Degrees about the swing axis and about the axis normal to both.
    float swing1Limit = 40.0f;
    float swing2Limit = 40.0f;
};

} // namespace engine
