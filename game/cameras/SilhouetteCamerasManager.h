#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

#include <glm/vec2.hpp>

#include <memory>
#include <vector>

namespace engine {
class Camera;
class RenderTexture;
class Transform;
} // namespace engine

namespace game {

class CameraSilhouetteFollower;
class DamagingObjectsSilhouetteBounds;

/// One enemy as its preview sees it: its transform, and whether it is previewed at all.
struct SilhouetteEnemy {
    engine::Transform* transform = nullptr;
    bool showOnPreview = true;
};

/// The game scene's preview cameras: one per enemy slot and one for the damaging objects. While a widget
/// has just shown, every follower frames its targets over a common vertical range, then the cameras stand
/// still; each camera renders into a texture sized to its widget.
class SilhouetteCamerasManager : public engine::Behaviour {
public:
    void SetupEnemies(const std::vector<SilhouetteEnemy>& enemies);
    void SetupDamagingObjects(const std::vector<DamagingObjectsSilhouetteBounds*>& bounds);
    /// The enemy preview at the index also draws trajectory lines.
    void AddCameraTrajectoryLayer(int index);
    void DisableSilhouetteFollowers();
    void Dispose();
    /// Renders the camera into a new texture of the size in pixels; nothing for a size that is not positive.
    void SetSilhouetteCamera(engine::Camera* silhouetteCamera, int targetWidth, int targetHeight);

    const std::vector<engine::Handle<engine::Camera>>& EnemySilhouetteCameras() const {
        return m_enemySilhouetteCameras;
    }
    engine::Camera* DamagingObjectsSilhouetteCamera() const {
        return m_damagingObjectsSilhouetteCamera.Get();
    }
    bool IsBoundsCalculating() const { return m_isBoundsCalculating; }
    /// Setting it true resets the common vertical range.
    void SetIsBoundsCalculating(bool calculating);
    const glm::vec2& CommonBoundsY() const { return m_cmmnBoundsY; }
    std::vector<CameraSilhouetteFollower*> AllCameraSilhouetteFollower() const;
    std::size_t RenderTextureCount() const { return m_silhouetteRenderTextures.size(); }

    std::vector<engine::Handle<engine::Camera>> m_enemySilhouetteCameras;
    std::vector<engine::Handle<CameraSilhouetteFollower>> m_cameraEnemySilhouetteFollowers;
    engine::Handle<engine::Camera> m_damagingObjectsSilhouetteCamera;
    engine::Handle<CameraSilhouetteFollower> m_cameraDamagingObjectsSilhouetteFollower;

protected:
    void Awake() override;
    void Update() override;

private:
    glm::vec2 m_cmmnBoundsY{1000.0f, -1000.0f};
    std::vector<std::shared_ptr<engine::RenderTexture>> m_silhouetteRenderTextures;
    bool m_isBoundsCalculating = false;
};

} // namespace game
