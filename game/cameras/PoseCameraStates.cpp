#include "game/cameras/PoseCameraStates.h"

#include "engine/cameras/TargetGroup.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/signals/SignalBus.h"
#include "game/levels/AbstractCustomLevelInfo.h"
#include "game/loop/GameSignals.h"

namespace game {
namespace {

const auto kUser =
    engine::TypeRegistration<UserPoseCameraState>("UserPoseCameraState").Base<BaseCameraState>();
const auto kBonus =
    engine::TypeRegistration<BonusLevelPoseCameraState>("BonusLevelPoseCameraState").Base<BaseCameraState>();
const auto kCollision = engine::TypeRegistration<WeaponCollisionCameraState>("WeaponCollisionCameraState")
                            .Base<BaseCameraState>();
const auto kRunPose = engine::TypeRegistration<RunPoseCameraState>("RunPoseCameraState")
                          .Base<FramingCameraState>()
                          .Interface<engine::IInjectable>();
const auto kRunPoseFields =
    engine::FieldRegistration<RunPoseCameraState>("RunPoseCameraState")
        .Field("m_weaponCollisionCamera", &RunPoseCameraState::m_weaponCollisionCamera)
        .Field("m_cameraFocusIndex", &RunPoseCameraState::m_cameraFocusIndex);
const auto kResult = engine::TypeRegistration<ResultCameraState>("ResultCameraState")
                         .Base<BaseCameraState>()
                         .Interface<engine::IInjectable>();
const auto kResultFields = engine::FieldRegistration<ResultCameraState>("ResultCameraState")
                               .Field("m_targetGroup", &ResultCameraState::m_targetGroup)
                               .Field("m_playerRadius", &ResultCameraState::m_playerRadius)
                               .Field("m_enemyRadius", &ResultCameraState::m_enemyRadius);
const auto kFinal =
    engine::TypeRegistration<FinalTargetCameraState>("FinalTargetCameraState").Base<BaseCameraState>();
const auto kFinalFields = engine::FieldRegistration<FinalTargetCameraState>("FinalTargetCameraState")
                              .Field("m_prevBaseCameraState", &FinalTargetCameraState::m_prevBaseCameraState)
                              .Field("m_targetGroup", &FinalTargetCameraState::m_targetGroup)
                              .Field("m_finalTargetWeight", &FinalTargetCameraState::m_finalTargetWeight)
                              .Field("m_finalTargetRadius", &FinalTargetCameraState::m_finalTargetRadius);

using GameState = AbstractCustomLevelInfo::GameState;

/// True when the level's second targets are its enemies (not the player's end point).
bool SecondTargetsAreEnemies(const AbstractCustomLevelInfo& level) {
    const auto& targets = level.FollowSecondCameraTransforms();
    return level.IsFightLevel() && !targets.empty() &&
           !(targets.size() == 1 && targets.front().Get() == level.m_playerEndPoint.Get());
}

} // namespace

void UserPoseCameraState::Init(AbstractCustomLevelInfo& level) {
    BaseCameraState::Init(level);
    Aim(PlayerTransform());
}

void BonusLevelPoseCameraState::Init(AbstractCustomLevelInfo& level) {
    BaseCameraState::Init(level);
    Aim(PlayerTransform());
}

void RunPoseCameraState::InjectDependencies(engine::DiContainer& container) {
    m_signalBus = container.TryResolve<engine::SignalBus>();
    if (m_signalBus != nullptr && m_reviewSubscription == 0) {
        m_reviewSubscription = m_signalBus->Subscribe<ReviewSignal>(GameSignals::OnReview, [this] {
            Join(TargetGroup(), PlayerTransform(), m_playerWeight, m_playerRadius);
        });
    }
}

void RunPoseCameraState::Init(AbstractCustomLevelInfo& level) {
    FramingCameraState::Init(level);
    Join(TargetGroup(), PlayerTransform(), m_playerWeight, m_playerRadius);
    JoinSecondTarget(static_cast<std::size_t>(m_cameraFocusIndex < 0 ? 0 : m_cameraFocusIndex));
    m_gameStateSubscription.Dispose();
    m_gameStateSubscription = level.IsGameState().Subscribe([this](const GameState& state) {
        const AbstractCustomLevelInfo* current = GetAbstractCustomLevelInfo();
        if (state == GameState::loss && current != nullptr && current->IsFightLevel()) {
            Leave(TargetGroup(), PlayerTransform());
        }
    });
}

void RunPoseCameraState::OnDestroy() {
    m_gameStateSubscription.Dispose();
    if (m_signalBus != nullptr && m_reviewSubscription != 0) {
        m_signalBus->TryUnsubscribe(m_reviewSubscription);
    }
    m_reviewSubscription = 0;
}

void ResultCameraState::InjectDependencies(engine::DiContainer& container) {
    m_signalBus = container.TryResolve<engine::SignalBus>();
    if (m_signalBus != nullptr && m_reviewSubscription == 0) {
        m_reviewSubscription = m_signalBus->Subscribe<ReviewSignal>(GameSignals::OnReview, [this] {
            Join(m_targetGroup.Get(), PlayerTransform(), 1.0f, m_playerRadius);
        });
    }
}

void ResultCameraState::Init(AbstractCustomLevelInfo& level) {
    BaseCameraState::Init(level);
    m_gameStateSubscription.Dispose();
    m_gameStateSubscription = level.IsGameState().Subscribe([this](const GameState& state) {
        if (state == GameState::win) {
            OnCameraLive();
        } else if (state == GameState::loss) {
            Leave(m_targetGroup.Get(), PlayerTransform());
        }
    });
    engine::TargetGroup* group = m_targetGroup.Get();
    if (group != nullptr) {
        Aim(&group->GetTransform());
    }
    Join(group, PlayerTransform(), 1.0f, m_playerRadius);
    if (SecondTargetsAreEnemies(level)) {
        const auto& enemies = level.FollowSecondCameraTransforms();
        const float weight = 1.0f / static_cast<float>(enemies.size());
        for (const auto& enemy : enemies) {
            Join(group, enemy.Get(), weight, m_enemyRadius);
        }
    }
}

void ResultCameraState::OnDestroy() {
    m_gameStateSubscription.Dispose();
    if (m_signalBus != nullptr && m_reviewSubscription != 0) {
        m_signalBus->TryUnsubscribe(m_reviewSubscription);
    }
    m_reviewSubscription = 0;
}

void FinalTargetCameraState::Init(AbstractCustomLevelInfo& level) {
    BaseCameraState::Init(level);
    m_isActive = false;
}

void FinalTargetCameraState::LateUpdate() {
    const BaseCameraState* previous = m_prevBaseCameraState.Get();
    if (m_isActive || previous == nullptr) {
        return;
    }
    const engine::Transform& from = previous->GetTransform();
    GetTransform().SetPositionAndRotation(from.Position(), from.Rotation());
}

void FinalTargetCameraState::OnCameraLive() {
    BaseCameraState::OnCameraLive();
    if (engine::TargetGroup* group = m_targetGroup.Get()) {
        const std::vector<engine::TargetGroup::Target> members = group->Targets();
        for (const engine::TargetGroup::Target& member : members) {
            Leave(group, member.target.Get());
        }
    }
    m_isActive = true;
}

} // namespace game
