#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/di/IInjectable.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/signals/SignalBus.h"
#include "engine/tween/Tween.h"

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class ParticleSystem;
class Platform;
} // namespace engine

namespace game {

class BonusLevelConfig;
class DummyController;
class DummyPositionStorage;
class IKController;
class PersonMesh;
class Player;
struct DummySignalData;

/// A wall of a bonus track with a figure cut into it: while it is the current wall, every handle the
/// player moves to within the tolerance of the figure's handle of the same name (in the wall's plane)
/// snaps onto it and is held there; when all are held, the pose is accepted.
class Wall : public engine::Behaviour, public engine::IInjectable {
public:
    /// Every handle of the player matches the figure.
    engine::Event<> OnPositionAcceptEvent;

    void InjectDependencies(engine::DiContainer& container) override;

    /// The figure takes its stored pose (the storage gets the wall's index) and is hidden behind the fade
    /// once its voxels are built.
    void Init(int index, engine::ParticleSystem* correctParticle);
    void DeInit();
    /// While selected, the player's handle choices are followed.
    void SetWallSelected(bool selected);
    /// Shows or hides the figure and the fade; showing starts a new match of all the player's handles.
    void SetPersonActive(bool active);
    /// Each frame while posing: the handle held by the finger is checked (with the magnet).
    void Tick(bool isIK);
    /// Accepts at once every unmatched handle that already lies within the tolerance.
    void CheckCorrectDummies();
    /// Checks the selected pair; with isMove the handle snaps over the magnet's duration, else at once.
    void CheckSelectedDummy(bool isMove);

    const std::vector<engine::Handle<DummyController>>& DummyControllers() const {
        return m_dummyControllers;
    }
    const std::vector<engine::Handle<DummyController>>& NotCorrectDummies() const {
        return m_notCorrectDummies;
    }
    bool IsMagnetRunning() const { return m_moveTween.IsActive(); }

    engine::Handle<PersonMesh> m_personMesh;
    engine::Handle<DummyPositionStorage> m_storage;
    engine::Handle<engine::GameObject> m_fade;

protected:
    void OnDestroy() override;

private:
    /// Puts the figure's handles where its stored pose has them, once the pose has loaded.
    engine::Routine TakePose();
    void OnDummySelectChange(const DummySignalData& data);
    void Select(DummyController* playerDummy);
    void Accept(DummyController& playerDummy, const glm::vec3& point);
    IKController* FigureController() const;
    IKController* PlayerController() const;
    DummyController* FigureDummy(const DummyController& playerDummy) const;

    std::shared_ptr<BonusLevelConfig> m_bonusLevelConfig;
    std::shared_ptr<engine::SignalBus> m_signalBus;
    std::shared_ptr<engine::Platform> m_platform;
    engine::Handle<Player> m_player;
    engine::Handle<engine::ParticleSystem> m_correctParticle;
    engine::Handle<DummyController> m_selectedDummy;
    engine::Handle<DummyController> m_selectedProjectionDummy;
    std::vector<engine::Handle<DummyController>> m_notCorrectDummies;
    std::vector<engine::Handle<DummyController>> m_dummyControllers;
    std::vector<engine::Handle<engine::GameObject>> m_attachPoints;
    engine::Tween m_moveTween;
    engine::RoutineHandle m_poseRoutine;
    engine::SignalSubscription m_selectSubscription = 0;
    engine::EventHandlerId m_voxelsListener = 0;
};

} // namespace game
