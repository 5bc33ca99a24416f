#pragma once

#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Handle.h"

namespace engine {
class Animator;
}

namespace game {

class DummyController;
class IPlayerInfo;

/// What the pose handles and their input read of a body's IK controller.
class IIKController {
public:
    virtual ~IIKController() = default;
    /// The person that owns the body, or null before Init.
    virtual IPlayerInfo* PlayerInfo() const = 0;
    /// The body's pose handles, in template order.
    virtual const std::vector<engine::Handle<DummyController>>& DummyControllers() const = 0;
    virtual engine::Animator* Animator() const = 0;
    /// True while the IK weight is (approximately) 1.
    virtual bool IsIK() const = 0;
    /// Where the handle's bone is now.
    virtual glm::vec3 GetBonePosition(DummyController& dummyController) = 0;
    /// How the handle's bone (or the body, for a centre handle) is turned now.
    virtual glm::quat GetBoneRotation(DummyController& dummyController) = 0;
};

} // namespace game
