/*
 * Drives a bonus run from LateUpdate, which moves the player along +x at m_currentSpeed, while the
 * other steps steer by changing that speed and a few flags. ApproachWall halts the run at a wall
 * and ramps the IK weight up for posing; the wall's accept event lets the player move on, and once
 * past the wall the weight ramps down and the next wall becomes current. After the last wall
 * LateUpdate starts FinishRoutine, which leads through the chest to EndLevel; OnPersonKilled is
 * the losing exit. Initialize sets up the listeners that DeInitialize takes down along with the
 * tweens and the routine.
 */
#include "game/levels/bonus/BonusLevelInfo.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/math/Rotation.h"
#include "engine/random/Random.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineWait.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/signals/SignalBus.h"
#include "framework/analytics/IAnalytics.h"
#include "framework/gamedata/GameDataModel.h"
#include "framework/profile/User.h"
#include "framework/rewards/RewardsResourcesManager.h"
#include "game/cameras/CameraStatesManager.h"
#include "game/characters/PersonConfig.h"
#include "game/characters/Player.h"
#include "game/characters/body/PersonMesh.h"
#include "game/characters/handles/DummyController.h"
#include "game/characters/handles/DummyManager.h"
#include "game/characters/handles/DummyPositionConfig.h"
#include "game/characters/ik/IKController.h"
#include "game/combat/items/PersonSkinShopItemConfig.h"
#include "game/levels/BonusLevelConfig.h"
#include "game/levels/bonus/BonusChest.h"
#include "game/levels/bonus/Wall.h"
#include "game/levels/bonus/WallsController.h"
#include "game/loop/GameConfig.h"
#include "game/loop/GameSignals.h"

#include <algorithm>

namespace game {
namespace {

const auto kType = engine::TypeRegistration<BonusLevelInfo>("BonusLevelInfo").Base<AbstractCustomLevelInfo>();
const auto kFields =
    engine::FieldRegistration<BonusLevelInfo>("BonusLevelInfo")
        .Field("m_startDummyPositionConfig", &BonusLevelInfo::m_startDummyPositionConfigReference)
        .Field("m_wallsController", &BonusLevelInfo::m_wallsController)
        .Field("m_chest", &BonusLevelInfo::m_chest)
        .Field("m_sqrDistanceFromWallToIK", &BonusLevelInfo::m_sqrDistanceFromWallToIK)
        .Field("m_sqrDistanceAfterWallToRun", &BonusLevelInfo::m_sqrDistanceAfterWallToRun)
        .Field("m_nearWallSpeed", &BonusLevelInfo::m_nearWallSpeed);

// With no running engine the step is 0, so the player stays in place.
float FrameTime() {
    engine::Engine* engine = engine::Engine::Current();
    return engine != nullptr ? engine->GetTime().DeltaTime() : 0.0f;
}

// Saves the square root, so thresholds compared with it must be squared as well: a reach of 3
// units is written as 9.
float SquaredDistance(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d);
}

} // namespace

void BonusLevelInfo::InjectDependencies(engine::DiContainer& container) {
    AbstractCustomLevelInfo::InjectDependencies(container);
    // These three are optional: their users test for null and either skip the step or take a fixed
    // fallback, such as 0.5 s for the pose ramps.
    m_resourcesManager = container.TryResolve<framework::RewardsResourcesManager>();
    m_bonusLevelConfig = container.TryResolve<BonusLevelConfig>();
    Analytics = container.TryResolve<framework::IAnalytics>();
}

void BonusLevelInfo::Awake() {
    // A config that is already set wins over the reference, and a reference without a valid key
    // starts no load.
    if (m_startDummyPositionConfig != nullptr || !m_startDummyPositionConfigReference.RuntimeKeyIsValid()) {
        return;
    }
    const engine::AssetOperationHandle load = m_startDummyPositionConfigReference.LoadAssetAsync(
        engine::TypeRegistry::Instance().Find<DummyPositionConfig>());
    // The load can finish after this level is gone, so the callback holds a handle instead of a
    // bare this. The second null test keeps a config that was set while the load was under way.
    const auto take = [self =
                           engine::Handle<BonusLevelInfo>(this)](const engine::AssetOperationHandle& done) {
        if (self && self->m_startDummyPositionConfig == nullptr) {
            self->m_startDummyPositionConfig = done.Result().As<DummyPositionConfig>();
        }
    };
    // A finished load is taken on the spot; only a valid one still in progress gets a listener.
    if (load.IsDone()) {
        take(load);
    } else if (load.IsValid()) {
        load.Completed().Add(take);
    }
}

