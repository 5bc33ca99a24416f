/*
 * Points the final stage's cameras at the catapult, the thrown body and the target. The states run
 * the base Init first, then hand transforms found through FinalOf or BodyRoot to Join or Aim. The
 * body may not exist yet at Init, so the flight state waits for it in a routine, and the lose
 * state looks it up when its camera goes live or the level is won.
 */
#include "game/cameras/FinalCameraStates.h"

#include "engine/cameras/TargetGroup.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineWait.h"
#include "engine/scene/FieldRegistration.h"
#include "game/characters/Player.h"
#include "game/characters/body/PersonMesh.h"
#include "game/characters/ik/IKController.h"
#include "game/combat/final/FinalController.h"
#include "game/combat/final/IFinalStageLevel.h"
#include "game/levels/AbstractCustomLevelInfo.h"

namespace game {
namespace {

const auto kAimType =
    engine::TypeRegistration<CatapultAimCameraState>("CatapultAimCameraState").Base<BaseCameraState>();
const auto kAimFields = engine::FieldRegistration<CatapultAimCameraState>("CatapultAimCameraState")
                            .Field("m_targetGroup", &CatapultAimCameraState::m_targetGroup)
                            .Field("m_catapultWeight", &CatapultAimCameraState::m_catapultWeight)
                            .Field("m_catapultRadius", &CatapultAimCameraState::m_catapultRadius)
                            .Field("m_targetWeight", &CatapultAimCameraState::m_targetWeight)
                            .Field("m_targetRadius", &CatapultAimCameraState::m_targetRadius);
const auto kFlyType = engine::TypeRegistration<FlyToFinalTargetCameraState>("FlyToFinalTargetCameraState")
                          .Base<BaseCameraState>();
const auto kFlyFields = engine::FieldRegistration<FlyToFinalTargetCameraState>("FlyToFinalTargetCameraState")
                            .Field("m_targetGroup", &FlyToFinalTargetCameraState::m_targetGroup)
                            .Field("m_playerWeight", &FlyToFinalTargetCameraState::m_playerWeight)
                            .Field("m_playerRadius", &FlyToFinalTargetCameraState::m_playerRadius)
                            .Field("m_finalTargetWeight", &FlyToFinalTargetCameraState::m_finalTargetWeight)
                            .Field("m_finalTargetRadius", &FlyToFinalTargetCameraState::m_finalTargetRadius);
const auto kLoseType =
    engine::TypeRegistration<FinalLoseCameraState>("FinalLoseCameraState").Base<BaseCameraState>();

/// The root rigid body's transform of the player's body, or null while there is none.
engine::Transform* BodyRoot(AbstractCustomLevelInfo* level) {
    // Each step passes a null on to the next, so a missing level, player, body, controller or root
    // ends as a null result and callers need just one check.
    const Player* player = level != nullptr ? level->GetPlayer() : nullptr;
    const PersonMesh* body = player != nullptr ? player->PersonMesh() : nullptr;
    const IKController* controller = body != nullptr ? body->Controller() : nullptr;
    engine::Rigidbody* root = controller != nullptr ? controller->RootRigidbody() : nullptr;
    return root != nullptr ? &root->GetTransform() : nullptr;
}

} // namespace

FinalController* FinalOf(AbstractCustomLevelInfo* level) {
    // A dynamic_cast of a null pointer gives null, so a null level and a level without a final
    // stage both end as a null final.
    auto* finalLevel = dynamic_cast<IFinalStageLevel*>(level);
    return finalLevel != nullptr ? finalLevel->GetFinalController() : nullptr;
}

void CatapultAimCameraState::Init(AbstractCustomLevelInfo& level) {
    BaseCameraState::Init(level);
    if (FinalController* final = FinalOf(&level)) {
        Join(m_targetGroup.Get(), final->CatapultTransform(), m_catapultWeight, m_catapultRadius);
        Join(m_targetGroup.Get(), final->TargetTransform(), m_targetWeight, m_targetRadius);
    }
}

void FlyToFinalTargetCameraState::Init(AbstractCustomLevelInfo& level) {
    BaseCameraState::Init(level);
    // A repeated Init stops the earlier wait first; otherwise two routines could run and both join
    // the same targets.
    m_waitRoutine.Stop();
    // On a level without a final no routine starts, so nothing polls for a body each frame.
    if (FinalOf(&level) != nullptr) {
        m_waitRoutine = StartRoutine(JoinWhenBodyExists());
    }
}

engine::Routine FlyToFinalTargetCameraState::JoinWhenBodyExists() {
    // The check repeats once per frame until the root body exists. A null level also counts as no
    // body, so the level read after the loop is not null.
    while (BodyRoot(GetAbstractCustomLevelInfo()) == nullptr) {
        co_await engine::NextFrame();
    }
    // The level and the body are fetched again after the wait instead of being kept across frames,
    // so no pointer from before a suspension is used.
    AbstractCustomLevelInfo* level = GetAbstractCustomLevelInfo();
    Join(m_targetGroup.Get(), BodyRoot(level), m_playerWeight, m_playerRadius);
    if (FinalController* final = FinalOf(level)) {
        Join(m_targetGroup.Get(), final->TargetTransform(), m_finalTargetWeight, m_finalTargetRadius);
    }
}

void FinalLoseCameraState::Init(AbstractCustomLevelInfo& level) {
    BaseCameraState::Init(level);
    // Dropping the earlier subscription keeps a repeated Init from leaving two handlers that both
    // react to the same state change.
    m_gameStateSubscription.Dispose();
    m_gameStateSubscription =
        level.IsGameState().Subscribe([this](const AbstractCustomLevelInfo::GameState& state) {
            if (state == AbstractCustomLevelInfo::GameState::win) {
                OnCameraLive();
            }
        });
}

void FinalLoseCameraState::OnCameraLive() {
    BaseCameraState::OnCameraLive();
    // The root is looked up at this moment, not stored at Init, so a body created after Init is
    // still found.
    Aim(BodyRoot(GetAbstractCustomLevelInfo()));
}

void FinalLoseCameraState::OnDestroy() {
    // The handler captures this, so the subscription has to end before the state is gone.
    m_gameStateSubscription.Dispose();
    BaseCameraState::OnDestroy();
}

} // namespace game
