#include "engine/physics/PhysicsWorld.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

namespace {

using namespace engine;

/// Counts reports, so delivery is part of the measured step as it is in the game.
class CountingListener : public ContactListener {
public:
    void OnCollisionEnter(const CollisionReport&) override { ++count; }
    void OnCollisionStay(const CollisionReport&) override { ++count; }
    void OnCollisionExit(const CollisionReport&) override { ++count; }
    void OnTriggerEnter(const TriggerReport&) override { ++count; }
    long count = 0;
};

/// 3,000 small balls bursting from a loose block and scattering over a floor, past 50 kinematic capsules:
/// the limbs of five fighters standing around them.
class ScatterScene {
public:
    static constexpr int kBalls = 3000;
    static constexpr int kCapsules = 50;

    ScatterScene() {
        m_world.SetContactListener(&m_listener);
        ColliderSettings floor;
        floor.shape = ColliderShape::Box({60.0f, 1.0f, 60.0f});
        floor.position = {0.0f, -0.5f, 0.0f};
        m_world.CreateCollider(floor);
        // A loose block of balls around the origin, each thrown outwards and up, as debris bursts apart.
        std::uint32_t seed = 12345;
        auto random = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
        };
        for (int i = 0; i < kBalls; ++i) {
            BodySettings body;
            body.position = {-1.75f + 0.25f * (i % 15), 0.2f + 0.25f * (i / 225),
                             -1.75f + 0.25f * ((i / 15) % 15)};
            body.mass = 0.1f;
            const glm::vec3 out(body.position.x, 0.0f, body.position.z);
            body.velocity = out * (1.0f + 2.0f * random()) + glm::vec3(0.0f, 1.0f + 3.0f * random(), 0.0f);
            AddCollider(m_world.CreateBody(body), ColliderShape::Sphere(0.08f));
        }
        for (int i = 0; i < kCapsules; ++i) {
            BodySettings body;
            body.isKinematic = true;
            body.position = CapsulePosition(i);
            m_capsules[i] = m_world.CreateBody(body);
            AddCollider(m_capsules[i], ColliderShape::Capsule(0.12f, 0.8f, 1));
        }
    }

    void Step() {
        m_time += kStep;
        for (int i = 0; i < kCapsules; ++i) {
            m_world.MovePosition(m_capsules[i], CapsulePosition(i));
        }
        m_world.Step(kStep);
    }

    long Reports() const { return m_listener.count; }

private:
    static constexpr float kStep = 0.02f;

    /// Limbs of five fighters standing around the burst, ten each, swaying as animated bones do.
    glm::vec3 CapsulePosition(int i) const {
        const float fighterAngle = 6.2831853f * static_cast<float>(i / 10) / 5.0f;
        const glm::vec3 fighter(6.0f * std::cos(fighterAngle), 0.9f, 6.0f * std::sin(fighterAngle));
        const float limbAngle = 6.2831853f * static_cast<float>(i % 10) / 10.0f;
        const float reach = 0.5f + 0.1f * std::sin(m_time * 3.0f + static_cast<float>(i));
        return fighter + glm::vec3(reach * std::cos(limbAngle), 0.0f, reach * std::sin(limbAngle));
    }

    void AddCollider(BodyId body, ColliderShape shape) {
        ColliderSettings collider;
        collider.body = body;
        collider.shape = std::move(shape);
        m_world.CreateCollider(collider);
    }

    PhysicsWorld m_world;
    CountingListener m_listener;
    BodyId m_capsules[kCapsules];
    float m_time = 0.0f;
};

/// One fixed step, averaged over the first ten simulated seconds (balls falling, piling and scattering).
void BM_ScatterStep(benchmark::State& state) {
    ScatterScene scene;
    for (auto _ : state) {
        scene.Step();
    }
    state.counters["reports_per_step"] =
        benchmark::Counter(static_cast<double>(scene.Reports()), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ScatterStep)->Iterations(500)->Unit(benchmark::kMillisecond);

} // namespace
