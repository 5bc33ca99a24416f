#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/di/IInjectable.h"
#include "engine/input/Finger.h"

#include <glm/vec2.hpp>
#include <memory>

namespace engine {
class Camera;
class InputSystem;
class RectTransform;
} // namespace engine

namespace ui {

/// Passes on the swipes that start and end inside its rect on screen.
class SwipeCatcher : public engine::Behaviour, public engine::IInjectable {
public:
    /// Resolves the touch input, when bound.
    void InjectDependencies(engine::DiContainer& container) override;
    /// The touch input to listen to; takes effect at the next enable.
    void SetInput(std::shared_ptr<engine::InputSystem> input) { m_input = std::move(input); }

    /// Hears a swipe when the swipe began and last moved strictly inside the rect.
    void OnFingerSwipe(const engine::Finger& finger);

    engine::Event<const engine::Finger&> EventFingerSwipe;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The rect's screen corners: bottom left and top right.
    bool ScreenRect(glm::vec2& min, glm::vec2& max);
    /// The first camera above; a catcher without one lies on an overlay canvas, in screen points.
    engine::Camera* ParentCamera();

    engine::Handle<engine::RectTransform> m_catcherRectTransform;
    engine::Handle<engine::Camera> m_parentCamera;
    bool m_parentCameraSought = false;
    std::shared_ptr<engine::InputSystem> m_input;
    engine::EventHandlerId m_swipeHandler = 0;
};

} // namespace ui
