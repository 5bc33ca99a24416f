#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/AnimationCurve.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/tween/Sequence.h"
#include "game/combat/final/FinalTargetsConfig.h"

#include <glm/vec3.hpp>

#include <vector>

namespace engine {
class Transform;
}

namespace game {

class CatapultAnimator;
class FinalTargetPart;
class Player;

/// The catapult of the final: it comes up, seats the player (a run to the jump point and a jump onto
/// the seat), and throws the fighter's rag doll along an arc at a target part or at its lose point,
/// reporting each stage.
class CatapultController : public engine::Behaviour {
public:
    /// The points of a flight: 20 along the straight line from start to end, raised by the band's offset
    /// curve, then the end itself.
    static constexpr int kFlightPointCount = 21;

    engine::Event<> EventPlayerSitFinished;
    engine::Event<> EventCatapultShowFinished;
    engine::Event<> EventCatapultThrowFinished;
    engine::Event<> EventPlayerLosed;

    /// Animator trigger "reset".
    void Init();
    /// "reset", then "show": ready for a retried throw.
    void Reinit();
    /// Waits for the animator, then "show"; the show clip's end raises EventCatapultShowFinished.
    void Show();
    /// Keeps the player and starts its invulnerable ripple; with the animation it runs and jumps onto
    /// the seat (EventPlayerSitFinished at the end), without it stands on the seat at once.
    void SetPlayer(Player* player, bool withAnimation);
    /// "throw"; the flight starts when the throw clip ends. No part: a throw at the lose point.
    void ThrowPerson(FinalTargetPart* finalTargetPart,
                     const FinalTargetsConfig::ThrowPowerItem& throwPowerItem);
    virtual void Dispose();

    static std::vector<glm::vec3> FlightPoints(const glm::vec3& start, const glm::vec3& end,
                                               const FinalTargetsConfig::ThrowPowerItem& band);

    engine::Transform* PersonAnchor() const { return m_personAnchorTransform.Get(); }
    engine::Transform* LoseAnchor() const { return m_loseAnchorTransform.Get(); }
    Player* SeatedPlayer() const { return m_player.Get(); }

    engine::Handle<CatapultAnimator> m_catapultAnimator;
    engine::Handle<engine::Transform> m_startJumpPoint;
    engine::Handle<engine::Transform> m_personAnchorTransform;
    float m_repositionDuration = 0.5f;
    engine::AnimationCurve m_repositionEaseCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float m_jumpForce = 2.0f;
    float m_jumpDuration = 0.5f;
    engine::AnimationCurve m_thrownSpeedCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Handle<engine::Transform> m_loseAnchorTransform;

protected:
    void OnDestroy() override;

private:
    engine::Routine ShowWhenReady();
    void OnShowFinished();
    void StartPlayerMoveSequence();
    void OnThrowFinished();
    void OnFlightFinished();
    void SetTrigger(const std::string& name);
    void Unhook(engine::EventHandlerId& showId, engine::EventHandlerId& throwId);

    engine::Handle<Player> m_player;
    engine::Handle<FinalTargetPart> m_throwFinalTargetPart;
    FinalTargetsConfig::ThrowPowerItem m_throwPowerItem;
    engine::Sequence m_sequence;
    engine::RoutineHandle m_showRoutine;
    engine::EventHandlerId m_showListener = 0;
    engine::EventHandlerId m_throwListener = 0;
};

} // namespace game
