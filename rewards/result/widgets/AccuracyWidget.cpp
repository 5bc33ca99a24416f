/*
 * Shows a progress value on a slider and a label, either set directly or animated from start to
 * end. ShowWidget puts up the start value, then either jumps to the end value and stays visible,
 * or starts a routine that waits, fills the bar, waits again and hides the widget. SetProgress
 * does the drawing for both paths and needs Data() to be set.
 */
#include "rewards/result/widgets/AccuracyWidget.h"

#include "engine/core/TypeRegistry.h"
#include "engine/routines/RoutineWait.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "rewards/result/FrameTime.h"
#include "rewards/result/TextFormat.h"

namespace rewards {
namespace {

const auto kType = engine::TypeRegistration<AccuracyWidget>("AccuracyWidget")
                       .FullName("Quarn.ResultScreen.UI.Widgets.AccuracyWidget")
                       .Base<ui::UiAnimatedWidget>();
const auto kFields =
    engine::FieldRegistration<AccuracyWidget>("AccuracyWidget")
        .Field("m_progressSlider", &AccuracyWidget::m_progressSlider)
        .Field("m_progressValueText", &AccuracyWidget::m_progressValueText)
        .Field("m_progressValueTextFormat", &AccuracyWidget::m_progressValueTextFormat)
        .Field("m_animationProgressDelay", &AccuracyWidget::m_animationProgressDelay)
        .Field("m_animationProgressAfterDelay", &AccuracyWidget::m_animationProgressAfterDelay)
        .Field("m_animationProgressDuration", &AccuracyWidget::m_animationProgressDuration);

} // namespace

void AccuracyWidget::ShowWidget(std::shared_ptr<ui::UIPanelData> data, bool immediate) {
    UiAnimatedWidgetOf::ShowWidget(std::move(data), immediate);
    if (Data() == nullptr) {
        return;
    }
    // Drawn before the animation's delay, so the bar does not show the previous result while it
    // waits.
    SetProgress(Data()->StartProgress);
    if (!Data()->IsAnimate) {
        SetProgress(Data()->EndProgress);
        return;
    }
    // An earlier run still in progress would write to the same slider and later hide the widget
    // during this show.
    StopRoutine(m_animateProgressCoroutine);
    m_animateProgressCoroutine = StartRoutine(AnimateProgress(
        m_animationProgressDelay, m_animationProgressDuration, m_animationProgressAfterDelay));
}

engine::Routine AccuracyWidget::AnimateProgress(float delay, float duration, float afterDelay) {
    co_await engine::WaitForSeconds(delay);
    const std::shared_ptr<AccuracyData> data = Data();
    // Linear fill by elapsed time: from 20 to 80 over 2 s, 0.5 s gives 20 + 60 * 0.25 = 35. A
    // duration of 0 skips the loop, and with it the division.
    for (float elapsed = 0.0f; elapsed < duration; elapsed += ScaledDeltaTime()) {
        SetProgress(data->StartProgress + (data->EndProgress - data->StartProgress) * (elapsed / duration));
        co_await engine::NextFrame();
    }
    // The loop stops before drawing the full fraction, so the exact end value is set here.
    SetProgress(data->EndProgress);
    co_await engine::WaitForSeconds(afterDelay);
    // The routine forgets its own handle before hiding, so the next show does not try to stop a
    // run that is over.
    m_animateProgressCoroutine = {};
    HideWidget(false);
}

void AccuracyWidget::SetProgress(float value) {
    // The slider gets a fraction and the label the raw value: 35 of 100 gives 0.35 and 35. A
    // maximum of 0 leaves the slider at 0 instead of dividing by it.
    const float maxProgress = Data()->MaxProgress;
    if (m_progressSlider) {
        m_progressSlider->SetValue(maxProgress != 0.0f ? value / maxProgress : 0.0f);
    }
    if (m_progressValueText) {
        m_progressValueText->SetText(FormatText(m_progressValueTextFormat, static_cast<double>(value)));
    }
}

} // namespace rewards
