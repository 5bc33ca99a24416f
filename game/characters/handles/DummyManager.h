#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/di/IInjectable.h"
#include "engine/input/Finger.h"

namespace engine {
class Camera;
class InputSystem;
} // namespace engine

namespace game {

class CamerasManager;
class DummyController;
class IIKController;

/// Turns touches into pose-handle drags, one finger at a time: the finger that goes down first is
/// tracked until it lifts; when its ray hits a handle, the handle follows the finger in its plane.
class DummyManager : public engine::Behaviour, public engine::IInjectable {
public:
    /// No finger tracked.
    static constexpr int FINGER_INDEX_DEFAULT = -5;

    /// Resolves the touch input.
    void InjectDependencies(engine::DiContainer& container) override;
    void SetInput(std::shared_ptr<engine::InputSystem> input) { m_input = std::move(input); }

    /// Takes the body's handles: each learns its manager and measures its offset from its bone.
    void Init(IIKController* controller);
    void AddFingerEventListeners();
    void RemoveFingerEventListeners();
    void DeInit();

    void OnFingerDown(const engine::Finger& finger);
    void OnFingerUpdate(const engine::Finger& finger);
    void OnFingerUp(const engine::Finger& finger);

    DummyController* SelectedDummy() const { return m_selectedDummy.Get(); }
    int FingerIndex() const { return m_fingerIndex; }

    /// Its game camera is the one the finger rays start from; without one, the main camera.
    engine::Handle<CamerasManager> m_camerasManager;
    /// The layers of the handles' colliders.
    std::uint32_t m_hitMask = 0xFFFFFFFFu;
    /// How far from the camera the held handle is moved.
    float m_distance = 2.0f;

protected:
    void OnDestroy() override;

private:
    engine::Camera* GameCamera() const;
    void OnDummyActiveChange(bool isActive);
    /// Forgets the held handle.
    void DropSelected();

    std::shared_ptr<engine::InputSystem> m_input;
    IIKController* m_controller = nullptr;
    std::vector<engine::Handle<DummyController>> m_controllers;
    engine::Handle<DummyController> m_selectedDummy;
    engine::EventHandlerId m_activeChangeHandler = 0;
    int m_fingerIndex = FINGER_INDEX_DEFAULT;
    std::vector<engine::EventHandlerId> m_fingerHandlers;
};

} // namespace game
