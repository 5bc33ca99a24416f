#pragma once

#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "rewards/result/ResultWidgetData.h"
#include "ui/widgets/UiAnimatedWidget.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace rewards {

/// A countdown of whole seconds with a draining ring; its data says what happens when it runs out.
class TimerWidget : public ui::UiAnimatedWidgetOf<TimerWidgetData> {
public:
    void ShowWidget(std::shared_ptr<ui::UIPanelData> data, bool immediate) override;
    /// Stops the countdown.
    void HideWidget(bool immediate) override;

    engine::Handle<engine::Text> m_timeText;
    engine::Handle<engine::Image> m_progressImage;

private:
    engine::Routine CountDown(std::shared_ptr<TimerWidgetData> data);
    void Finish(const std::shared_ptr<TimerWidgetData>& data);
    void ShowLeft(float left, float seconds);

    engine::RoutineHandle m_timerCoroutine;
};

} // namespace rewards
