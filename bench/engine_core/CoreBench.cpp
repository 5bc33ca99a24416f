#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/EulerAngles.h"
#include "engine/log/Log.h"

using namespace engine;

namespace {

constexpr int kCount = 10000;

/// The smallest useful script: reads and writes one field per frame.
class Spinner : public Behaviour {
public:
    float angle = 0.0f;

protected:
    void Update() override { angle += 1.0f; }
    void FixedUpdate() override { angle -= 0.5f; }
};

void FrameWithTenThousandComponents(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    Engine engine;
    for (int i = 0; i < kCount; ++i) {
        GameObject::Create("Spinner")->AddComponent<Spinner>();
    }
    engine.Step(); // runs every Start once
    for (auto _ : state) {
        engine.Step();
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(FrameWithTenThousandComponents)->Unit(benchmark::kMillisecond);

/// 10,000 transforms: one root, 100 branches of 99 leaves each.
struct Hierarchy {
    Transform* root = nullptr;
    std::vector<Transform*> all;

    Hierarchy() {
        root = &GameObject::Create("Root")->GetTransform();
        all.push_back(root);
        for (int b = 0; b < 100 && static_cast<int>(all.size()) < kCount; ++b) {
            Transform* branch = &GameObject::Create("Branch", root)->GetTransform();
            branch->SetLocalPosition({static_cast<float>(b), 0.0f, 1.0f});
            all.push_back(branch);
            for (int l = 0; l < 99 && static_cast<int>(all.size()) < kCount; ++l) {
                Transform* leaf = &GameObject::Create("Leaf", branch)->GetTransform();
                leaf->SetLocalPosition({0.0f, static_cast<float>(l), 0.5f});
                leaf->SetLocalEulerAngles({0.0f, static_cast<float>(l), 0.0f});
                all.push_back(leaf);
            }
        }
    }
};

/// The root turns, so every world matrix is recomputed when read.
void WorldMatricesAfterRootMoves(benchmark::State& state) {
    Engine engine;
    Hierarchy hierarchy;
    float angle = 0.0f;
    for (auto _ : state) {
        angle += 1.0f;
        hierarchy.root->SetLocalEulerAngles({0.0f, angle, 0.0f});
        for (Transform* t : hierarchy.all) {
            benchmark::DoNotOptimize(t->LocalToWorldMatrix());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(hierarchy.all.size()));
}
BENCHMARK(WorldMatricesAfterRootMoves)->Unit(benchmark::kMicrosecond);

/// Every transform moves locally, then every world matrix is read.
void WorldMatricesAfterEveryTransformMoves(benchmark::State& state) {
    Engine engine;
    Hierarchy hierarchy;
    float offset = 0.0f;
    for (auto _ : state) {
        offset += 0.01f;
        for (Transform* t : hierarchy.all) {
            t->SetLocalPosition(t->LocalPosition() + glm::vec3(offset, 0.0f, 0.0f));
        }
        for (Transform* t : hierarchy.all) {
            benchmark::DoNotOptimize(t->LocalToWorldMatrix());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(hierarchy.all.size()));
}
BENCHMARK(WorldMatricesAfterEveryTransformMoves)->Unit(benchmark::kMicrosecond);

} // namespace
