#pragma once

#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "rewards/result/ResultWidgetData.h"
#include "ui/widgets/UiAnimatedWidget.h"

#include <string>

namespace engine {
class Slider;
class Text;
} // namespace engine

namespace rewards {

/// A progress bar and its value; animated, it runs from the start to the end value and then hides,
/// letting the next widget of its chain show.
class AccuracyWidget : public ui::UiAnimatedWidgetOf<AccuracyData> {
public:
    void ShowWidget(std::shared_ptr<ui::UIPanelData> data, bool immediate) override;

    engine::Handle<engine::Slider> m_progressSlider;
    engine::Handle<engine::Text> m_progressValueText;
    std::string m_progressValueTextFormat = "{0:0}%";
    float m_animationProgressDelay = 0.5f;
    float m_animationProgressAfterDelay = 0.5f;
    float m_animationProgressDuration = 1.0f;

private:
    engine::Routine AnimateProgress(float delay, float duration, float afterDelay);
    void SetProgress(float value);

    engine::RoutineHandle m_animateProgressCoroutine;
};

} // namespace rewards
