/*
 * Turns the events of one finger at a time into dragging a pose handle. Init gives the handles
 * their manager, and AddFingerEventListeners hooks three callbacks to the touch input, which has
 * to be set by then. A finger down claims m_fingerIndex and selects the handle its ray hits,
 * updates move that handle using m_distance, and the lift deselects it and frees the index.
 * DropSelected is the shared way to let go, also when the handle is switched off or the manager
 * destroyed.
 */
#include "game/characters/handles/DummyManager.h"

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/FingerRays.h"
#include "engine/scene/FieldRegistration.h"
#include "game/cameras/CamerasManager.h"
#include "game/characters/handles/DummyController.h"
#include "game/characters/ik/IIKController.h"

namespace game {

namespace {
const auto kType = engine::TypeRegistration<DummyManager>("DummyManager")
                       .Base<engine::Behaviour>()
                       .Interface<engine::IInjectable>();
const auto kFields = engine::FieldRegistration<DummyManager>("DummyManager")
                         .Field("m_camerasManager", &DummyManager::m_camerasManager)
                         .Field("m_hitMask", &DummyManager::m_hitMask)
                         .Field("m_distance", &DummyManager::m_distance);

/// How far the finger's ray looks for a handle.
constexpr float kRayLength = 100.0f;
} // namespace

void DummyManager::InjectDependencies(engine::DiContainer& container) {
    if (auto input = container.TryResolve<engine::InputSystem>()) {
        m_input = std::move(input);
    }
}

void DummyManager::Init(IIKController* controller) {
    m_controller = controller;
    m_controllers = controller != nullptr ? controller->DummyControllers()
                                          : std::vector<engine::Handle<DummyController>>{};
    m_fingerIndex = FINGER_INDEX_DEFAULT;
    for (const engine::Handle<DummyController>& handle : m_controllers) {
        if (DummyController* dummy = handle.Get()) {
            dummy->SetDummyManager(this);
            dummy->CalculateOffset();
        }
    }
}

void DummyManager::AddFingerEventListeners() {
    if (!m_input) {
        engine::Log::Warning("DummyManager: AddFingerEventListeners: no touch input to listen to");
        return;
    }
    // Dropping the old handlers first keeps a repeated call from handling one finger event twice.
    RemoveFingerEventListeners();
    // The callbacks capture a handle instead of a raw this, so an event raised after the manager
    // is gone does nothing.
    const engine::Handle<DummyManager> self(this);
    // The braced list is evaluated left to right, so the ids are stored as down, update, up;
    // RemoveFingerEventListeners relies on these positions.
    m_fingerHandlers = {m_input->OnFingerDown.Add([self](const engine::Finger& finger) {
                            if (self) {
                                self->OnFingerDown(finger);
                            }
                        }),
                        m_input->OnFingerUpdate.Add([self](const engine::Finger& finger) {
                            if (self) {
                                self->OnFingerUpdate(finger);
                            }
                        }),
                        m_input->OnFingerUp.Add([self](const engine::Finger& finger) {
                            if (self) {
                                self->OnFingerUp(finger);
                            }
                        })};
}

void DummyManager::RemoveFingerEventListeners() {
    // The ids are removed from the input held now, so m_input may be swapped only while no
    // listeners are added.
    if (m_input && m_fingerHandlers.size() == 3) {
        m_input->OnFingerDown.Remove(m_fingerHandlers[0]);
        m_input->OnFingerUpdate.Remove(m_fingerHandlers[1]);
        m_input->OnFingerUp.Remove(m_fingerHandlers[2]);
    }
    m_fingerHandlers.clear();
}

void DummyManager::DeInit() {
    RemoveFingerEventListeners();
}

void DummyManager::OnDestroy() {
    DropSelected();
    RemoveFingerEventListeners();
}

engine::Camera* DummyManager::GameCamera() const {
    const CamerasManager* cameras = m_camerasManager.Get();
    // The main camera steps in both without a manager and when the manager has no game camera.
    engine::Camera* camera = cameras != nullptr ? cameras->GameCamera() : nullptr;
    return camera != nullptr ? camera : engine::Camera::Main();
}

void DummyManager::OnFingerDown(const engine::Finger& finger) {
    if (m_fingerIndex != FINGER_INDEX_DEFAULT) {
        return;
    }
    // The finger is claimed before the hit test, so a miss still blocks other fingers: if finger 0
    // misses, finger 1 picks nothing up until finger 0 lifts and finger 1 goes down again.
    m_fingerIndex = finger.index;
    engine::Camera* camera = GameCamera();
    engine::Engine* engine = engine::Engine::Current();
    if (camera == nullptr || engine == nullptr) {
        return;
    }
    const engine::Ray ray = engine::GetRay(finger, *camera);
    const auto hit =
        engine->System<engine::PhysicsSystem>().Raycast(ray.origin, ray.direction, kRayLength, m_hitMask);
    DummyController* dummy = hit && hit->collider != nullptr
                                 ? hit->collider->GetGameObject().GetComponent<DummyController>()
                                 : nullptr;
    if (dummy == nullptr) {
        return;
    }
    m_selectedDummy = dummy;
    const engine::Handle<DummyManager> self(this);
    m_activeChangeHandler = dummy->OnActiveChanged.Add([self](bool isActive) {
        if (self) {
            self->OnDummyActiveChange(isActive);
        }
    });
    dummy->SetIsSelected(true);
    // Measured once per grab and kept for the whole drag: a camera at (0, 0, 0) and a handle at
    // (0, 3, 4) give 5. This overwrites the registered field value.
    m_distance = glm::length(camera->GetTransform().Position() - dummy->GetTransform().Position());
}

void DummyManager::OnFingerUpdate(const engine::Finger& finger) {
    DummyController* dummy = m_selectedDummy.Get();
    engine::Camera* camera = GameCamera();
    if (finger.index != m_fingerIndex || dummy == nullptr || camera == nullptr) {
        return;
    }
    dummy->Move(engine::GetWorldPosition(finger, m_distance, *camera));
}

void DummyManager::OnFingerUp(const engine::Finger& finger) {
    if (finger.index != m_fingerIndex) {
        return;
    }
    m_fingerIndex = FINGER_INDEX_DEFAULT;
    // Has to run before DropSelected, which empties m_selectedDummy. A handle switched off
    // mid-drag is already forgotten here, so it gets no OnSelect call.
    if (DummyController* dummy = m_selectedDummy.Get()) {
        dummy->OnSelect(false);
        dummy->m_isSelected = false;
    }
    DropSelected();
}

void DummyManager::OnDummyActiveChange(bool isActive) {
    // The finger stays claimed after this, so its further updates move nothing and a new grab has
    // to wait for the lift.
    if (!isActive) {
        DropSelected();
    }
}

void DummyManager::DropSelected() {
    if (DummyController* dummy = m_selectedDummy.Get()) {
        dummy->OnActiveChanged.Remove(m_activeChangeHandler);
    }
    m_activeChangeHandler = 0;
    m_selectedDummy.Reset();
}

} // namespace game
