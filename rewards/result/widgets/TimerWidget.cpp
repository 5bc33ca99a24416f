/*
 * Counts down the seconds given by the widget's data, refreshing a number and a fill image every
 * frame, and then calls the data's finish event. A show stops the old countdown before it starts a
 * new one, and a hide stops it without calling the event.
 */
#include "rewards/result/widgets/TimerWidget.h"

#include "engine/core/TypeRegistry.h"
#include "engine/routines/RoutineWait.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/result/FrameTime.h"

#include <cmath>
#include <string>

namespace rewards {
namespace {

const auto kType = engine::TypeRegistration<TimerWidget>("TimerWidget")
                       .FullName("Quarn.ResultScreen.UI.Widgets.TimerWidget")
                       .Base<ui::UiAnimatedWidget>();
const auto kFields = engine::FieldRegistration<TimerWidget>("TimerWidget")
                         .Field("m_timeText", &TimerWidget::m_timeText)
                         .Field("m_progressImage", &TimerWidget::m_progressImage);

} // namespace

void TimerWidget::ShowWidget(std::shared_ptr<ui::UIPanelData> data, bool immediate) {
    UiAnimatedWidgetOf::ShowWidget(std::move(data), immediate);
    StopRoutine(m_timerCoroutine);
    m_timerCoroutine = {};
    if (Data() == nullptr) {
        return;
    }
    // Nothing to count: the event is called at once, inside ShowWidget, and ShowLeft is spared a
    // division by zero.
    if (Data()->Seconds <= 0.0f) {
        Finish(Data());
        return;
    }
    m_timerCoroutine = StartRoutine(CountDown(Data()));
}

void TimerWidget::HideWidget(bool immediate) {
    StopRoutine(m_timerCoroutine);
    m_timerCoroutine = {};
    UiAnimatedWidgetOf::HideWidget(immediate);
}

// The data is taken by value, so the routine's own shared pointer keeps it alive across the waits.
engine::Routine TimerWidget::CountDown(std::shared_ptr<TimerWidgetData> data) {
    for (float left = data->Seconds; left > 0.0f; left -= ScaledDeltaTime()) {
        ShowLeft(left, data->Seconds);
        co_await engine::NextFrame();
    }
    // Cleared before the event is called, since the handler may show or hide this widget and would
    // then stop the very routine it is called from.
    m_timerCoroutine = {};
    Finish(data);
}

void TimerWidget::Finish(const std::shared_ptr<TimerWidgetData>& data) {
    ShowLeft(0.0f, 1.0f);
    if (data->EventTimerFinished) {
        data->EventTimerFinished(*this);
    }
}

void TimerWidget::ShowLeft(float left, float seconds) {
    if (m_timeText) {
        // Rounded up, so 2.1 seconds left reads "3" and 0.2 reads "1"; "0" appears only once the
        // time has run out.
        m_timeText->SetText(std::to_string(static_cast<int>(std::ceil(left))));
    }
    if (m_progressImage) {
        m_progressImage->SetFillAmount(left / seconds);
    }
}

} // namespace rewards
