/*
 * Matches the player's handles to those of a posed figure, pairing them by object name.
 * SetPersonActive(true) lists the player's handles as unmatched; while any remain, Tick tests the
 * selected one and, when it is close enough, pulls it into place. Accept pins a matched handle to
 * the wall and takes it off the list, and the last one fires OnPositionAcceptEvent. Selection
 * signals arrive only between SetWallSelected(true) and SetWallSelected(false). Init has to come
 * first, as it collects the figure's handles and sets its pose, and DeInit stops what is still
 * running.
 */
#include "game/levels/bonus/Wall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/DiContainer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Platform.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineWait.h"
#include "engine/scene/FieldRegistration.h"
#include "game/characters/Player.h"
#include "game/characters/body/PersonMesh.h"
#include "game/characters/handles/CenterDummy.h"
#include "game/characters/handles/DummyController.h"
#include "game/characters/handles/DummyPositionConfig.h"
#include "game/characters/handles/DummyPositionStorage.h"
#include "game/characters/ik/IKController.h"
#include "game/levels/BonusLevelConfig.h"
#include "game/loop/GameSignals.h"

#include <algorithm>

namespace game {
namespace {

const auto kType =
    engine::TypeRegistration<Wall>("Wall").Base<engine::Behaviour>().Interface<engine::IInjectable>();
const auto kFields = engine::FieldRegistration<Wall>("Wall")
                         .Field("m_personMesh", &Wall::m_personMesh)
                         .Field("m_storage", &Wall::m_storage)
                         .Field("m_fade", &Wall::m_fade);

/// Distance in the wall's plane: the y and z axes only.
float PlaneDistance(const glm::vec3& a, const glm::vec3& b) {
    // x is ignored because the player and the figure stand at different points along the run. With
    // dy 0.3 and dz 0.4 the distance is 0.5, whatever the gap in x.
    const float dy = a.y - b.y;
    const float dz = a.z - b.z;
    return std::sqrt(dy * dy + dz * dz);
}

std::vector<engine::Handle<DummyController>>
Live(const std::vector<engine::Handle<DummyController>>& handles) {
    std::vector<engine::Handle<DummyController>> live;
    for (const auto& handle : handles) {
        if (handle.Get() != nullptr) {
            live.push_back(handle);
        }
    }
    return live;
}

} // namespace

void Wall::InjectDependencies(engine::DiContainer& container) {
    m_bonusLevelConfig = container.TryResolve<BonusLevelConfig>();
    m_signalBus = container.TryResolve<engine::SignalBus>();
    m_platform = container.TryResolve<engine::Platform>();
    // Kept as a handle, not as the shared pointer, so the wall doesn't hold on to the player.
    if (std::shared_ptr<Player> player = container.TryResolve<Player>()) {
        m_player = engine::Handle<Player>(player.get());
    }
}

IKController* Wall::FigureController() const {
    const PersonMesh* figure = m_personMesh.Get();
    return figure != nullptr ? figure->Controller() : nullptr;
}

IKController* Wall::PlayerController() const {
    const Player* player = m_player.Get();
    const PersonMesh* body = player != nullptr ? player->PersonMesh() : nullptr;
    return body != nullptr ? body->Controller() : nullptr;
}

void Wall::Init(int index, engine::ParticleSystem* correctParticle) {
    m_correctParticle = engine::Handle<engine::ParticleSystem>(correctParticle);
    IKController* figure = FigureController();
    m_dummyControllers =
        figure != nullptr ? Live(figure->m_controllers) : std::vector<engine::Handle<DummyController>>{};
    if (figure != nullptr) {
        figure->InitDummies();
    }
    DummyPositionStorage* storage = m_storage.Get();
    if (storage != nullptr) {
        storage->Index = index;
    }
    // No null test is needed here, since Live has just dropped the dead handles.
    for (const auto& handle : m_dummyControllers) {
        handle->SetDummyActive(false);
    }
    m_poseRoutine.Stop();
    m_poseRoutine = StartRoutine(TakePose());
    if (figure != nullptr) {
        figure->SetIKWeight(1.0f);
    }
    if (PersonMesh* body = m_personMesh.Get()) {
        // A listener for one use: the figure stays active until its voxels are ready and is then
        // hidden behind the fade. If it weren't removed, a later voxel build could hide the figure
        // again in the middle of posing.
        m_voxelsListener = body->EventVoxelsInited.Add([this](PersonMesh*, VoxelMeshController*) {
            if (PersonMesh* figureBody = m_personMesh.Get()) {
                figureBody->EventVoxelsInited.Remove(m_voxelsListener);
                figureBody->GetGameObject().SetActive(false);
            }
            m_voxelsListener = 0;
            if (engine::GameObject* fade = m_fade.Get()) {
                fade->SetActive(true);
            }
        });
    }
}

engine::Routine Wall::TakePose() {
    // The figure's stored pose is an asset its storage loads when it wakes; it may still be on its way.
    while (m_storage.Get() != nullptr && m_storage->DummyPositionConfig() == nullptr) {
        co_await engine::NextFrame();
    }
    // Fetched again after the wait, because the loop also ends when the storage is destroyed; then
    // there is no pose to take.
    const DummyPositionStorage* storage = m_storage.Get();
    const DummyPositionConfig* pose = storage != nullptr ? storage->DummyPositionConfig().get() : nullptr;
    if (pose == nullptr) {
        co_return;
    }
    for (const auto& handle : m_dummyControllers) {
        if (DummyController* dummy = handle.Get()) {
            if (const auto* item = pose->GetDummyControllerPosition(dummy->GetGameObject().Name())) {
                dummy->GetTransform().SetLocalPosition(item->Position);
            }
        }
    }
}

void Wall::DeInit() {
    m_poseRoutine.Stop();
    // The subscription captures a bare this, so it must be gone before the wall is.
    SetWallSelected(false);
    m_moveTween.Kill();
    if (IKController* figure = FigureController()) {
        figure->DeInit();
    }
    if (PersonMesh* body = m_personMesh.Get(); body != nullptr && m_voxelsListener != 0) {
        body->EventVoxelsInited.Remove(m_voxelsListener);
    }
    m_voxelsListener = 0;
}

void Wall::SetWallSelected(bool selected) {
    if (m_signalBus == nullptr) {
        return;
    }
    // An id of 0 means not subscribed, which makes repeated calls harmless: a second true adds no
    // second subscription, and a second false removes nothing.
    if (selected && m_selectSubscription == 0) {
        m_selectSubscription = m_signalBus->Subscribe<DummySignalData>(
            [this](const DummySignalData& data) { OnDummySelectChange(data); });
    } else if (!selected && m_selectSubscription != 0) {
        m_signalBus->TryUnsubscribe(m_selectSubscription);
        m_selectSubscription = 0;
    }
}

void Wall::OnDummySelectChange(const DummySignalData& data) {
    if (data.isSelect) {
        Select(data.dummyController);
    } else {
        Select(nullptr);
    }
}

// Returns null when the figure has no handle of that name. Such a player handle can't be matched
// and stays on the unmatched list, so both bodies need the same handle names for the wall to be
// passed.
DummyController* Wall::FigureDummy(const DummyController& playerDummy) const {
    const std::string& name = playerDummy.GetGameObject().Name();
    for (const auto& handle : m_dummyControllers) {
        if (DummyController* dummy = handle.Get();
            dummy != nullptr && dummy->GetGameObject().Name() == name) {
            return dummy;
        }
    }
    return nullptr;
}

void Wall::Select(DummyController* playerDummy) {
    m_selectedDummy = engine::Handle<DummyController>(playerDummy);
    m_selectedProjectionDummy =
        engine::Handle<DummyController>(playerDummy != nullptr ? FigureDummy(*playerDummy) : nullptr);
}

void Wall::SetPersonActive(bool active) {
    if (PersonMesh* figure = m_personMesh.Get()) {
        figure->GetGameObject().SetActive(active);
    }
    if (engine::GameObject* fade = m_fade.Get()) {
        fade->SetActive(active);
    }
    // Refilled each time the figure is shown, from the player's handles and not the figure's.
    // Hiding the figure leaves the list as it is.
    if (active) {
        IKController* player = PlayerController();
        m_notCorrectDummies =
            player != nullptr ? Live(player->m_controllers) : std::vector<engine::Handle<DummyController>>{};
    }
}

void Wall::Tick(bool isIK) {
    if (isIK && !m_notCorrectDummies.empty()) {
        CheckSelectedDummy(true);
    }
}

void Wall::CheckSelectedDummy(bool isMove) {
    DummyController* dummy = m_selectedDummy.Get();
    DummyController* figure = m_selectedProjectionDummy.Get();
    // Tick comes here each frame, so the test for an active tween keeps a pull under way from
    // being restarted.
    if (dummy == nullptr || figure == nullptr || m_moveTween.IsActive()) {
        return;
    }
    // A centre handle is measured from where it is now, the others from their OriginDummyPosition.
    const bool isCentre = dynamic_cast<CenterDummy*>(dummy) != nullptr;
    const glm::vec3 reference = isCentre ? dummy->GetTransform().Position() : dummy->OriginDummyPosition();
    const glm::vec3 target = figure->GetTransform().Position();
    const float tolerance =
        m_bonusLevelConfig != nullptr ? m_bonusLevelConfig->DistanceToCorrectPose() : 1.0f;
    if (PlaneDistance(reference, target) > tolerance) {
        return;
    }
    const engine::Handle<DummyController> held(dummy);
    dummy->SetDummyActive(false);
    // CheckCorrectDummies uses this path to accept several handles in one pass; a tween for the
    // first would make the check return early for the rest.
    if (!isMove) {
        Accept(*dummy, target);
        return;
    }
    if (m_platform != nullptr) {
        m_platform->GetHaptics().Play(engine::HapticImpact::Light);
    }
    engine::Transform* transform = &dummy->GetTransform();
    // Only y and z are snapped: a handle at (4, 1.1, 0.3) with its target at (6, 1, 0) goes to (4,
    // 1, 0).
    const glm::vec3 snapped(transform->Position().x, target.y, target.z);
    const float duration = m_bonusLevelConfig != nullptr ? m_bonusLevelConfig->DummyMagnetDuration() : 0.1f;
    m_moveTween =
        engine::Tween::To([transform] { return transform->Position(); },
                          [transform](const glm::vec3& position) { transform->SetPosition(position); },
                          snapped, duration)
            .OnComplete([this, held, target] {
                DummyController* magnetised = held.Get();
                if (magnetised == nullptr) {
                    return;
                }
                if (engine::ParticleSystem* particle = m_correctParticle.Get()) {
                    particle->GetTransform().SetPosition(magnetised->GetTransform().Position());
                    particle->Play();
                }
                Accept(*magnetised, target);
                // Other handles may already be in place, so they are checked now without waiting
                // to be selected.
                CheckCorrectDummies();
            })
            .SetTarget(Lifetime());
}

void Wall::Accept(DummyController& playerDummy, const glm::vec3& point) {
    // A finishing pull calls Accept from its own completion, where the tween may still count as
    // active; killing it lets the check that follows go ahead.
    m_moveTween.Kill();
    // Handles whose object is gone are dropped too, or they would keep the list from ever becoming
    // empty.
    std::erase_if(m_notCorrectDummies,
                  [&playerDummy](const auto& handle) { return handle.Get() == &playerDummy || !handle; });
    // The point is a child of the wall and takes the target's y and z but the handle's own x, so
    // pinning doesn't shift the handle along the run.
    engine::GameObject* attach = engine::GameObject::Create(
        "Attach_point(" + playerDummy.GetGameObject().Name() + ")", &GetTransform());
    attach->GetTransform().SetPosition({playerDummy.GetTransform().Position().x, point.y, point.z});
    m_attachPoints.emplace_back(attach);
    // Let go first: a released limb handle would start its way back, which the attach then stops.
    if (playerDummy.IsSelected()) {
        playerDummy.SetIsSelected(false);
    }
    playerDummy.AttachTo(&attach->GetTransform());
    if (m_selectedDummy.Get() == &playerDummy) {
        Select(nullptr);
    }
    if (!m_notCorrectDummies.empty()) {
        return;
    }
    // All the player's handles are released before the event, because its listener sets the player
    // moving again.
    if (IKController* player = PlayerController()) {
        for (const auto& handle : player->m_controllers) {
            if (DummyController* dummy = handle.Get()) {
                dummy->DisableAttach();
            }
        }
    }
    OnPositionAcceptEvent.Invoke();
}

void Wall::CheckCorrectDummies() {
    // Works on a copy, as Accept erases from the member list during the loop.
    const std::vector<engine::Handle<DummyController>> unmatched = m_notCorrectDummies;
    for (const auto& handle : unmatched) {
        DummyController* dummy = handle.Get();
        if (dummy == nullptr || m_notCorrectDummies.empty()) {
            continue;
        }
        Select(dummy);
        CheckSelectedDummy(false);
    }
    // The loop borrows the selection to reuse CheckSelectedDummy, so it is cleared once the loop
    // is done.
    Select(nullptr);
}

// Covers a wall destroyed without a DeInit call, whose listeners would otherwise outlive it.
void Wall::OnDestroy() {
    DeInit();
}

} // namespace game