void BonusLevelInfo::PreInitialize() {
    // Cleared before adding, so that preparing the level again doesn't list the player twice.
    m_followSecondCameraTransforms.clear();
    if (engine::Transform* player = PlayerTransform()) {
        m_followSecondCameraTransforms.emplace_back(player);
    }
    if (GetPersonConfig() != nullptr) {
        GetPersonConfig()->SetAngle(0.0f);
        GetPersonConfig()->SetUpOffset(0.0f);
    }
}

void BonusLevelInfo::Initialize(std::shared_ptr<LevelConfig> config) {
    AbstractCustomLevelInfo::Initialize(std::move(config));
    // The speed needs no reset here: LateUpdate doesn't move the player until m_isPushed is set,
    // and OnPush sets the speed through StartRun before that.
    m_isWallsPassed = false;
    m_isPushed = false;
    m_isIKPart = false;
    m_isReleasing = false;
    m_isPlayFinalAnimation = false;
    if (WallsController* walls = m_wallsController.Get()) {
        walls->Init();
        SubscribeAccept(walls->CurrentWall());
    }
    if (Player* player = GetPlayer()) {
        if (engine::Transform* spawn = m_playerSpawnPoint.Get()) {
            player->GetTransform().SetPosition(spawn->Position());
        }
        // A quarter turn about y brings +z round to +x, the axis LateUpdate moves along.
        player->GetTransform().SetRotation(engine::Euler(0.0f, 90.0f, 0.0f));
    }
    if (DummyManager* manager = GetDummyManager()) {
        manager->AddFingerEventListeners();
    }
    m_giftPanelData = std::make_shared<BonusLevelGiftPanelData>();
}

void BonusLevelInfo::DeInitialize() {
    if (DummyManager* manager = GetDummyManager()) {
        manager->RemoveFingerEventListeners();
    }
    UnsubscribeAccept();
    if (WallsController* walls = m_wallsController.Get()) {
        walls->DeInit();
    }
    // Left running, the weight ramp could still call StartRun, and the finish routine could still
    // end the level, after it has been taken down.
    m_playerTween.Kill();
    m_ikWeightTween.Kill();
    m_finishRoutine.Stop();
    m_isPushed = false;
    AbstractCustomLevelInfo::DeInitialize();
}

void BonusLevelInfo::SubscribeAccept(Wall* wall) {
    // Dropping the old listener first means at most one wall is listened to. The wall is
    // remembered in m_acceptWall because the controller may have moved on by the time the listener
    // has to be removed.
    UnsubscribeAccept();
    if (wall == nullptr) {
        return;
    }
    m_acceptWall = engine::Handle<Wall>(wall);
    m_acceptListener = wall->OnPositionAcceptEvent.Add([this] { OnPositionAccept(); });
}

void BonusLevelInfo::UnsubscribeAccept() {
    if (Wall* wall = m_acceptWall.Get()) {
        wall->OnPositionAcceptEvent.Remove(m_acceptListener);
    }
    m_acceptWall.Reset();
    m_acceptListener = 0;
}

void BonusLevelInfo::OnPush(int) {
    if (GameDataModel != nullptr && User != nullptr) {
        framework::GameData& data = GameDataModel->Data();
        const int level = User->Data().CurrentLevelIndex.Value();
        // Counts a bonus level once per level index, so a retry keeps its number: at level 12 with
        // 11 stored, BonusLevelIndex goes from 4 to 5, and another push at level 12 leaves it at
        // 5. The start event below is sent on each push all the same.
        if (data.BonusCurrentLevelIndex != level) {
            data.BonusLevelIndex += 1;
            data.BonusCurrentLevelIndex = level;
            GameDataModel->Save();
        }
        if (Analytics != nullptr) {
            framework::AnalyticsParameters parameters;
            parameters.Set("bonus_level_number", data.BonusLevelIndex);
            Analytics->CustomEvent("bonus_start_level", parameters);
        }
    }
    StartRun();
    m_isPushed = true;
}

