#pragma once

#include "engine/core/Behaviour.h"

namespace framework {

/// Turns its object about the world up axis at a steady speed.
class RotateTransform : public engine::Behaviour {
public:
    /// Degrees per second.
    float m_rotationSpeed = 0.0f;

protected:
    void Update() override;
};

} // namespace framework
