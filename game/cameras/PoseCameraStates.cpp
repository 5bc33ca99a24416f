/*
 * Drives the cameras of the poses, the strike, the result and the final target. The pose states
 * aim at one person; the strike and result states edit a target group as kills, reviews and
 * game-state changes arrive. Init may run again, so stored subscriptions are disposed before new
 * ones are made, and their handlers look the level up anew when they fire. Entering a state goes
 * through OnCameraLive, which the result state also calls itself on a win.
 */
#include "game/cameras/PoseCameraStates.h"

#include "engine/cameras/TargetGroup.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/FieldRegistration.h"
#include "game/cameras/FinalCameraStates.h"
#include "game/characters/Enemy.h"
#include "game/characters/Player.h"
#include "game/characters/body/PersonMesh.h"
#include "game/characters/ik/IKController.h"
#include "game/combat/final/FinalController.h"
#include "game/levels/FightLevelInfo.h"

namespace game {
namespace {

const auto kUser =
    engine::TypeRegistration<UserPoseCameraState>("UserPoseCameraState").Base<BaseCameraState>();
const auto kBonus =
    engine::TypeRegistration<BonusLevelPoseCameraState>("BonusLevelPoseCameraState").Base<BaseCameraState>();
const auto kCollision = engine::TypeRegistration<WeaponCollisionCameraState>("WeaponCollisionCameraState")
                            .Base<BaseCameraState>();
const auto kEnemyPose =
    engine::TypeRegistration<EnemyPoseCameraState>("EnemyPoseCameraState").Base<BaseCameraState>();
const auto kRunPose =
    engine::TypeRegistration<RunPoseCameraState>("RunPoseCameraState").Base<FramingCameraState>();
const auto kRunPoseFields =
    engine::FieldRegistration<RunPoseCameraState>("RunPoseCameraState")
        .Field("m_weaponCollisionCamera", &RunPoseCameraState::m_weaponCollisionCamera)
        .Field("m_cameraFocusIndex", &RunPoseCameraState::m_cameraFocusIndex);
const auto kResult = engine::TypeRegistration<ResultCameraState>("ResultCameraState").Base<BaseCameraState>();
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
    // A list whose single entry is the player's end point does not count as enemies. Two or more
    // entries on a fight level do, and an empty list never does, which lets the caller divide by
    // the list's size.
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

void EnemyPoseCameraState::Init(AbstractCustomLevelInfo& level) {
    BaseCameraState::Init(level);
    m_subscribersContainer.Dispose();
    // On a level that is not a fight level the cast gives null, and the state then stays without a
    // subscription or an aim of its own.
    m_fightLevelInfo = dynamic_cast<FightLevelInfo*>(&level);
    FightLevelInfo* fight = m_fightLevelInfo.Get();
    if (fight == nullptr || fight->Enemies().empty()) {
        return;
    }
    m_subscribersContainer = fight->SelectViewEnemyIndex().Subscribe([this](const int& index) {
        FightLevelInfo* current = m_fightLevelInfo.Get();
        // The index is tested for being negative before the cast to an unsigned type, where -1
        // would turn into a huge value. With 3 enemies, 0 to 2 pass and 3 is dropped, leaving the
        // aim as it was.
        if (current == nullptr || index < 0 || static_cast<std::size_t>(index) >= current->Enemies().size()) {
            return;
        }
        Enemy* enemy = current->Enemies()[static_cast<std::size_t>(index)].Get();
        Aim(enemy != nullptr ? &enemy->GetTransform() : nullptr);
    });
}

void EnemyPoseCameraState::OnDisable() {
    // Disabling ends the enemy selection feed, and enabling alone does not bring it back: the
    // subscription is made in Init.
    m_subscribersContainer.Dispose();
    BaseCameraState::OnDisable();
}

void RunPoseCameraState::SubscribeSignals() {
    ListenToKills([this](PersonBase& person) {
        AbstractCustomLevelInfo* level = GetAbstractCustomLevelInfo();
        // Value is read only after HasValue, since the state may not have been set yet. A kill
        // reported once the level is lost leaves the group and the focus alone, because OnLoss
        // handles the player's exit.
        if (level != nullptr && level->IsGameState().HasValue() &&
            level->IsGameState().Value() == GameState::loss) {
            return;
        }
        Leave(TargetGroup(), &person.GetTransform());
        // The index goes up before the join. Starting at 0 with 3 second targets, the first kill
        // brings in index 1 and the second index 2; the third asks for 3, which JoinSecondTarget
        // ignores.
        ++m_cameraFocusIndex;
        JoinSecondTarget(static_cast<std::size_t>(m_cameraFocusIndex));
    });
    ListenToReview([this] { Join(TargetGroup(), PlayerTransform(), m_playerWeight, m_playerRadius); });
}

void RunPoseCameraState::Init(AbstractCustomLevelInfo& level) {
    FramingCameraState::Init(level);
    Join(TargetGroup(), PlayerTransform(), m_playerWeight, m_playerRadius);
    // A negative index from the scene data is taken as 0 here, because the cast to an unsigned
    // type would put it past the end and no target would join.
    JoinSecondTarget(static_cast<std::size_t>(m_cameraFocusIndex < 0 ? 0 : m_cameraFocusIndex));
    m_gameStateSubscription.Dispose();
    m_gameStateSubscription = level.IsGameState().Subscribe([this](const GameState& state) {
        const AbstractCustomLevelInfo* current = GetAbstractCustomLevelInfo();
        // Other level types keep the player in the group on a loss.
        if (state == GameState::loss && current != nullptr && current->IsFightLevel()) {
            OnLoss();
        }
    });
}

void RunPoseCameraState::OnLoss() {
    auto* fight = dynamic_cast<FightLevelInfo*>(GetAbstractCustomLevelInfo());
    const Player* player = fight != nullptr ? fight->GetPlayer() : nullptr;
    engine::VirtualCamera* zoom = m_weaponCollisionCamera.Get();
    // The zoom needs a fight level, no platform, a dead player and a zoom camera; if one of these
    // fails, the player leaves the group at once. The null test on fight comes first because the
    // platform is read through it.
    if (fight == nullptr || fight->PlayerPlatform() != nullptr || player == nullptr || player->IsAlive() ||
        zoom == nullptr) {
        Leave(TargetGroup(), PlayerTransform());
        return;
    }
    // The player fell on open ground: the weapon-collision camera closes in on it first.
    zoom->SetFollow(PlayerTransform());
    zoom->SetLookAt(PlayerTransform());
    // The tween's callbacks can run after the camera or this state is destroyed, so they hold
    // handles and test them, where raw pointers would dangle.
    const engine::Handle<engine::VirtualCamera> camera(zoom);
    const engine::Handle<RunPoseCameraState> self(this);
    // An earlier zoom is stopped first, so two tweens never write the same field of view.
    m_zoomTween.Kill();
    // The field of view runs from its present value to 90 with a duration of 0.5. If the camera is
    // gone, the getter answers with the end value and the setter does nothing.
    m_zoomTween = engine::Tween::To([camera] { return camera ? camera->FieldOfView() : 90.0f; },
                                    [camera](float fieldOfView) {
                                        if (camera) {
                                            camera->SetFieldOfView(fieldOfView);
                                        }
                                    },
                                    90.0f, 0.5f)
                      .OnComplete([self] {
                          // The player stays in the group until the zoom has finished; leaving
                          // earlier would shift this state's framing while the other camera is
                          // still moving.
                          if (self) {
                              Leave(self->TargetGroup(), self->PlayerTransform());
                          }
                      });
}

void RunPoseCameraState::OnDestroy() {
    m_gameStateSubscription.Dispose();
    // Killing the tween here ends its callbacks together with the state.
    m_zoomTween.Kill();
    FramingCameraState::OnDestroy();
}

void ResultCameraState::SubscribeSignals() {
    ListenToKills([this](PersonBase& person) {
        const AbstractCustomLevelInfo* level = GetAbstractCustomLevelInfo();
        // On a bonus level the dead stay framed; without a level the person is still removed.
        if (level == nullptr || !level->IsBonusLevel()) {
            Leave(m_targetGroup.Get(), &person.GetTransform());
        }
    });
    ListenToReview([this] { Join(m_targetGroup.Get(), PlayerTransform(), 1.0f, m_playerRadius); });
}

void ResultCameraState::Init(AbstractCustomLevelInfo& level) {
    BaseCameraState::Init(level);
    m_gameStateSubscription.Dispose();
    m_gameStateSubscription = level.IsGameState().Subscribe([this](const GameState& state) {
        if (state == GameState::win) {
            // This is a direct call, so the result view is set up again on a win even when its
            // camera was already live.
            OnCameraLive();
        } else if (state == GameState::loss) {
            Leave(m_targetGroup.Get(), PlayerTransform());
        }
    });
    engine::TargetGroup* group = m_targetGroup.Get();
    if (group != nullptr) {
        // The camera aims at the group's own transform, so later joins and leaves change the view
        // without a new Aim.
        Aim(&group->GetTransform());
    }
    Join(group, PlayerTransform(), 1.0f, m_playerRadius);
    if (SecondTargetsAreEnemies(level)) {
        const auto& enemies = level.FollowSecondCameraTransforms();
        // The enemies together weigh as much as the player: 4 enemies get 0.25 each against the
        // player's 1. The list is not empty here, since SecondTargetsAreEnemies has ruled that
        // out.
        const float weight = 1.0f / static_cast<float>(enemies.size());
        for (const auto& enemy : enemies) {
            Join(group, enemy.Get(), weight, m_enemyRadius);
        }
    }
}

void ResultCameraState::OnCameraLive() {
    BaseCameraState::OnCameraLive();
    AbstractCustomLevelInfo* level = GetAbstractCustomLevelInfo();
    auto* fight = dynamic_cast<FightLevelInfo*>(level);
    // A null level also makes the cast null, so this first test guards the use of level after it.
    if (fight == nullptr || !level->IsMainFightLevel()) {
        return;
    }
    const bool lost = level->IsGameState().HasValue() && level->IsGameState().Value() == GameState::loss;
    if (lost && !fight->Enemies().empty()) {
        const auto& active = fight->ActiveEnemies();
        // The share is taken from the full enemy list and not from the active one: with 4 enemies
        // of whom 2 are active, each joins with 0.25, the same weight as in Init.
        const float weight = 1.0f / static_cast<float>(fight->Enemies().size());
        for (const auto& enemy : active) {
            Join(m_targetGroup.Get(), enemy ? &enemy->GetTransform() : nullptr, weight, m_enemyRadius);
        }
        // Returning here keeps the player out of the group after a loss; in other states of a main
        // fight level the player joins below.
        return;
    }
    Join(m_targetGroup.Get(), PlayerTransform(), 1.0f, m_playerRadius);
}

void ResultCameraState::OnDestroy() {
    m_gameStateSubscription.Dispose();
    BaseCameraState::OnDestroy();
}

void FinalTargetCameraState::Init(AbstractCustomLevelInfo& level) {
    BaseCameraState::Init(level);
    // A new level puts the state back to following the previous camera until it goes live again.
    m_isActive = false;
}

void FinalTargetCameraState::LateUpdate() {
    const BaseCameraState* previous = m_prevBaseCameraState.Get();
    // Once live, the copying stops; going on would overwrite this camera's own movement in every
    // frame.
    if (m_isActive || previous == nullptr) {
        return;
    }
    const engine::Transform& from = previous->GetTransform();
    // The copy is made in LateUpdate, after the frame's Update calls, so it picks up movement made
    // there.
    GetTransform().SetPositionAndRotation(from.Position(), from.Rotation());
}

void FinalTargetCameraState::OnCameraLive() {
    BaseCameraState::OnCameraLive();
    if (engine::TargetGroup* group = m_targetGroup.Get()) {
        // The member list is copied because Leave changes the group, and removing entries from the
        // list being walked would invalidate the loop.
        const std::vector<engine::TargetGroup::Target> members = group->Targets();
        for (const engine::TargetGroup::Target& member : members) {
            Leave(group, member.target.Get());
        }
        if (FinalController* final = FinalOf(GetAbstractCustomLevelInfo())) {
            Join(group, final->TargetTransform(), m_finalTargetWeight, m_finalTargetRadius);
        }
    }
    // The flag is set even without a group or a final, so going live always ends the copying of
    // the previous pose.
    m_isActive = true;
}

} // namespace game
