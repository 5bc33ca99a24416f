/*
 * Plays a fixed demo as one routine that Start launches. Show initializes the persons, waits,
 * starts the runs and then polls a shared counter once a frame. Each run's completion callback
 * raises that counter, and the losers' burst and the winner's state change come only after it
 * reaches the number of runs started.
 */
#include "game/characters/PersonsShowcase.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routines/Routine.h"
#include "engine/scene/FieldRegistration.h"
#include "game/characters/PersonBase.h"
#include "game/characters/body/PersonMesh.h"
#include "game/characters/body/VoxelMeshController.h"

namespace game {
namespace {

const auto kType = engine::TypeRegistration<PersonsShowcase>("PersonsShowcase").Base<engine::Behaviour>();
const auto kFields = engine::FieldRegistration<PersonsShowcase>()
                         .Field("m_persons", &PersonsShowcase::m_persons)
                         .Field("m_endPoints", &PersonsShowcase::m_endPoints)
                         .Field("m_losers", &PersonsShowcase::m_losers)
                         .Field("m_winner", &PersonsShowcase::m_winner)
                         .Field("m_idleSeconds", &PersonsShowcase::m_idleSeconds)
                         .Field("m_burstForce", &PersonsShowcase::m_burstForce);

} // namespace

void PersonsShowcase::Start() {
    StartRoutine(Show());
}

engine::Routine PersonsShowcase::Show() {
    // The persons' movement settings load with them.
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    for (std::size_t i = 0; i < m_persons.size(); ++i) {
        if (PersonBase* person = m_persons[i].Get()) {
            // A person past the end of m_endPoints is initialized with null, and the run loop
            // below leaves it out because it stops at the shorter list.
            person->Init(i < m_endPoints.size() ? m_endPoints[i].Get() : nullptr);
        }
    }
    co_await engine::WaitForSeconds(m_idleSeconds);
    int running = 0;
    // The callbacks share ownership of the counter, so it stays valid for as long as one of them
    // exists.
    auto finished = std::make_shared<int>(0);
    for (std::size_t i = 0; i < m_persons.size() && i < m_endPoints.size(); ++i) {
        PersonBase* person = m_persons[i].Get();
        if (person == nullptr || !m_endPoints[i] || !person->IsCanMove()) {
            continue;
        }
        // Only persons that really start are counted. With no runner the wait below compares 0 < 0
        // and ends at once.
        ++running;
        person->StartMoveAnimation();
        person->StartMove({},
                          [finished, handle = m_persons[i]] {
                              // Counting comes before the handle test, so a completion that
                              // arrives after the person is gone still lets the wait end.
                              ++*finished;
                              if (handle) {
                                  handle->StopMoveAnimation();
                              }
                          },
                          {});
    }
    while (*finished < running) {
        co_await engine::NextFrame();
    }
    for (const auto& loser : m_losers) {
        PersonMesh* body = loser ? loser->PersonMesh() : nullptr;
        if (body == nullptr) {
            continue;
        }
        // One point, a unit above the loser's position, serves as the origin of both the damage
        // effect and the explosion.
        const glm::vec3 chest = loser->GetTransform().Position() + glm::vec3(0.0f, 1.0f, 0.0f);
        body->ShowDamageFX(chest);
        body->ReleaseMesh(true, false);
        for (const auto& voxels : body->VoxelMeshes()) {
            for (const auto& voxel :
                 voxels ? voxels->VoxelList() : std::vector<engine::Handle<VoxelBase>>{}) {
                if (engine::Rigidbody* rigidbody = voxel ? voxel->Body() : nullptr) {
                    rigidbody->AddExplosionForce(m_burstForce, chest, 1.5f, 0.4f,
                                                 engine::ForceMode::VelocityChange);
                }
            }
        }
    }
    if (PersonBase* winner = m_winner.Get()) {
        winner->SwitchToWinnerState(true);
    }
}

} // namespace game
