/*
 * Holds plain pointers to the registered cameras and brains, chooses the camera to show and
 * updates the brains. The choice is worked out from the list on each call, so a changed priority
 * or parent needs no notice here. Liveness is asked from the other end, through the active camera
 * of each brain. Nothing here owns what it points to, so an entry has to be removed before its
 * object dies.
 */
#include "engine/cameras/VirtualCameraSystem.h"

#include <algorithm>

#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/StateDrivenCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"

namespace engine {
namespace {

// Only the direct parent is looked at: a camera two levels below a StateDrivenCamera still
// competes by itself.
bool IsChildCamera(const VirtualCameraBase& camera) {
    const Transform* parent = camera.GetTransform().Parent();
    return parent != nullptr && parent->GetGameObject().GetComponent<StateDrivenCamera>() != nullptr;
}

} // namespace

VirtualCameraBase* VirtualCameraSystem::HighestPriority() const {
    VirtualCameraBase* best = nullptr;
    for (VirtualCameraBase* camera : m_cameras) {
        if (IsChildCamera(*camera)) {
            continue;
        }
        // With two cameras at priority 10 and serials 3 and 5, serial 5 wins whichever comes first
        // in the list.
        if (best == nullptr || camera->Priority() > best->Priority() ||
            (camera->Priority() == best->Priority() &&
             camera->ActivationSerial() > best->ActivationSerial())) {
            best = camera;
        }
    }
    return best;
}

bool VirtualCameraSystem::IsLive(const VirtualCameraBase& camera) const {
    return std::any_of(m_brains.begin(), m_brains.end(), [&](const CameraBrain* brain) {
        const VirtualCameraBase* live = brain->ActiveVirtualCamera();
        return live != nullptr && live->ShowsCamera(camera);
    });
}

void VirtualCameraSystem::EndOfFrame(const Time& time) {
    // The loop walks a copy because an update may add or remove brains. The search compares
    // pointers only, so a brain removed earlier in the loop is skipped without being touched.
    const std::vector<CameraBrain*> brains = m_brains;
    for (CameraBrain* brain : brains) {
        if (std::find(m_brains.begin(), m_brains.end(), brain) != m_brains.end()) {
            Guarded("CameraBrain.UpdateBrain", brain->Name(), [&] { brain->UpdateBrain(time); });
        }
    }
}

void VirtualCameraSystem::AddCamera(VirtualCameraBase& camera) {
    if (std::find(m_cameras.begin(), m_cameras.end(), &camera) == m_cameras.end()) {
        m_cameras.push_back(&camera);
    }
}

void VirtualCameraSystem::RemoveCamera(const VirtualCameraBase& camera) {
    std::erase(m_cameras, &camera);
}

void VirtualCameraSystem::AddBrain(CameraBrain& brain) {
    if (std::find(m_brains.begin(), m_brains.end(), &brain) == m_brains.end()) {
        m_brains.push_back(&brain);
    }
}

void VirtualCameraSystem::RemoveBrain(const CameraBrain& brain) {
    std::erase(m_brains, &brain);
}

} // namespace engine
