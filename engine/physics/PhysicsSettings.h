#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {

/// Two named layers whose objects pass through each other.
struct LayerPair {
    std::string a;
    std::string b;
};

/// The running physics world's settings as a scene sets them: gravity, solver passes, the kill height and
/// the layer pairs that never touch. Applied when the component awakes; later changes go through the world.
class PhysicsSettings final : public Component {
public:
    glm::vec3 m_gravity{0.0f, -9.81f, 0.0f};
    /// Solver passes per step; debris-heavy scenes get by with fewer.
    int m_solverIterations = 10;
    /// Dynamic bodies below this height are taken out; very low by default.
    float m_killHeight = -1000.0f;
    std::vector<LayerPair> m_ignoreLayerCollisions;

    /// Puts the settings into the running physics world; an unknown layer name is logged and skipped.
    void Apply() const;

protected:
    void Awake() override { Apply(); }
};

} // namespace engine
