/*
 * Runs the catapult finale: the catapult comes up, the player walks to it and jumps into the seat,
 * the arm throws, and the body flies along a computed path to a target or to the losing spot. Each
 * stage ends in an event, and the caller starts the next one, in the order Show, SetPlayer,
 * ThrowPerson. The show and throw stages wait for animator events through one-shot listeners whose
 * id is 0 while none is registered. The target and power band given to ThrowPerson are stored
 * until the arm has released the player.
 */
#include "game/combat/final/CatapultController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Scalar.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineWait.h"
#include "engine/scene/FieldRegistration.h"
#include "game/characters/PersonMovement.h"
#include "game/characters/Player.h"
#include "game/characters/body/PersonMesh.h"
#include "game/characters/ik/IKController.h"
#include "game/combat/final/CatapultAnimator.h"
#include "game/combat/final/FinalTargetPart.h"

namespace game {
namespace {

const auto kType =
    engine::TypeRegistration<CatapultController>("CatapultController").Base<engine::Behaviour>();
const auto kFields = engine::FieldRegistration<CatapultController>("CatapultController")
                         .Field("m_catapultAnimator", &CatapultController::m_catapultAnimator)
                         .Field("m_startJumpPoint", &CatapultController::m_startJumpPoint)
                         .Field("m_personAnchorTransform", &CatapultController::m_personAnchorTransform)
                         .Field("m_repositionDuration", &CatapultController::m_repositionDuration)
                         .Field("m_repositionEaseCurve", &CatapultController::m_repositionEaseCurve)
                         .Field("m_jumpForce", &CatapultController::m_jumpForce)
                         .Field("m_jumpDuration", &CatapultController::m_jumpDuration)
                         .Field("m_thrownSpeedCurve", &CatapultController::m_thrownSpeedCurve)
                         .Field("m_loseAnchorTransform", &CatapultController::m_loseAnchorTransform);

/// The root rigid body of the player's body, through its IK controller.
engine::Rigidbody* RootBody(const Player* player) {
    PersonMesh* mesh = player != nullptr ? player->PersonMesh() : nullptr;
    IKController* controller = mesh != nullptr ? mesh->Controller() : nullptr;
    return controller != nullptr ? controller->RootRigidbody() : nullptr;
}

} // namespace

// Samples the straight line in steps of 0.05 and lifts each sample by the band's curve: i = 10
// gives t = 0.5, the midpoint raised by FlyMaxOffsetY times the curve's value at 0.5. The clamp
// keeps samples past t = 1 from overshooting the end horizontally. The last point is the exact end
// with no lift, so the flight arrives there whatever the curve's final value is.
std::vector<glm::vec3> CatapultController::FlightPoints(const glm::vec3& start, const glm::vec3& end,
                                                        const FinalTargetsConfig::ThrowPowerItem& band) {
    std::vector<glm::vec3> points;
    points.reserve(kFlightPointCount);
    for (int i = 0; i < kFlightPointCount - 1; ++i) {
        const float t = static_cast<float>(i) * 0.05f;
        glm::vec3 point = start + (end - start) * engine::Clamp01(t);
        point.y += band.FlyMaxOffsetY * band.FlyOffsetCurve.Evaluate(t);
        points.push_back(point);
    }
    points.push_back(end);
    return points;
}

void CatapultController::SetTrigger(const std::string& name) {
    if (CatapultAnimator* animator = m_catapultAnimator.Get()) {
        animator->SetTrigger(name, {});
    }
}

void CatapultController::Init() {
    SetTrigger("reset");
}

void CatapultController::Reinit() {
    SetTrigger("reset");
    SetTrigger("show");
}

// Stopping the earlier routine keeps two quick calls from leaving two waits that would both fire
// the trigger.
void CatapultController::Show() {
    m_showRoutine.Stop();
    m_showRoutine = StartRoutine(ShowWhenReady());
}

engine::Routine CatapultController::ShowWhenReady() {
    // Polls once a frame, because a trigger is of use only when the animator has its state
    // machine; a missing animator is waited for in the same way.
    while (m_catapultAnimator.Get() == nullptr || !m_catapultAnimator->IsInitialized()) {
        co_await engine::NextFrame();
    }
    CatapultAnimator* animator = m_catapultAnimator.Get();
    // The listener is added before the trigger so the clip's end cannot be missed, and the 0 test
    // keeps a repeated Show from raising the event twice.
    if (m_showListener == 0) {
        m_showListener = animator->EventShowFinished.Add([this] { OnShowFinished(); });
    }
    SetTrigger("show");
}

void CatapultController::OnShowFinished() {
    if (CatapultAnimator* animator = m_catapultAnimator.Get()) {
        animator->EventShowFinished.Remove(m_showListener);
    }
    // Cleared before the event goes out, so a handler that calls Show again can register a new
    // listener.
    m_showListener = 0;
    EventCatapultShowFinished.Invoke();
}

// Null just forgets the current player. Without animation the player is placed on the seat at once
// and EventPlayerSitFinished is not raised, so callers must not wait for it in that case.
void CatapultController::SetPlayer(Player* player, bool withAnimation) {
    m_player = engine::Handle<Player>(player);
    if (player == nullptr) {
        return;
    }
    player->ShowInvulnerabilityMesh();
    if (withAnimation) {
        StartPlayerMoveSequence();
    } else if (engine::Transform* seat = m_personAnchorTransform.Get()) {
        player->GetTransform().SetPosition(seat->Position());
    }
}

void CatapultController::StartPlayerMoveSequence() {
    // An unfinished earlier move would keep writing the same position, so it is stopped first.
    m_sequence.Kill();
    Player* player = m_player.Get();
    engine::Transform* jumpPoint = m_startJumpPoint.Get();
    engine::Transform* seat = m_personAnchorTransform.Get();
    if (player == nullptr || jumpPoint == nullptr || seat == nullptr) {
        return;
    }
    player->StartMoveAnimation();
    engine::Transform* body = &player->GetTransform();
    const engine::Handle<Player> seated(player);
    const engine::AnimationCurve ease = m_repositionEaseCurve;
    m_sequence = engine::Sequence::Create();
    // Walk, sit animation and jump follow one another in the sequence. Both destinations are read
    // here, while the sequence is being built, so moving the jump point or the seat afterwards
    // does not redirect the player.
    m_sequence.Append(engine::Tween::To([body] { return body->Position(); },
                                        [body](const glm::vec3& position) { body->SetPosition(position); },
                                        jumpPoint->Position(), m_repositionDuration)
                          .SetEase([ease](float t) { return ease.Evaluate(t); }));
    m_sequence.AppendCallback([seated] {
        if (Player* target = seated.Get()) {
            target->PlaySitAnimation();
        }
    });
    m_sequence.Append(engine::Tween::Jump([body] { return body->Position(); },
                                          [body](const glm::vec3& position) { body->SetPosition(position); },
                                          seat->Position(), m_jumpForce, 1, m_jumpDuration));
    // The mesh, not the player object, becomes a child of the seat, so the visible body follows
    // the arm from here on. The event is raised even if the player is gone by then, so the
    // caller's flow does not stall.
    m_sequence.OnComplete([this, seated] {
        if (Player* target = seated.Get()) {
            if (PersonMesh* mesh = target->PersonMesh()) {
                mesh->GetTransform().SetParent(m_personAnchorTransform.Get(), true);
            }
        }
        EventPlayerSitFinished.Invoke();
    });
    m_sequence.SetTarget(Lifetime());
}

// A null target means a losing throw: the flight then goes to m_loseAnchorTransform and ends in
// EventPlayerLosed. The band is copied, so the caller's object need not outlive the call. Without
// an animator nothing is thrown and no event follows.
void CatapultController::ThrowPerson(FinalTargetPart* finalTargetPart,
                                     const FinalTargetsConfig::ThrowPowerItem& throwPowerItem) {
    m_throwFinalTargetPart = engine::Handle<FinalTargetPart>(finalTargetPart);
    m_throwPowerItem = throwPowerItem;
    CatapultAnimator* animator = m_catapultAnimator.Get();
    if (animator == nullptr) {
        return;
    }
    if (m_throwListener == 0) {
        m_throwListener = animator->EventThrowFinished.Add([this] { OnThrowFinished(); });
    }
    SetTrigger("throw");
}

void CatapultController::OnThrowFinished() {
    if (CatapultAnimator* animator = m_catapultAnimator.Get()) {
        animator->EventThrowFinished.Remove(m_throwListener);
    }
    m_throwListener = 0;
    Player* player = m_player.Get();
    PersonMesh* mesh = player != nullptr ? player->PersonMesh() : nullptr;
    if (mesh == nullptr) {
        return;
    }
    // The body becomes a ragdoll at the moment of release, and from then on its root rigid body is
    // what the flight moves. If there is no root body, the mesh's transform is moved instead.
    mesh->SwitchToRagDoll(m_throwPowerItem.FlyFX);
    engine::Rigidbody* root = RootBody(player);
    engine::Transform* rootTransform = root != nullptr ? &root->GetTransform() : &mesh->GetTransform();
    const FinalTargetPart* part = m_throwFinalTargetPart.Get();
    engine::Transform* aim = part != nullptr ? part->AnchorTransform() : m_loseAnchorTransform.Get();
    // With no aim point the path ends where it began, apart from the lift of the band's curve.
    const glm::vec3 end = aim != nullptr ? aim->Position() : rootTransform->Position();
    if (PersonMovement* movement = player->Movement()) {
        movement->Reposition(
            m_throwPowerItem.FlyDuration, m_thrownSpeedCurve, [] {},
            [self = engine::Handle<CatapultController>(this)] {
                if (CatapultController* catapult = self.Get()) {
                    catapult->OnFlightFinished();
                }
            },
            rootTransform, engine::TweenUpdate::Fixed,
            FlightPoints(rootTransform->Position(), end, m_throwPowerItem));
    }
    // Marks the release, not the landing: it is raised as soon as the flight has been requested,
    // and also when the player has no movement component.
    EventCatapultThrowFinished.Invoke();
}

// The path no longer drives the body, so it is handed back to physics and falls from the end
// point. A hit raises no event here; just the losing throw does.
void CatapultController::OnFlightFinished() {
    if (engine::Rigidbody* root = RootBody(m_player.Get())) {
        root->SetKinematic(false);
        root->SetUseGravity(true);
    }
    if (m_throwFinalTargetPart.Get() == nullptr) {
        EventPlayerLosed.Invoke();
    }
}

// Can be called more than once, for example by the owner and again from OnDestroy. Resetting the
// ids to 0 also lets Show and ThrowPerson register again afterwards.
void CatapultController::Dispose() {
    if (CatapultAnimator* animator = m_catapultAnimator.Get()) {
        animator->EventShowFinished.Remove(m_showListener);
        animator->EventThrowFinished.Remove(m_throwListener);
    }
    m_showListener = 0;
    m_throwListener = 0;
    m_showRoutine.Stop();
    m_sequence.Kill();
}

void CatapultController::OnDestroy() {
    Dispose();
}

} // namespace game
