/*
 * Ties a virtual camera's registration to its enabled state: enabling finds or creates the system
 * on the current engine, takes a serial and registers, and disabling unregisters. Serials come
 * from one counter in the system, which makes the activations of different cameras comparable.
 * Going live marks the next pose as a snap before listeners hear of it.
 */
#include "engine/cameras/VirtualCameraBase.h"

#include "engine/cameras/VirtualCameraSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

const auto virtualCameraBaseType = TypeRegistration<VirtualCameraBase>("VirtualCameraBase")
                                       .FullName("Engine.VirtualCameraBase")
                                       .Base<Behaviour>();

} // namespace

void VirtualCameraBase::SetPriority(int priority) {
    m_priority = priority;
    if (m_system != nullptr) {
        m_activationSerial = m_system->NextSerial();
    }
}

bool VirtualCameraBase::IsLive() const {
    return m_system != nullptr && m_system->IsLive(*this);
}

void VirtualCameraBase::OnWentLive(VirtualCameraBase* previous) {
    m_snap = true;
    WentLive.Invoke(previous);
    for (const CameraLiveMessage& message : m_liveMessages) {
        if (GameObject* target = message.target.Get()) {
            SendMessage(*target, message.method, {}, true);
        }
    }
}

void VirtualCameraBase::OnEnable() {
    if (Engine* engine = Engine::Current()) {
        m_system = &engine->System<VirtualCameraSystem>();
        m_activationSerial = m_system->NextSerial();
        m_snap = true;
        m_system->AddCamera(*this);
    }
}

void VirtualCameraBase::OnDisable() {
    if (m_system != nullptr) {
        m_system->RemoveCamera(*this);
        // Clearing the pointer makes IsLive false and keeps SetPriority from drawing a serial
        // until OnEnable takes a new one.
        m_system = nullptr;
    }
}

} // namespace engine
