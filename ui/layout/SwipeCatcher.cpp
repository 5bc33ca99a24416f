#include "ui/layout/SwipeCatcher.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace ui {

namespace {
const auto kType = engine::TypeRegistration<SwipeCatcher>("SwipeCatcher")
                       .Base<engine::Behaviour>()
                       .Interface<engine::IInjectable>();

bool StrictlyInside(glm::vec2 point, glm::vec2 min, glm::vec2 max) {
    return point.x > min.x && point.x < max.x && point.y > min.y && point.y < max.y;
}
} // namespace

void SwipeCatcher::InjectDependencies(engine::DiContainer& container) {
    if (auto input = container.TryResolve<engine::InputSystem>()) {
        m_input = std::move(input);
    }
}

void SwipeCatcher::OnEnable() {
    m_catcherRectTransform = dynamic_cast<engine::RectTransform*>(&GetTransform());
    if (!m_input) {
        engine::Log::Warning("SwipeCatcher: OnEnable: '" + GetGameObject().Name() +
                             "' has no touch input to listen to");
        return;
    }
    const engine::Handle<SwipeCatcher> self(this);
    m_swipeHandler = m_input->OnFingerSwipe.Add([self](const engine::Finger& finger) {
        if (SwipeCatcher* catcher = self.Get()) {
            catcher->OnFingerSwipe(finger);
        }
    });
}

void SwipeCatcher::OnDisable() {
    if (m_input && m_swipeHandler != 0) {
        m_input->OnFingerSwipe.Remove(m_swipeHandler);
    }
    m_swipeHandler = 0;
}

void SwipeCatcher::OnFingerSwipe(const engine::Finger& finger) {
    glm::vec2 min(0.0f);
    glm::vec2 max(0.0f);
    if (ScreenRect(min, max) && StrictlyInside(finger.startScreenPosition, min, max) &&
        StrictlyInside(finger.lastScreenPosition, min, max)) {
        EventFingerSwipe.Invoke(finger);
    }
}

bool SwipeCatcher::ScreenRect(glm::vec2& min, glm::vec2& max) {
    const engine::RectTransform* rect = m_catcherRectTransform.Get();
    if (rect == nullptr) {
        return false;
    }
    const auto corners = rect->GetWorldCorners();
    const engine::Camera* camera = ParentCamera();
    min = camera != nullptr ? glm::vec2(camera->WorldToScreenPoint(corners[0])) : glm::vec2(corners[0]);
    max = camera != nullptr ? glm::vec2(camera->WorldToScreenPoint(corners[2])) : glm::vec2(corners[2]);
    return true;
}

engine::Camera* SwipeCatcher::ParentCamera() {
    if (!m_parentCameraSought) {
        m_parentCamera = GetComponentInParent<engine::Camera>();
        m_parentCameraSought = true;
    }
    return m_parentCamera.Get();
}

} // namespace ui
