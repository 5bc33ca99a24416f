#pragma once

#include <glm/vec3.hpp>

namespace engine {
class Transform;
}

namespace techart {

class EyesHandler;

/// A part of a character set up with the character's root.
class IComponent {
public:
    virtual ~IComponent() = default;
    virtual void Init(engine::Transform& root) = 0;
};

/// Bends and limits an eye's look direction.
class IEyePostProcessor {
public:
    virtual ~IEyePostProcessor() = default;
    virtual glm::vec3 PostProcess(const glm::vec3& eyeDir) const = 0;
};

/// Drives an eyes handler's focus and weight.
class IEyesMovement {
public:
    virtual ~IEyesMovement() = default;
    virtual void Init(EyesHandler& handler) = 0;
    virtual void SetTarget(const glm::vec3& target) = 0;
    virtual void StartMovement() = 0;
    virtual void StopMovement() = 0;
};

} // namespace techart
