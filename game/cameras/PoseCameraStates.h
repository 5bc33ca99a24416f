#pragma once

#include "engine/rx/Disposable.h"
#include "engine/tween/Tween.h"
#include "game/cameras/BaseCameraState.h"
#include "game/cameras/FramingCameraState.h"

namespace game {

class FightLevelInfo;

/// Follows and looks at the enemy now taking its pose.
class EnemyPoseCameraState : public BaseCameraState {
public:
    void Init(AbstractCustomLevelInfo& level) override;

protected:
    void OnDisable() override;

private:
    engine::Disposable m_subscribersContainer;
    engine::Handle<FightLevelInfo> m_fightLevelInfo;
};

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

/// The strike: the player with the second target in focus. Each kill moves the focus to the next second
/// target; "OnReview" brings the player back into the group. A lost fight takes the player out of it,
/// after a zoom of the weapon-collision camera onto the fallen player when it stood on no platform.
class RunPoseCameraState : public FramingCameraState {
public:
    void Init(AbstractCustomLevelInfo& level) override;

    engine::Handle<engine::VirtualCamera> m_weaponCollisionCamera;
    int m_cameraFocusIndex = 0;

protected:
    void SubscribeSignals() override;
    void OnDestroy() override;

private:
    void OnLoss();

    engine::Disposable m_gameStateSubscription;
    engine::Tween m_zoomTween;
};

/// The result: the player (weight 1) and the enemies (sharing weight 1) in the group; the dead leave it
/// (not on a bonus level), a lost fight takes the player out, "OnReview" brings the player back, a win
/// makes it live again.
class ResultCameraState : public BaseCameraState {
public:
    void Init(AbstractCustomLevelInfo& level) override;
    void OnCameraLive() override;

    engine::Handle<engine::TargetGroup> m_targetGroup;
    float m_playerRadius = 1.0f;
    float m_enemyRadius = 5.0f;

protected:
    void SubscribeSignals() override;
    void OnDestroy() override;

private:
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
