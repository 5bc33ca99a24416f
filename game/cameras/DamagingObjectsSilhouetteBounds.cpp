/*
 * Turns a damaging object's box collider into the world-space bounds that the silhouette follower
 * frames, and registers the collider handle and the optional follower settings as scene fields.
 */
#include "game/cameras/DamagingObjectsSilhouetteBounds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/FieldRegistration.h"

#include <glm/common.hpp>

namespace game {
namespace {

const auto kType =
    engine::TypeRegistration<DamagingObjectsSilhouetteBounds>("DamagingObjectsSilhouetteBounds")
        .Base<engine::Behaviour>();
const auto kFields =
    engine::FieldRegistration<DamagingObjectsSilhouetteBounds>("DamagingObjectsSilhouetteBounds")
        .Field("m_boxCollider", &DamagingObjectsSilhouetteBounds::m_boxCollider)
        .Field("m_isOverrideFollowerSettings", &DamagingObjectsSilhouetteBounds::m_isOverrideFollowerSettings)
        .Field("m_overrideCameraSilhouetteFollowerSettings",
               &DamagingObjectsSilhouetteBounds::m_overrideCameraSilhouetteFollowerSettings);

} // namespace

engine::Bounds DamagingObjectsSilhouetteBounds::WorldBounds() const {
    const engine::BoxCollider* box = m_boxCollider.Get();
    // With no collider set, the result is a box of zero size at this object's own position, so the
    // caller still gets a point to frame.
    if (box == nullptr) {
        return engine::Bounds(GetTransform().Position(), glm::vec3(0.0f));
    }
    // Boxes have no centre offset here: the collider's box is centred on its object.
    const engine::Transform& transform = box->GetTransform();
    // Turning the size as a direction can make components negative, and abs restores them: a size
    // of (2, 1, 1) turned 180 degrees about Y gives (-2, 1, -1), stored as (2, 1, 1).
    return engine::Bounds(transform.Position(), glm::abs(transform.TransformVector(box->Size())));
}

} // namespace game
