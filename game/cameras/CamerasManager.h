#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Camera;
}

namespace game {

class SilhouetteCamerasManager;

/// The game scene's cameras: the game camera the camera states drive, and the silhouette cameras.
class CamerasManager : public engine::Behaviour {
public:
    engine::Camera* GameCamera() const { return m_gameCamera.Get(); }
    game::SilhouetteCamerasManager* SilhouetteCamerasManager() const {
        return m_silhouetteCamerasManager.Get();
    }

    engine::Handle<engine::Camera> m_gameCamera;
    engine::Handle<game::SilhouetteCamerasManager> m_silhouetteCamerasManager;
};

} // namespace game
