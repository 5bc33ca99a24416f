/*
 * Runs the preview cameras that show enemies and damaging objects as silhouettes. Followers start
 * switched off; SetupEnemies and SetupDamagingObjects switch them on and give them targets. While
 * bounds are being calculated, Update moves the followers and gathers one vertical range that they
 * share. Render textures made in SetSilhouetteCamera are kept here until Dispose detaches the
 * cameras and releases them.
 */
#include "game/cameras/SilhouetteCamerasManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/FieldRegistration.h"
#include "game/cameras/CameraSilhouetteFollower.h"
#include "game/cameras/DamagingObjectsSilhouetteBounds.h"

#include <algorithm>

namespace game {
namespace {

const auto kType =
    engine::TypeRegistration<SilhouetteCamerasManager>("SilhouetteCamerasManager").Base<engine::Behaviour>();
const auto kFields =
    engine::FieldRegistration<SilhouetteCamerasManager>("SilhouetteCamerasManager")
        .Field("m_enemySilhouetteCameras", &SilhouetteCamerasManager::m_enemySilhouetteCameras)
        .Field("m_cameraEnemySilhouetteFollowers",
               &SilhouetteCamerasManager::m_cameraEnemySilhouetteFollowers)
        .Field("m_damagingObjectsSilhouetteCamera",
               &SilhouetteCamerasManager::m_damagingObjectsSilhouetteCamera)
        .Field("m_cameraDamagingObjectsSilhouetteFollower",
               &SilhouetteCamerasManager::m_cameraDamagingObjectsSilhouetteFollower);

// The range starts inverted, with the minimum in x and the maximum in y, so the first real bounds
// replace both: for heights 0 to 2, min(1000, 0) gives 0 and max(-1000, 2) gives 2.
const glm::vec2 kResetRange{1000.0f, -1000.0f};

void SetFollowerActive(CameraSilhouetteFollower* follower, bool active) {
    if (follower != nullptr) {
        follower->GetGameObject().SetActive(active);
    }
}

} // namespace

void SilhouetteCamerasManager::Awake() {
    m_isBoundsCalculating = false;
    DisableSilhouetteFollowers();
}

std::vector<CameraSilhouetteFollower*> SilhouetteCamerasManager::AllCameraSilhouetteFollower() const {
    std::vector<CameraSilhouetteFollower*> all;
    // Empty handles are left out, so callers can use the pointers untested, but a position in the
    // result need not match the index in the member list.
    for (const auto& follower : m_cameraEnemySilhouetteFollowers) {
        if (follower.Get() != nullptr) {
            all.push_back(follower.Get());
        }
    }
    if (m_cameraDamagingObjectsSilhouetteFollower.Get() != nullptr) {
        all.push_back(m_cameraDamagingObjectsSilhouetteFollower.Get());
    }
    return all;
}

void SilhouetteCamerasManager::DisableSilhouetteFollowers() {
    for (CameraSilhouetteFollower* follower : AllCameraSilhouetteFollower()) {
        SetFollowerActive(follower, false);
    }
}

void SilhouetteCamerasManager::SetIsBoundsCalculating(bool calculating) {
    m_isBoundsCalculating = calculating;
    // The range is reset when calculation is switched on; switching it off keeps the last range.
    if (calculating) {
        m_cmmnBoundsY = kResetRange;
    }
}

void SilhouetteCamerasManager::SetupEnemies(const std::vector<SilhouetteEnemy>& enemies) {
    // Followers and enemies are paired by index, and the shorter list sets the limit: 3 followers
    // and 5 enemies leave the last 2 enemies without a camera.
    const std::size_t count = std::min(m_cameraEnemySilhouetteFollowers.size(), enemies.size());
    for (std::size_t i = 0; i < count; ++i) {
        CameraSilhouetteFollower* follower = m_cameraEnemySilhouetteFollowers[i].Get();
        if (follower == nullptr || !enemies[i].showOnPreview || enemies[i].transform == nullptr) {
            // A skipped enemy still uses up its index, so later pairs do not shift. Its follower
            // is not switched off here and keeps the state it had.
            continue;
        }
        SetFollowerActive(follower, true);
        follower->SetupTargets(std::vector<engine::Transform*>{enemies[i].transform});
    }
}

void SilhouetteCamerasManager::SetupDamagingObjects(
    const std::vector<DamagingObjectsSilhouetteBounds*>& bounds) {
    CameraSilhouetteFollower* follower = m_cameraDamagingObjectsSilhouetteFollower.Get();
    if (follower == nullptr) {
        return;
    }
    SetFollowerActive(follower, true);
    std::vector<engine::Bounds> boxes;
    bool overridden = false;
    for (const DamagingObjectsSilhouetteBounds* box : bounds) {
        if (box == nullptr) {
            continue;
        }
        boxes.push_back(box->WorldBounds());
        // The follower takes one set of settings, so the first box with an override decides and
        // later overrides are ignored, while their boxes are still framed.
        if (!overridden && box->IsOverrideFollowerSettings()) {
            follower->ChangeFollowerSettings(box->OverrideCameraSilhouetteFollowerSettings());
            overridden = true;
        }
    }
    follower->SetupTargets(boxes);
}

void SilhouetteCamerasManager::AddCameraTrajectoryLayer(int index) {
    if (index < 0 || index >= static_cast<int>(m_enemySilhouetteCameras.size())) {
        return;
    }
    const int layer = engine::Layers::NameToLayer("TrajectoryLine");
    // NameToLayer may give a negative number for an unknown name, which cannot be used as a shift.
    // The OR keeps the layers already drawn: mask 1 with layer 3 becomes 1 | 8 = 9.
    if (engine::Camera* camera = m_enemySilhouetteCameras[static_cast<std::size_t>(index)].Get();
        camera != nullptr && layer >= 0) {
        camera->SetCullingMask(camera->CullingMask() | (1u << static_cast<unsigned>(layer)));
    }
}

void SilhouetteCamerasManager::Update() {
    if (!m_isBoundsCalculating) {
        return;
    }
    const std::vector<CameraSilhouetteFollower*> followers = AllCameraSilhouetteFollower();
    // All followers are moved before the range is widened, so one follower's new bounds do not
    // affect the next in the same frame. The wider range reaches them in the next Update.
    for (CameraSilhouetteFollower* follower : followers) {
        follower->UpdateFollower(m_cmmnBoundsY);
    }
    for (const CameraSilhouetteFollower* follower : followers) {
        // Inactive followers and those without targets are left out, since their last bounds may
        // be stale and would stretch the shared range.
        if (!follower->GetGameObject().ActiveInHierarchy() || !follower->HasTargets()) {
            continue;
        }
        const engine::Bounds& last = follower->LastTargetBounds();
        // The range can only grow between resets, so the framing does not shrink back when a
        // target's bounds get smaller.
        m_cmmnBoundsY.x = std::min(m_cmmnBoundsY.x, last.Min().y);
        m_cmmnBoundsY.y = std::max(m_cmmnBoundsY.y, last.Max().y);
    }
}

void SilhouetteCamerasManager::SetSilhouetteCamera(engine::Camera* silhouetteCamera, int targetWidth,
                                                   int targetHeight) {
    if (silhouetteCamera == nullptr || targetWidth <= 0 || targetHeight <= 0) {
        return;
    }
    auto texture = std::make_shared<engine::RenderTexture>(targetWidth, targetHeight, 8);
    silhouetteCamera->SetTargetTexture(texture);
    // The manager keeps its own reference, which Dispose needs to release the texture. Each call
    // adds another one, even for the same camera.
    m_silhouetteRenderTextures.push_back(std::move(texture));
}

void SilhouetteCamerasManager::Dispose() {
    // Followers stop first, then the cameras let go of their textures, and only then are those
    // released, so no camera held here still targets a released texture.
    DisableSilhouetteFollowers();
    for (const auto& camera : m_enemySilhouetteCameras) {
        if (camera.Get() != nullptr) {
            camera->SetTargetTexture(nullptr);
        }
    }
    if (engine::Camera* camera = m_damagingObjectsSilhouetteCamera.Get()) {
        camera->SetTargetTexture(nullptr);
    }
    for (const auto& texture : m_silhouetteRenderTextures) {
        texture->Release();
    }
    // With the list emptied, a second Dispose finds no texture to release again.
    m_silhouetteRenderTextures.clear();
}

} // namespace game
