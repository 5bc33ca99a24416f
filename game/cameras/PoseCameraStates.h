#pragma once

#include "engine/di/IInjectable.h"
#include "engine/rx/Disposable.h"
#include "game/cameras/BaseCameraState.h"
#include "game/cameras/FramingCameraState.h"

#include <memory>

namespace engine {
class SignalBus;
}

namespace game {

/// Follows and looks at the player while the player takes its pose.
class UserPoseCameraState : public BaseCameraState {
public:
    void Init(AbstractCustomLevelInfo& level) override;
};

/// Follows and looks at the player while it poses at a wall of a bonus level.
class BonusLevelPoseCameraState : public BaseCameraState {
public:
    void Init(AbstractCustomLevelInfo& level) override;
};

/// The view the kills are seen in; its trigger shows it, nothing more.
class WeaponCollisionCameraState : public BaseCameraState {};

/// The strike: the player with the second target in focus; "OnReview" brings the player back into the
/// group, and a lost fight takes the player out of it.
class RunPoseCameraState : public FramingCameraState, public engine::IInjectable {
public:
    void InjectDependencies(engine::DiContainer& container) override;
    void Init(AbstractCustomLevelInfo& level) override;

    engine::Handle<engine::VirtualCamera> m_weaponCollisionCamera;
    int m_cameraFocusIndex = 0;

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<engine::SignalBus> m_signalBus;
    std::uint64_t m_reviewSubscription = 0;
    engine::Disposable m_gameStateSubscription;
};

/// The result: the player (weight 1) and the enemies (sharing weight 1) in the group; a lost fight takes
/// the player out, "OnReview" brings the player back, a win makes it live again.
class ResultCameraState : public BaseCameraState, public engine::IInjectable {
public:
    void InjectDependencies(engine::DiContainer& container) override;
    void Init(AbstractCustomLevelInfo& level) override;

    engine::Handle<engine::TargetGroup> m_targetGroup;
    float m_playerRadius = 1.0f;
    float m_enemyRadius = 5.0f;

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<engine::SignalBus> m_signalBus;
    std::uint64_t m_reviewSubscription = 0;
    engine::Disposable m_gameStateSubscription;
};

/// The final target: while not live it stands where the previous state's camera is, so the blend
/// starts from there; live, its group is emptied for the target's anchor.
class FinalTargetCameraState : public BaseCameraState {
public:
    void Init(AbstractCustomLevelInfo& level) override;
    void OnCameraLive() override;
    bool IsActive() const { return m_isActive; }

    engine::Handle<BaseCameraState> m_prevBaseCameraState;
    engine::Handle<engine::TargetGroup> m_targetGroup;
    float m_finalTargetWeight = 0.2f;
    float m_finalTargetRadius = 5.0f;

protected:
    void LateUpdate() override;

private:
    bool m_isActive = false;
};

} // namespace game
