/*
 * Runs the loading overlay in two phases, driven by Tick. ShowPanel puts the visual out of sight
 * and stamps the start time; once the delay has passed, Tick calls ShowLoadingVisual, which fades
 * in the background, starts the spinner and sets m_canHide to false. Later ticks set it back to
 * true when the least time is over. UILoadingAwaiter listens to that value and to TriggerVisual to
 * decide when waiting callbacks may run.
 */
#include "ui/loading/LoadingPanel.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Stream.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

#include <glm/gtc/quaternion.hpp>

namespace ui {

namespace {

const auto kType = engine::TypeRegistration<LoadingPanel>("LoadingPanel")
                       .FullName("Meta.UI.MessageBoards.LoadingPanel")
                       .Base<UIPanel>()
                       .Interface<engine::IInjectable>();
const auto kFields = engine::FieldRegistration<LoadingPanel>("LoadingPanel")
                         .Field("m_bgImage", &LoadingPanel::m_bgImage)
                         .Field("m_loadingTransform", &LoadingPanel::m_loadingTransform)
                         .Field("m_delayBeforeShow", &LoadingPanel::m_delayBeforeShow)
                         .Field("m_minShowLoadingDuration", &LoadingPanel::m_minShowLoadingDuration);

/// Seconds after the visual starts before TriggerVisual(true).
constexpr float kTriggerDelay = 0.1f;
/// One spinner turn, in seconds.
constexpr float kSpinSeconds = 2.0f;

void SetAlpha(engine::Image& image, float alpha) {
    engine::Color color = image.GetColor();
    color.a = alpha;
    image.SetColor(color);
}

} // namespace

// Without a running engine the clock stands at 0, so no time passes and, with delays above 0, Tick
// changes nothing.
double LoadingPanel::Now() {
    const engine::Engine* running = engine::Engine::Current();
    return running != nullptr ? running->GetTime().RealtimeSinceStart() : 0.0;
}

void LoadingPanel::ShowPanel(bool showInstance) {
    UIPanel::ShowPanel(showInstance);
    if (engine::Transform* spinner = m_loadingTransform.Get()) {
        spinner->GetGameObject().SetActive(false);
    }
    if (engine::Image* background = m_bgImage.Get()) {
        SetAlpha(*background, 0.0f);
    }
    // The delay before the visual counts from here, not from the end of any opening animation.
    m_panelStartTime = Now();
}

void LoadingPanel::Tick() {
    // A panel that is closing or closed must not start its visual late.
    if (State() != PanelState::Show && State() != PanelState::Showing) {
        return;
    }
    const double now = Now();
    if (m_showLoading) {
        // With both times at 0.5, a panel shown at 10.0 gets its visual on the first tick from
        // 10.5 on, and may hide about half a second after that tick. The check of m_canHide makes
        // the change happen once.
        if (!m_canHide.Value() && now - m_showLoadingStartTime >= m_minShowLoadingDuration) {
            m_canHide.SetValue(true);
        }
    } else if (now - m_panelStartTime >= m_delayBeforeShow) {
        ShowLoadingVisual();
    }
}

void LoadingPanel::ShowLoadingVisual() {
    if (engine::Image* background = m_bgImage.Get()) {
        engine::Handle<engine::Image> image(background);
        // The tween can outlive the image, so it holds a handle. With the image gone the getter
        // reports the end value, 1.
        engine::Tween::To([image] { return image ? image->GetColor().a : 1.0f; },
                          [image](float alpha) {
                              if (image) {
                                  SetAlpha(*image, alpha);
                              }
                          },
                          1.0f, SHOW_ANIM_DURATION_SEC)
            .SetUpdate(engine::TweenUpdate::Unscaled)
            .SetTarget(background->Lifetime());
    }
    // The timer's callback uses this panel, so its subscription is handed to the panel for
    // disposal instead of being left to run by itself.
    AddSubscription([subscription = engine::Observable::Timer(kTriggerDelay, engine::TimeKind::Unscaled)
                                        .Subscribe([this](const std::int64_t&) {
                                            TriggerVisual.Invoke(true);
                                        })]() mutable { subscription.Dispose(); });
    SpinLoading();
    m_showLoadingStartTime = Now();
    m_canHide.SetValue(false);
    m_showLoading = true;
}

void LoadingPanel::SpinLoading() {
    engine::Transform* spinner = m_loadingTransform.Get();
    if (spinner == nullptr) {
        return;
    }
    spinner->GetGameObject().SetActive(true);
    const engine::Handle<engine::Transform> target(spinner);
    const glm::quat start = spinner->LocalRotation();
    // The getter and the setter are separate lambdas and share the angle through this pointer.
    // Rotation is built from the starting pose each time, so no error adds up: half a second in,
    // the angle is -90 degrees. A full turn ends in the pose it began with, which hides the jump
    // when the loop restarts.
    auto angle = std::make_shared<float>(0.0f);
    engine::Tween::To([angle] { return *angle; },
                      [angle, target, start](float degrees) {
                          *angle = degrees;
                          if (target) {
                              target->SetLocalRotation(
                                  start * glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
                          }
                      },
                      -360.0f, kSpinSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart)
        .SetUpdate(engine::TweenUpdate::Unscaled)
        .SetTarget(spinner->Lifetime());
}

void LoadingPanel::HidePanel(bool hideInstance) {
    UIPanel::HidePanel(hideInstance);
    // The spin loops without end, so it has to be killed here, by the same lifetime that
    // SpinLoading gave it as target.
    if (engine::Transform* spinner = m_loadingTransform.Get()) {
        engine::Tween::KillByTarget(spinner->Lifetime());
    }
    if (m_showLoading) {
        TriggerVisual.Invoke(false);
    }
}

} // namespace ui