void BonusLevelInfo::StartRun() {
    SetCameraTrigger("run_animation");
    if (Player* player = GetPlayer()) {
        player->StartMoveAnimation();
    }
    // Also brings the player back to full speed after each wall, where it was 0 for posing and
    // m_nearWallSpeed while passing through.
    m_currentSpeed = GetPersonConfig() != nullptr ? GetPersonConfig()->ForwardRawSpeed() : m_forwardRawSpeed;
}

void BonusLevelInfo::LateUpdate() {
    Player* player = GetPlayer();
    if (!m_isPushed || player == nullptr) {
        return;
    }
    engine::Transform& transform = player->GetTransform();
    // Scaled by frame time to be independent of frame rate: speed 5 over a 0.02 s frame moves the
    // player 0.1 units.
    transform.SetPosition(transform.Position() + glm::vec3(1.0f, 0.0f, 0.0f) * m_currentSpeed * FrameTime());
    const engine::Transform* end = m_playerEndPoint.Get();
    const float d2 = end != nullptr ? SquaredDistance(transform.Position(), end->Position()) : 0.0f;
    if (!m_isWallsPassed) {
        WallsController* walls = m_wallsController.Get();
        // The wall is fetched once for both calls, because ApproachWall may move the controller on
        // to the next one.
        if (Wall* wall = walls != nullptr ? walls->CurrentWall() : nullptr) {
            wall->Tick(m_isIKPart);
            ApproachWall(*wall);
        }
    } else if (m_bonusLevelConfig != nullptr && d2 <= m_bonusLevelConfig->SqrDistanceToFinalAnimation() &&
               !m_isPlayFinalAnimation) {
        if (PersonMesh* body = player->PersonMesh(); body != nullptr && body->Animator() != nullptr) {
            body->Animator()->SetTrigger("kick");
        }
        // Keeps the kick and the routine to one start per run, since the distance test stays true
        // on the following frames.
        m_isPlayFinalAnimation = true;
        m_finishRoutine = StartRoutine(FinishRoutine());
    }
    // Clearing m_isPushed makes LateUpdate return early from the next frame on. The final
    // animation distance therefore has to be reached before this one, or in the same frame, for
    // the kick to start.
    if (d2 < BonusLevelConfig::kStopSqrDistance) {
        m_isPushed = false;
    }
}

// Handles one wall in two steps told apart by m_isIKPart: halt and pose when the player comes
// near, then release once it is past. In between, it does nothing while the wall matches the
// handles.
void BonusLevelInfo::ApproachWall(Wall& wall) {
    Player* player = GetPlayer();
    const glm::vec3 at = player->GetTransform().Position();
    const glm::vec3 wallAt = wall.GetTransform().Position();
    const float w2 = SquaredDistance(wallAt, at);
    // Negative once the player is beyond the wall. For a wall at x 10 and a player at 11.5 on the
    // same line, dx is -1.5 and w2 is 2.25, which passes the default release distance of 1.
    const float dx = wallAt.x - at.x;
    if (!m_isIKPart && w2 < m_sqrDistanceFromWallToIK) {
        m_isIKPart = true;
        SetCameraTrigger("bonus_state");
        IKController* controller =
            player->PersonMesh() != nullptr ? player->PersonMesh()->Controller() : nullptr;
        if (controller != nullptr && m_startDummyPositionConfig != nullptr) {
            // Puts each handle into the starting pose, looked up by object name; a handle with no
            // entry in the config stays where it is.
            for (const auto& handle : controller->m_controllers) {
                DummyController* dummy = handle.Get();
                const auto* item = dummy != nullptr ? m_startDummyPositionConfig->GetDummyControllerPosition(
                                                          dummy->GetGameObject().Name())
                                                    : nullptr;
                if (item != nullptr) {
                    dummy->GetTransform().SetLocalPosition(item->Position);
                }
            }
        }
        // Besides showing the figure, this fills the wall's list of unmatched handles, so it must
        // come before the check made when the ramp ends.
        wall.SetPersonActive(true);
        // The player stands still from here until OnPositionAccept gives it m_nearWallSpeed.
        m_currentSpeed = 0.0f;
        player->StopMoveAnimation();
        const engine::Handle<Wall> posing(&wall);
        // When the ramp ends, handles that already match are accepted without being touched by the
        // user. The wall is held by handle because it may be destroyed during the ramp.
        TweenIKWeight(1.0f, m_bonusLevelConfig != nullptr ? m_bonusLevelConfig->DummySetPoseDuration() : 0.5f,
                      engine::Ease::Linear, [this, posing] {
                          if (Wall* current = posing.Get()) {
                              current->CheckCorrectDummies();
                          }
                          SetFollowByBone(true);
                          FireNearWall(true);
                      });
    } else if (m_isIKPart && !m_isReleasing && dx < 0.0f && w2 > m_sqrDistanceAfterWallToRun) {
        // Released once per wall: the ramp back down takes frames during which the fighter stays past it.
        m_isReleasing = true;
        SetFollowByBone(false);
        // Needed on its own for the last wall, where no SubscribeAccept follows to replace the
        // listener.
        UnsubscribeAccept();
        WallsController* walls = m_wallsController.Get();
        const bool next = walls != nullptr && walls->TryIncreaseWall();
        if (next) {
            SubscribeAccept(walls->CurrentWall());
        } else {
            // From the next frame LateUpdate stops calling ApproachWall and measures the distance
            // to the end point instead. The weight ramp below still has to finish before the run
            // resumes.
            m_isWallsPassed = true;
        }
        // m_isIKPart stays true until the weight is back at 0, so posing at the next wall can't
        // begin during the ramp. Full speed returns only at its end.
        TweenIKWeight(0.0f, m_bonusLevelConfig != nullptr ? m_bonusLevelConfig->DummyOutPoseDuration() : 0.5f,
                      engine::Ease::Flash, [this] {
                          m_isIKPart = false;
                          m_isReleasing = false;
                          StartRun();
                      });
    }
}

