#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/routines/RoutineHandle.h"
#include "framework/loading/ILoadingScreenView.h"

namespace framework {

/// The loading screen: a bar that eases toward the latest target and a truncated percent text.
/// Targets are kept within 0..1, so the text never reads above "100%".
class LoadingScreenController : public engine::Behaviour {
public:
    /// What shows the screen: a component of the scene that implements ILoadingScreenView. A weak
    /// reference, since the view belongs to its object and may go first; without one nothing is shown.
    engine::Handle<engine::Component> m_view;
    /// Show the percent text.
    bool m_usePercents = false;
    /// Share of the way to the target covered per second of frame time.
    float m_speed = 0.5f;

    void Initialize(bool showHalvernLogo);
    /// A new target; the bar first snaps to the previous one.
    virtual void ChangeProgress(float value);
    void EndProgress();
    void DeInitialize();
    void StopUpdateRoutine();

    /// The value the bar shows now.
    float PercentValue() const { return m_percentValue; }
    /// The value the bar moves toward.
    float Progress() const { return m_progress; }

private:
    /// The referenced view, or null (logged once) when the reference is not a loading screen view.
    ILoadingScreenView* View();
    engine::Routine StateUpdateRoutine();
    void Show(float value);

    engine::RoutineHandle m_stateUpdateRoutine;
    float m_percentValue = 0.0f;
    float m_oldValue = 0.0f;
    float m_progress = 1.0f;
    bool m_reportedBadView = false;
};

} // namespace framework
