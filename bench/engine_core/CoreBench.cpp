/*
 * Measures the engine core at a scale of 10,000: stepping that many scripted components, and
 * reading that many world matrices after transforms have moved. Each benchmark creates its Engine
 * before the first GameObject, and the setup stays outside the timed loop. The two matrix
 * benchmarks share one template that takes the move as a callable, so they differ only in which
 * transforms change before the read.
 */
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/math/Rotation.h"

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
    // Counts components, not frames, so the reported rate is component updates per second.
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(FrameWithTenThousandComponents)->Unit(benchmark::kMillisecond);

/// 10,000 transforms: one root, 100 branches of 99 leaves each.
struct Hierarchy {
    Transform* root = nullptr;
    // Raw pointers that this struct does not own. It is declared after the Engine in
    // MeasureWorldMatrices, so it goes out of scope first.
    std::vector<Transform*> all;

    Hierarchy() {
        root = &GameObject::Create("Root")->GetTransform();
        all.push_back(root);
        // The size checks trim the tree to exactly kCount. The root and 99 full branches make 1 +
        // 99 * 100 = 9,901 transforms, the last branch makes 9,902, and it gets only 98 leaves.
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

    void ReadWorldMatrices() const {
        for (const Transform* t : all) {
            benchmark::DoNotOptimize(t->LocalToWorldMatrix());
        }
    }
};

/// Each iteration moves the hierarchy, then reads every world matrix.
template <typename Move>
void MeasureWorldMatrices(benchmark::State& state, Move move) {
    Engine engine;
    Hierarchy hierarchy;
    float step = 0.0f;
    for (auto _ : state) {
        // Grows each iteration, so the root is given a new angle instead of the one it already
        // has.
        step += 1.0f;
        move(hierarchy, step);
        hierarchy.ReadWorldMatrices();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(hierarchy.all.size()));
}

/// The root turns, so every world matrix is recomputed when read.
void WorldMatricesAfterRootMoves(benchmark::State& state) {
    MeasureWorldMatrices(state, [](Hierarchy& h, float step) {
        h.root->SetLocalEulerAngles({0.0f, step, 0.0f});
    });
}
BENCHMARK(WorldMatricesAfterRootMoves)->Unit(benchmark::kMicrosecond);

/// Every transform moves locally, then every world matrix is read.
void WorldMatricesAfterEveryTransformMoves(benchmark::State& state) {
    MeasureWorldMatrices(state, [](Hierarchy& h, float step) {
        for (Transform* t : h.all) {
            // Adds to the current position, so offsets build up: after three iterations x has
            // moved by 0.01 + 0.02 + 0.03 = 0.06.
            t->SetLocalPosition(t->LocalPosition() + glm::vec3(0.01f * step, 0.0f, 0.0f));
        }
    });
}
BENCHMARK(WorldMatricesAfterEveryTransformMoves)->Unit(benchmark::kMicrosecond);

} // namespace