void BonusLevelInfo::TweenIKWeight(float to, float duration, engine::Ease ease, std::function<void()> done) {
    Player* player = GetPlayer();
    IKController* controller =
        player != nullptr && player->PersonMesh() != nullptr ? player->PersonMesh()->Controller() : nullptr;
    // Two ramps must not write the same weight, so the earlier one is stopped first.
    m_ikWeightTween.Kill();
    // With nothing to ramp, the completion still runs at once; the wall sequence depends on it to
    // clear its flags and carry on.
    if (controller == nullptr) {
        if (done) {
            done();
        }
        return;
    }
    // The body may go away during the ramp; the handle then reads as empty, and both lambdas skip
    // it.
    const engine::Handle<IKController> target(controller);
    m_ikWeightTween = engine::Tween::To([target] { return target ? target->IKWeight() : 0.0f; },
                                        [target](float weight) {
                                            if (IKController* ik = target.Get()) {
                                                ik->SetIKWeight(weight);
                                            }
                                        },
                                        to, duration)
                          .SetEase(ease)
                          .OnComplete(std::move(done))
                          .SetTarget(Lifetime());
}

void BonusLevelInfo::SetFollowByBone(bool follow) {
    Player* player = GetPlayer();
    if (player != nullptr && player->PersonMesh() != nullptr &&
        player->PersonMesh()->Controller() != nullptr) {
        player->PersonMesh()->Controller()->IsFollowByBone = follow;
    }
}

void BonusLevelInfo::FireNearWall(bool isNear) {
    if (SignalBus != nullptr) {
        SignalBus->TryFire<NearWallSignal>(GameSignals::OnNearWall, isNear);
    }
}

// Runs when the wall has no unmatched handles left. The player passes through at the slower speed,
// still posed, until ApproachWall sees it beyond the wall and releases it.
void BonusLevelInfo::OnPositionAccept() {
    m_currentSpeed = m_nearWallSpeed;
    if (Wall* wall = m_acceptWall.Get()) {
        wall->SetPersonActive(false);
    }
    FireNearWall(false);
}

