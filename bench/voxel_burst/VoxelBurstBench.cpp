#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/random/Random.h"
#include "engine/time/ManualClock.h"

namespace {

using namespace engine;

constexpr int kVoxelLayer = 8;
constexpr int kPersons = 3;
constexpr int kVoxelsPerPerson = 600;
constexpr float kVoxelSize = 0.1f;
constexpr float kStep = 0.02f;
constexpr int kSteps = 500;

/// What a voxel carries: it listens for weapon hits, as the game's voxels do.
class VoxelProbe : public Behaviour {
public:
    void OnCollisionEnter(const Collision&) override { ++hits; }
    int hits = 0;
};

/// A fight floor with three posed persons burst into voxels at once, a fourth person (the winner)
/// standing by with its kinematic hit colliders and a weapon.
class BurstScene {
public:
    /// Levers: 1 voxels ignore voxels, 2 rolling friction and quick sleep, 4 kill height, 8 fewer solver
    /// passes.
    explicit BurstScene(int levers) : m_engine(std::make_unique<ManualClock>(kStep)), m_levers(levers) {
        Random::InitState(7);
        PhysicsWorld& world = m_engine.System<PhysicsSystem>().World();
        world.IgnoreLayerCollision(kVoxelLayer, kVoxelLayer, (levers & 1) != 0);
        if ((levers & 4) != 0) {
            world.SetKillHeight(-2.0f);
        }
        if ((levers & 8) != 0) {
            world.SetSolverIterations(4);
        }
        GameObject* floor = GameObject::Create("Floor");
        floor->GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
        floor->AddComponent<BoxCollider>()->SetSize({12.0f, 1.0f, 4.0f});
        // The dead persons' hit colliders are off; the winner's stand by.
        AddHitColliders(glm::vec3(-3.0f + 2.0f * static_cast<float>(kPersons), 0.0f, 0.0f), true);
        for (int p = 0; p < kPersons; ++p) {
            Burst(glm::vec3(-3.0f + 2.0f * static_cast<float>(p), 0.0f, 0.0f));
        }
    }

    /// One frame: the winner's limbs sway, then the engine steps once (one fixed step).
    void Step() {
        m_time += kStep;
        for (std::size_t i = 0; i < m_limbs.size(); ++i) {
            Transform& limb = m_limbs[i]->GetTransform();
            glm::vec3 position = limb.LocalPosition();
            position.x = 0.3f * std::sin(m_time * 4.0f + static_cast<float>(i));
            limb.SetLocalPosition(position);
        }
        m_engine.Step();
    }

    int Asleep() const {
        return static_cast<int>(std::count_if(m_voxels.begin(), m_voxels.end(), [](const Rigidbody* body) {
            return !body->GetGameObject().ActiveInHierarchy() || body->IsSleeping();
        }));
    }

    int Falling() const {
        return static_cast<int>(std::count_if(m_voxels.begin(), m_voxels.end(), [](const Rigidbody* body) {
            return body->GetGameObject().ActiveInHierarchy() && body->Position().y < -1.0f;
        }));
    }

private:
    /// Ten kinematic capsules per person on its bones; the winner's move and it holds a kinematic blade.
    void AddHitColliders(const glm::vec3& at, bool winner) {
        GameObject* person = GameObject::Create("Person");
        person->GetTransform().SetPosition(at);
        for (int limb = 0; limb < 10; ++limb) {
            GameObject* bone = GameObject::Create("Bone", &person->GetTransform());
            bone->GetTransform().SetLocalPosition(
                {0.15f * static_cast<float>(limb % 3 - 1), 0.2f + 0.16f * static_cast<float>(limb), 0.0f});
            bone->AddComponent<Rigidbody>()->SetKinematic(true);
            auto* capsule = bone->AddComponent<CapsuleCollider>();
            capsule->SetRadius(0.08f);
            capsule->SetHeight(0.3f);
            if (winner) {
                m_limbs.push_back(bone);
            }
        }
        if (winner) {
            GameObject* blade = GameObject::Create("Blade", &m_limbs.back()->GetTransform());
            blade->AddComponent<Rigidbody>()->SetKinematic(true);
            auto* box = blade->AddComponent<BoxCollider>();
            box->SetSize({0.05f, 0.8f, 0.05f});
            box->SetTrigger(true);
        }
    }

    /// A person's 600 voxels, a block of 6 x 20 x 5 cubes, thrown outwards from a hit at its chest.
    void Burst(const glm::vec3& at) {
        const glm::vec3 hit = at + glm::vec3(0.0f, 1.2f, -0.3f);
        for (int v = 0; v < kVoxelsPerPerson; ++v) {
            const glm::vec3 offset(kVoxelSize * static_cast<float>(v % 6 - 3),
                                   0.1f + kVoxelSize * static_cast<float>(v / 30),
                                   kVoxelSize * static_cast<float>((v / 6) % 5 - 2));
            GameObject* voxel = GameObject::Create("Voxel");
            voxel->SetLayer(kVoxelLayer);
            voxel->GetTransform().SetPosition(at + offset);
            voxel->GetTransform().SetLocalScale(glm::vec3(kVoxelSize));
            voxel->AddComponent<VoxelProbe>();
            GameObject* collider = GameObject::Create("Collider", &voxel->GetTransform());
            collider->SetLayer(kVoxelLayer);
            auto* sphere = collider->AddComponent<SphereCollider>();
            sphere->SetRadius(0.4f);
            auto* body = voxel->AddComponent<Rigidbody>();
            if ((m_levers & 2) != 0) {
                sphere->SetMaterial({0.5f, 0.3f, 0.0f});
                body->SetSleepThresholds({0.5f, 1.0f, 0.5f});
            }
            // Released voxels tumble as the game's do.
            body->SetAngularVelocity(Random::OnUnitSphere() * 8.0f);
            body->AddExplosionForce(3.0f, hit, 1.5f, 0.3f, ForceMode::VelocityChange);
            m_voxels.push_back(body);
        }
    }

    Engine m_engine;
    std::vector<GameObject*> m_limbs;
    std::vector<Rigidbody*> m_voxels;
    int m_levers = 0;
    float m_time = 0.0f;
};

/// Ten seconds after three persons burst at once (1,800 voxels), stepped through the component layer.
/// Counters: the mean and the 95th percentile step in ms, voxels asleep (or taken out) at the end, and
/// voxels still falling below the floor.
void BM_VoxelBurst(benchmark::State& state) {
    for (auto _ : state) {
        BurstScene scene(static_cast<int>(state.range(0)));
        std::vector<double> steps;
        steps.reserve(kSteps);
        for (int i = 0; i < kSteps; ++i) {
            const auto begin = std::chrono::steady_clock::now();
            scene.Step();
            steps.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
        }
        std::vector<double> sorted = steps;
        std::sort(sorted.begin(), sorted.end());
        state.counters["mean_ms"] = std::accumulate(steps.begin(), steps.end(), 0.0) / kSteps;
        state.counters["p95_ms"] = sorted[static_cast<std::size_t>(kSteps * 0.95)];
        state.counters["asleep"] = scene.Asleep();
        state.counters["falling"] = scene.Falling();
    }
}
BENCHMARK(BM_VoxelBurst)
    ->Arg(0)
    ->Arg(1)
    ->Arg(3)
    ->Arg(7)
    ->Arg(15)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
