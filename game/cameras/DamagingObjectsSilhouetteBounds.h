#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Bounds.h"
#include "game/cameras/CameraSilhouetteFollower.h"

namespace engine {
class BoxCollider;
}

namespace game {

/// Marks a level's damaging object for the silhouette preview: the box that encloses it, and optional
/// framing settings of its own.
class DamagingObjectsSilhouetteBounds : public engine::Behaviour {
public:
    /// The collider's box in world space: its centre moved as a point, its size turned and scaled as a
    /// direction.
    engine::Bounds WorldBounds() const;
    bool IsOverrideFollowerSettings() const { return m_isOverrideFollowerSettings; }
    const CameraSilhouetteFollowerSettings& OverrideCameraSilhouetteFollowerSettings() const {
        return m_overrideCameraSilhouetteFollowerSettings;
    }

    engine::Handle<engine::BoxCollider> m_boxCollider;
    bool m_isOverrideFollowerSettings = false;
    CameraSilhouetteFollowerSettings m_overrideCameraSilhouetteFollowerSettings;
};

} // namespace game
