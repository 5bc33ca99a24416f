/*
 * Shows a message with an entrance: the label takes its text and colour from the data, hops to its
 * local origin, then shakes in scale. The height of the hop follows the screen height of the
 * injected platform. The tween callbacks hold a handle to the label's transform and test it on
 * each call, because the label can be destroyed while a tween is pending.
 */
#include "ui/widgets/AnnouncerWidget.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/platform/Platform.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/tween/Tween.h"

namespace ui {

namespace {
const auto kType = engine::TypeRegistration<AnnouncerWidget>("AnnouncerWidget")
                       .Base<UiAnimatedWidget>()
                       .Interface<engine::IInjectable>();
const auto kFields =
    engine::FieldRegistration<AnnouncerWidget>("AnnouncerWidget").Field("m_text", &AnnouncerWidget::m_text);

/// The screen height announcers jump by when no platform reports one: the design height.
constexpr float kFallbackScreenHeight = 1920.0f;
} // namespace

void AnnouncerWidget::InjectDependencies(engine::DiContainer& container) {
    m_platform = container.TryResolve<engine::Platform>();
}

float AnnouncerWidget::ScreenHeight() const {
    return m_platform ? static_cast<float>(m_platform->ScreenHeight()) : kFallbackScreenHeight;
}

void AnnouncerWidget::ShowWidget(std::shared_ptr<UIPanelData> data, bool immediate) {
    UiAnimatedWidgetOf::ShowWidget(std::move(data), immediate);
    engine::Text* label = m_text.Get();
    // Data() is filled by the base call above, so this test has to follow it; without a label or
    // typed data there is no entrance.
    if (label == nullptr || !Data()) {
        return;
    }
    label->SetText(Data()->Message);
    label->SetColor(Data()->Color);
    engine::Transform* transform = &label->GetTransform();
    const engine::Handle<engine::Transform> target(transform);
    // A single jump of 0.5 s that ends at the local origin. Its height is 0.15 of the screen: 288
    // with the fallback of 1920.
    engine::Tween::Jump([target] { return target ? target->LocalPosition() : glm::vec3(0.0f); },
                        [target](const glm::vec3& position) {
                            if (target) {
                                target->SetLocalPosition(position);
                            }
                        },
                        glm::vec3(0.0f), 0.15f * ScreenHeight(), 1, 0.5f)
        .SetTarget(transform->Lifetime())
        .OnComplete([target] {
            if (!target) {
                return;
            }
            engine::ShakeTween::Settings shake;
            shake.strength = glm::vec3(0.5f);
            shake.vibrato = 5;
            shake.randomness = 60.0f;
            shake.fadeOut = false;
            // Started on completion so the shake begins at landing; it works on scale, which
            // leaves the landed position alone.
            engine::Tween::Shake([target] { return target ? target->LocalScale() : glm::vec3(1.0f); },
                                 [target](const glm::vec3& scale) {
                                     if (target) {
                                         target->SetLocalScale(scale);
                                     }
                                 },
                                 0.5f, shake)
                .SetTarget(target->Lifetime());
        });
}

} // namespace ui
