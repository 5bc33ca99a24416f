#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <glm/vec3.hpp>

namespace engine {
class GameObject;
class ObjectTemplate;
class Transform;
} // namespace engine

namespace ui {

/// What the UI slots for 3D models share: one model held as a child, cleared before the next, turned
/// to the slot's euler angles.
class ModelHolder : public engine::Behaviour {
public:
    /// Removes every child of the holder.
    void ClearModel();
    engine::Transform* TargetTransform() const { return m_TargetTransform.Get(); }

    glm::vec3 m_EulerAngles{0.0f};

protected:
    void Awake() override;
    /// Clears the holder and makes a new copy of the template its child (null when it cannot be made).
    engine::GameObject* AdoptCopy(const engine::ObjectTemplate& modelTemplate);
    /// Clears the holder and makes the model its child, keeping its world placement or not.
    void Adopt(engine::GameObject& model, bool worldPositionStays);
    /// Makes the model (or nothing) the target and turns it to the slot's angles.
    void SetTarget(engine::GameObject* model);

    engine::Handle<engine::Transform> m_TargetTransform;
    engine::Handle<engine::Transform> m_CachedTransform;
    glm::vec3 m_LastEulerAngles{0.0f};
};

} // namespace ui
