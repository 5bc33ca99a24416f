#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/di/IInjectable.h"
#include "engine/math/Rect.h"

#include <glm/vec2.hpp>
#include <memory>

namespace engine {
class CanvasScaler;
class Platform;
class RectTransform;
} // namespace engine

namespace ui {

/// Keeps a rect inside the device's safe area, on the chosen sides, following orientation and
/// resolution changes.
class UIScreenSafeArea : public engine::Behaviour, public engine::IInjectable {
public:
    /// Offsets of a full-screen rect that fit it to the safe area, in reference-resolution units.
    struct Offsets {
        glm::vec2 offsetMin{0.0f};
        glm::vec2 offsetMax{0.0f};
    };

    void InjectDependencies(engine::DiContainer& container) override;
    void ResizeSafeArea();
    /// The device's safe area in pixels.
    engine::Rect GetScreenSafeArea() const;
    Offsets ComputeOffsets(glm::vec2 screen, const engine::Rect& safeArea, glm::vec2 reference) const;

    engine::Handle<engine::CanvasScaler> m_CanvasScaler;
    engine::Handle<engine::RectTransform> m_TargetRectTransform;
    bool m_LeftSide = true;
    bool m_RightSide = true;
    bool m_UpSide = true;
    bool m_BottomSide = true;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<engine::Platform> m_platform;
    engine::EventHandlerId m_orientationHandler = 0;
    engine::EventHandlerId m_resolutionHandler = 0;
};

} // namespace ui
