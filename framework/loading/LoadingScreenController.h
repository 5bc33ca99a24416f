#pragma once

#include "engine/core/Behaviour.h"
#include "engine/routines/RoutineHandle.h"
#include "framework/loading/ILoadingScreenView.h"

#include <memory>

namespace framework {

/// The loading screen: a bar that eases toward the latest target and a truncated percent text.
/// Targets are kept within 0..1, so the text never reads above "100%".
class LoadingScreenController : public engine::Behaviour {
public:
    std::shared_ptr<ILoadingScreenView> m_view;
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
    engine::Routine StateUpdateRoutine();
    void Show(float value);

    engine::RoutineHandle m_stateUpdateRoutine;
    float m_percentValue = 0.0f;
    float m_oldValue = 0.0f;
    float m_progress = 1.0f;
};

} // namespace framework
