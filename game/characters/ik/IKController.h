#pragma once

#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/di/IInjectable.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "game/characters/ik/IIKController.h"

namespace engine {
class Rigidbody;
class SignalBus;
} // namespace engine

namespace framework {
class GameDataModel;
}

namespace game {

class GameConfig;
class HeadDummy;

/// Sits on a person's body next to its humanoid animator. In the animator's IK pass it weights the four
/// limb goals and the look-at by the body's IK weight and lets every pose handle write its goal.
class IKController : public engine::Behaviour,
                     public engine::IAnimatorIkListener,
                     public engine::IInjectable,
                     public IIKController {
public:
    /// Resolves the signal bus, the game configuration and the game data (which level object is shown).
    void InjectDependencies(engine::DiContainer& container) override;

    IPlayerInfo* PlayerInfo() const override;
    const std::vector<engine::Handle<DummyController>>& DummyControllers() const override {
        return m_controllers;
    }
    engine::Animator* Animator() const override { return m_animator.Get(); }
    bool IsIK() const override;
    glm::vec3 GetBonePosition(DummyController& dummyController) override;
    glm::quat GetBoneRotation(DummyController& dummyController) override;

    /// Takes the owner, waits for a level object, initialises the handles, then (once the animator is
    /// ready and the weight below 1) starts the idle actions of an owner that asks for them.
    void Init(IPlayerInfo* playerInfo);
    /// Initialises every handle in the plane of the shown level; outside fight levels the head and chest
    /// handles and the hands' weapon handles are switched off and leave the list.
    void InitDummies();
    void DeInit();
    /// Every limb and chest handle onto its bone, every centre handle onto the body's centre.
    void SetPointsPosition();
    /// Moves every handle home (its local position at start) over the game's finish duration; each
    /// move's end drops the IK weight to 0.
    void SetDefaultDummyPosition();

    /// The animator's IK pass.
    void OnAnimatorIK(int layerIndex) override;

    /// True when the owner is the player (the handles then hear the posing signals).
    bool OwnerIsPlayer() const;
    bool IsFightLevel() const { return m_isFightLevel; }
    engine::Rigidbody* RootRigidbody() const { return m_rootRigidbody.Get(); }
    float IKWeight() const { return m_ikWeight; }
    void SetIKWeight(float weight) { m_ikWeight = weight; }

    /// The body's handles, set on the template.
    std::vector<engine::Handle<DummyController>> m_controllers;
    engine::Handle<engine::Animator> m_animator;
    /// Weight of all limb goals and the look-at, 0..1.
    float m_ikWeight = 1.0f;
    /// The body's root, which the rag-doll and catapult states move.
    engine::Handle<engine::Rigidbody> m_rootRigidbody;

    /// The centre handle is held.
    bool CenterSelected = false;
    /// Limb handles in translate mode follow their bones.
    bool IsFollowByBone = false;
    /// The animator's body rotation at the last IK pass.
    glm::quat CachedBodyRotation{1.0f, 0.0f, 0.0f, 0.0f};

protected:
    void Start() override;
    void Update() override;
    /// The wait for a level outlives switching off, not the body.
    void OnDestroy() override;

private:
    engine::Routine InitRoutine();
    /// The weights of the four limb goals and the look-at.
    void ApplyIKWeight(engine::Animator& animator) const;

    std::shared_ptr<engine::SignalBus> m_signalBus;
    std::shared_ptr<game::GameConfig> m_gameConfig;
    std::shared_ptr<framework::GameDataModel> m_gameDataModel;
    IPlayerInfo* m_playerInfo = nullptr;
    /// Keeps m_playerInfo from being read once its component is gone.
    engine::Handle<engine::Object> m_playerInfoObject;
    std::vector<glm::vec3> m_dummyPosition;
    bool m_wasOnAnimatorIK = false;
    engine::Handle<HeadDummy> m_headDummy;
    bool m_isFightLevel = false;
    engine::RoutineHandle m_initRoutine;
};

} // namespace game
