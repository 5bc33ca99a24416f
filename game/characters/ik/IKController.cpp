/*
 * Runs a body's pose handles from set-up to release. Init stores the owner and launches a routine
 * that waits for a level object, after which InitDummies prepares the handles for that level's
 * plane. In the animator's IK pass the shared weight is applied and the handles write their goals;
 * Update steps the animator itself when no pass has come since the last frame. The weight
 * m_ikWeight links these parts: it scales the goals, holds back the idle actions and falls to 0
 * once the handles are home.
 */
#include "game/characters/ik/IKController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/math/Axes.h"
#include "engine/math/Scalar.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routines/RoutineRunner.h"
#include "engine/routines/RoutineWait.h"
#include "engine/scene/FieldRegistration.h"
#include "engine/signals/SignalBus.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "framework/gamedata/GameDataModel.h"
#include "game/characters/IPlayerInfo.h"
#include "game/characters/handles/ChestRotationDummy.h"
#include "game/characters/handles/DummyController.h"
#include "game/characters/handles/HandIKDummy.h"
#include "game/characters/handles/HeadDummy.h"
#include "game/levels/AbstractCustomLevelInfo.h"
#include "game/loop/GameConfig.h"

namespace game {

namespace {
const auto kType = engine::TypeRegistration<IKController>("IKController")
                       .Base<engine::Behaviour>()
                       .Interface<engine::IInjectable>();
const auto kFields = engine::FieldRegistration<IKController>("IKController")
                         .Field("m_controllers", &IKController::m_controllers)
                         .Field("m_animator", &IKController::m_animator)
                         .Field("m_ikWeight", &IKController::m_ikWeight)
                         .Field("m_rootRigidbody", &IKController::m_rootRigidbody);

constexpr std::array<engine::AvatarIKGoal, 4> kGoals{
    engine::AvatarIKGoal::LeftFoot, engine::AvatarIKGoal::RightFoot, engine::AvatarIKGoal::LeftHand,
    engine::AvatarIKGoal::RightHand};

// Removes each entry that resolves to the controller, duplicates included. A null argument would
// match the empty handles and drop them all.
void RemoveFromList(std::vector<engine::Handle<DummyController>>& list, const DummyController* controller) {
    std::erase_if(list, [controller](const engine::Handle<DummyController>& handle) {
        return handle.Get() == controller;
    });
}
} // namespace

void IKController::InjectDependencies(engine::DiContainer& container) {
    // A service the container lacks leaves its pointer as it was, possibly null, so later code
    // tests the pointers before use.
    if (auto bus = container.TryResolve<engine::SignalBus>()) {
        m_signalBus = std::move(bus);
    }
    if (auto config = container.TryResolve<game::GameConfig>()) {
        m_gameConfig = std::move(config);
    }
    if (auto data = container.TryResolve<framework::GameDataModel>()) {
        m_gameDataModel = std::move(data);
    }
}

IPlayerInfo* IKController::PlayerInfo() const {
    return m_playerInfoObject ? m_playerInfo : nullptr;
}

bool IKController::IsIK() const {
    return engine::Approximately(m_ikWeight, 1.0f);
}

bool IKController::OwnerIsPlayer() const {
    // By registered name: the person kinds are built on top of the body.
    const engine::Object* owner = m_playerInfoObject.Get();
    const engine::TypeInfo* player = engine::TypeRegistry::Instance().Find("Player");
    // Dereferencing inside typeid gives the object's dynamic class, so a class registered as
    // derived from Player counts too. If either lookup finds nothing, the answer is false.
    const engine::TypeInfo* type =
        owner != nullptr ? engine::TypeRegistry::Instance().Find(typeid(*owner)) : nullptr;
    return player != nullptr && type != nullptr && type->IsA(*player);
}

glm::vec3 IKController::GetBonePosition(DummyController& dummyController) {
    return dummyController.Position();
}

glm::quat IKController::GetBoneRotation(DummyController& dummyController) {
    const engine::Animator* animator = m_animator.Get();
    switch (dummyController.PartType()) {
    case EPartType::limb:
    case EPartType::bodyRotation:
        if (animator != nullptr) {
            if (const engine::Transform* bone = animator->GetBoneTransform(dummyController.BonesType())) {
                return bone->Rotation();
            }
        }
        break;
    case EPartType::body:
        if (animator != nullptr) {
            return animator->BodyRotation();
        }
        break;
    default:
        break;
    }
    // Identity is the answer for a head or undefined part, a missing animator, or a bone the
    // animator does not have.
    return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

void IKController::Start() {
    m_dummyPosition.clear();
    for (const engine::Handle<DummyController>& handle : m_controllers) {
        m_dummyPosition.push_back(handle ? handle->GetTransform().LocalPosition() : glm::vec3(0.0f));
    }
}

void IKController::Init(IPlayerInfo* playerInfo) {
    m_playerInfo = playerInfo;
    // PlayerInfo trusts the raw pointer only while this handle is alive. An owner that is not an
    // engine object leaves the handle empty, and PlayerInfo then returns null.
    m_playerInfoObject = dynamic_cast<engine::Object*>(playerInfo);
    // Stopping the earlier wait keeps a second Init from running two routines that would both
    // initialise the handles.
    m_initRoutine.Stop();
    if (engine::Engine* engine = engine::Engine::Current()) {
        // Not a routine of the component: a body switched off keeps waiting for its level.
        m_initRoutine =
            engine->Routines().Start(InitRoutine(), engine::RoutineOwner{Lifetime(), nullptr, Name()});
    }
}

engine::Routine IKController::InitRoutine() {
    // The game data itself may be missing as well as its level, so both are polled once a frame.
    while (m_gameDataModel == nullptr || m_gameDataModel->AbstractCustomLevelInfo() == nullptr) {
        co_await engine::NextFrame();
    }
    InitDummies();
    while (true) {
        const engine::Animator* animator = m_animator.Get();
        // The wait lasts while the animator has no state machine or the weight is still about 1.
        // Losing the animator ends it.
        if (animator == nullptr || (animator->StateMachine() != nullptr && !IsIK())) {
            break;
        }
        co_await engine::NextFrame();
    }
    // Owner and animator are fetched again because either may have been destroyed during the
    // waits.
    IPlayerInfo* owner = PlayerInfo();
    engine::Animator* animator = m_animator.Get();
    if (owner != nullptr && animator != nullptr && owner->NeedStartPose() && m_ikWeight < 1.0f) {
        animator->SetTrigger("idle_actions");
    }
}

void IKController::InitDummies() {
    // No level, or one of another class, counts as not a fight level and selects the bonus plane.
    const auto* level = dynamic_cast<const AbstractCustomLevelInfo*>(
        m_gameDataModel ? m_gameDataModel->AbstractCustomLevelInfo() : nullptr);
    m_isFightLevel = level != nullptr && level->IsFightLevel();
    const EMovePlane plane = m_isFightLevel ? EMovePlane::Fight : EMovePlane::Bonus;
    std::vector<engine::Handle<HandIKDummy>> hands;
    std::vector<const DummyController*> leaving;
    // The loop walks a copy and only notes which handles leave, so the list does not change under
    // it.
    for (const engine::Handle<DummyController>& handle : std::vector(m_controllers)) {
        DummyController* controller = handle.Get();
        if (controller == nullptr) {
            continue;
        }
        if (!m_isFightLevel) {
            if (auto* hand = dynamic_cast<HandIKDummy*>(controller)) {
                hands.emplace_back(hand);
            }
            // The head skips Init and leaves the list, but m_headDummy keeps it within reach
            // because OnAnimatorIK still steers the look. No animator is passed here, so the point
            // is only stored until that pass.
            if (auto* head = dynamic_cast<HeadDummy*>(controller)) {
                head->SetDummyActive(false);
                head->SetLookPosition(head->GetTransform().Position() + engine::kRight, nullptr);
                m_headDummy = head;
                leaving.push_back(head);
                continue;
            }
            if (dynamic_cast<ChestRotationDummy*>(controller) != nullptr) {
                controller->SetDummyActive(false);
                leaving.push_back(controller);
                continue;
            }
        }
        controller->Init(plane);
    }
    for (const DummyController* controller : leaving) {
        RemoveFromList(m_controllers, controller);
    }
    // Weapon handles wait until the main loop is over. One that stands in the list has been
    // through Init there, whether before or after its hand, and DeInit undoes that.
    for (const engine::Handle<HandIKDummy>& hand : hands) {
        AvatarIKDummy* weapon = hand ? hand->WeaponDummy() : nullptr;
        if (weapon == nullptr) {
            continue;
        }
        weapon->DeInit();
        weapon->SetDummyActive(false);
        RemoveFromList(m_controllers, weapon);
    }
}

void IKController::OnDestroy() {
    m_initRoutine.Stop();
}

void IKController::DeInit() {
    // The routine stops first, so a level that appears later cannot initialise the handles again.
    m_initRoutine.Stop();
    for (const engine::Handle<DummyController>& handle : std::vector(m_controllers)) {
        if (DummyController* controller = handle.Get()) {
            controller->DeInit();
        }
    }
}

void IKController::SetPointsPosition() {
    for (const engine::Handle<DummyController>& handle : m_controllers) {
        DummyController* controller = handle.Get();
        // The head is left out because its look point comes from the direction between bone and
        // handle, and a handle placed on the bone would have none.
        if (controller != nullptr && controller->PartType() != EPartType::head &&
            controller->PartType() != EPartType::undefined) {
            controller->SetBonePosition();
        }
    }
}

void IKController::SetDefaultDummyPosition() {
    // Built once, on the first call, and used when no configuration was injected.
    static const game::GameConfig kDefaults;
    const float duration = (m_gameConfig ? *m_gameConfig : kDefaults).FinishIKWeightOutDuration();
    // The tweens may outlast the body or a handle's transform, so their callbacks hold handles and
    // test them instead of keeping raw pointers.
    const engine::Handle<IKController> self(this);
    for (std::size_t i = 0; i < m_controllers.size() && i < m_dummyPosition.size(); ++i) {
        DummyController* controller = m_controllers[i].Get();
        if (controller == nullptr) {
            continue;
        }
        const engine::Handle<engine::Transform> transform(&controller->GetTransform());
        engine::Tween::To([transform] { return transform ? transform->LocalPosition() : glm::vec3(0.0f); },
                          [transform](const glm::vec3& position) {
                              if (transform) {
                                  transform->SetLocalPosition(position);
                              }
                          },
                          m_dummyPosition[i], duration)
            .OnComplete([self] {
                if (self) {
                    self->m_ikWeight = 0.0f;
                }
            });
    }
}

void IKController::OnAnimatorIK(int) {
    // Set before the animator test, so Update learns of the pass even when it ends early.
    m_wasOnAnimatorIK = true;
    engine::Animator* animator = m_animator.Get();
    if (animator == nullptr) {
        return;
    }
    // All four limbs get the weight, even one whose handle writes no goal in this pass, such as a
    // bound hand that is landing.
    ApplyIKWeight(*animator);
    for (const engine::Handle<DummyController>& handle : std::vector(m_controllers)) {
        if (DummyController* controller = handle.Get()) {
            controller->ActionWithAnimator(*animator);
        }
    }
    // The loop above no longer reaches this head, so its look point is worked out again from where
    // the handle is now.
    if (!m_isFightLevel) {
        if (HeadDummy* head = m_headDummy.Get()) {
            head->SetLookPosition(head->GetTransform().Position() + engine::kRight, animator);
        }
    }
    // Read last, so a body rotation set by a handle in this pass is included.
    CachedBodyRotation = animator->BodyRotation();
}

void IKController::ApplyIKWeight(engine::Animator& animator) const {
    for (const engine::AvatarIKGoal goal : kGoals) {
        animator.SetIKPositionWeight(goal, m_ikWeight);
        animator.SetIKRotationWeight(goal, m_ikWeight);
    }
    animator.SetLookAtWeight(m_ikWeight);
}

void IKController::Update() {
    // Without a pass since the last Update, the animator is advanced by hand by one frame's time.
    if (!m_wasOnAnimatorIK) {
        if (engine::Animator* animator = m_animator.Get()) {
            if (engine::Engine* engine = engine::Engine::Current()) {
                animator->Update(engine->GetTime().DeltaTime());
            }
        }
    }
    // Cleared after the manual step: if that step runs the IK pass it sets the flag again, and a
    // flag left set would suppress the next frame's step.
    m_wasOnAnimatorIK = false;
}

} // namespace game
