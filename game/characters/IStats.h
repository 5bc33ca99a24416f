#pragma once

#include <string>

#include <glm/vec3.hpp>

namespace engine {
class Transform;
}

namespace game {

/// What a floating name label reads of the character it follows.
class IStats {
public:
    virtual ~IStats() = default;
    virtual std::string Nickname() const = 0;
    virtual bool IsMe() const = 0;
    virtual bool IsAlive() const = 0;
    virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool isActive) = 0;
    virtual engine::Transform& Transform() const = 0;
    /// Where the label hangs, in the world.
    virtual glm::vec3 GetGlobalPosition() const = 0;
    virtual glm::vec3 GetScreenPosition() const = 0;
    virtual glm::vec3 GetViewportPosition() const = 0;
    /// The two-letter code of the flag shown, drawn once.
    virtual std::string GetCountryCode() = 0;
};

} // namespace game