// Started once the kick has been triggered. The wait before the chest reacts leaves time for that
// animation.
engine::Routine BonusLevelInfo::FinishRoutine() {
    co_await engine::WaitForSeconds(
        m_bonusLevelConfig != nullptr ? m_bonusLevelConfig->DelayToPlayChestAnimation() : 1.0f);
    if (Player* player = GetPlayer()) {
        engine::Transform* transform = &player->GetTransform();
        const float offset = m_bonusLevelConfig != nullptr ? m_bonusLevelConfig->PlayerBackOffset() : 1.0f;
        const float duration =
            m_bonusLevelConfig != nullptr ? m_bonusLevelConfig->PlayerBackDuration() : 1.0f;
        m_playerTween.Kill();
        // Slides the player back along -x from where it stands now: at x 50 with an offset of 1 it
        // ends at 49. The tween is tied to the player's lifetime, not the level's, because the
        // lambdas hold the player's transform as a raw pointer.
        m_playerTween =
            engine::Tween::To([transform] { return transform->Position(); },
                              [transform](const glm::vec3& position) { transform->SetPosition(position); },
                              transform->Position() + glm::vec3(-1.0f, 0.0f, 0.0f) * offset, duration)
                .SetTarget(player->Lifetime());
    }
    // The level ends when the chest's animation completes, or at once if there is no chest, so a
    // missing chest can't leave the run without a result.
    if (BonusChest* chest = m_chest.Get()) {
        chest->PlayKickAnimation([self = engine::Handle<BonusLevelInfo>(this)] {
            if (BonusLevelInfo* level = self.Get()) {
                level->EndLevel();
            }
        });
    } else {
        EndLevel();
    }
}

std::shared_ptr<PersonSkinShopItemConfig> BonusLevelInfo::LoadSkinConfig() const {
    if (m_resourcesManager == nullptr) {
        return nullptr;
    }
    std::vector<std::shared_ptr<PersonSkinShopItemConfig>> eligible;
    for (const auto& skin : m_resourcesManager->GetGiftConfigs<PersonSkinShopItemConfig>()) {
        if (skin == nullptr || skin->WeaponConfigs().empty()) {
            continue;
        }
        if (User != nullptr && User->GetItem(skin->Id) != nullptr) {
            continue;
        }
        if (GameDataModel != nullptr) {
            const auto& order = GameDataModel->Data().ShopItemsOrderPersonSkins;
            if (std::find(order.begin(), order.end(), skin->Id) != order.end()) {
                continue;
            }
        }
        eligible.push_back(skin);
    }
    // Returned before the draw, as an empty list would leave no valid index to pick.
    if (eligible.empty()) {
        return nullptr;
    }
    return eligible[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(eligible.size())))];
}

// The winning exit. The skin is drawn before AcceptResult, so the gift panel data is filled by the
// time the result is reported.
void BonusLevelInfo::EndLevel() {
    SetFollowByBone(false);
    if (Player* player = GetPlayer()) {
        player->SwitchToWinnerState(true);
    }
    if (m_giftPanelData != nullptr) {
        m_giftPanelData->personShopItemsConfig = LoadSkinConfig();
    }
    // Copied before the counter is cleared below: with 120 collected, a balance of 500 becomes
    // 620, and the reset to 0 keeps the same coins from being credited again.
    const int collected = GameDataModel != nullptr ? GameDataModel->CollectedCoins : 0;
    if (Analytics != nullptr && GameDataModel != nullptr) {
        framework::AnalyticsParameters parameters;
        parameters.Set("coins_earned",
                       collected +
                           (m_bonusLevelConfig != nullptr ? m_bonusLevelConfig->DefaultMoneyCount() : 0));
        parameters.Set("bonus_level_number", GameDataModel->Data().BonusLevelIndex);
        Analytics->CustomEvent("bonus_complete_level", parameters);
    }
    if (User != nullptr) {
        User->SetCoinsCount(User->CoinsCount() + collected);
        User->Save();
    }
    if (GameDataModel != nullptr) {
        GameDataModel->CollectedCoins = 0;
    }
    AcceptResult(true, m_gameConfig != nullptr ? m_gameConfig->FinishDanceDuration() : 0.0f);
}

void BonusLevelInfo::OnPersonKilled(PersonBase*) {
    // The first death decides the result and later ones change nothing. Which person died is not
    // looked at.
    if (m_hasResult) {
        return;
    }
    m_isWin = false;
    m_hasResult = true;
    // Stops both the movement and the wall's ticks, since LateUpdate does nothing without this
    // flag.
    m_isPushed = false;
    SetFollowByBone(false);
    if (GameDataModel != nullptr) {
        GameDataModel->IsFinalFailed = false;
    }
    FireNearWall(false);
    AcceptResult(false, 2.0f);
}

} // namespace game
