#pragma once

#include "engine/routines/RoutineHandle.h"
#include "engine/rx/Disposable.h"
#include "game/cameras/BaseCameraState.h"

namespace game {

class FinalController;

/// The camera states of the final stage read the level's final through its final-stage interface; on any
/// other level their groups stay empty.
FinalController* FinalOf(AbstractCustomLevelInfo* level);

/// Aiming: the catapult (0.8, radius 1) and the target (0.2, radius 5) in view.
class CatapultAimCameraState : public BaseCameraState {
public:
    void Init(AbstractCustomLevelInfo& level) override;

    engine::Handle<engine::TargetGroup> m_targetGroup;
    float m_catapultWeight = 0.8f;
    float m_catapultRadius = 1.0f;
    float m_targetWeight = 0.2f;
    float m_targetRadius = 5.0f;
};

/// The flight: the thrown body's root (0.8, radius 1) and the target (0.2, radius 5), once the body exists.
class FlyToFinalTargetCameraState : public BaseCameraState {
public:
    void Init(AbstractCustomLevelInfo& level) override;

    engine::Handle<engine::TargetGroup> m_targetGroup;
    float m_playerWeight = 0.8f;
    float m_playerRadius = 1.0f;
    float m_finalTargetWeight = 0.2f;
    float m_finalTargetRadius = 5.0f;

private:
    engine::Routine JoinWhenBodyExists();

    engine::RoutineHandle m_waitRoutine;
};

/// After a missed throw: the fallen body's root, followed and looked at.
class FinalLoseCameraState : public BaseCameraState {
public:
    void Init(AbstractCustomLevelInfo& level) override;
    void OnCameraLive() override;

protected:
    void OnDestroy() override;

private:
    engine::Disposable m_gameStateSubscription;
};

} // namespace game
