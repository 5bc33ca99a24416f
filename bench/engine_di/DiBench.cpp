#include "engine/di/DiContainer.h"
#include "engine/signals/SignalBus.h"

#include <benchmark/benchmark.h>

namespace {

struct IStorage {
    virtual ~IStorage() = default;
};
struct Storage : IStorage {};

// Goal: under 100 ns for one single binding resolved from its own container.
void ResolveSingle(benchmark::State& state) {
    auto container = engine::DiContainer::Create("Project");
    container->Bind<IStorage>().To<Storage>().AsSingle();
    for (auto _ : state) {
        benchmark::DoNotOptimize(container->Resolve<IStorage>());
    }
}
BENCHMARK(ResolveSingle);

// The same binding found through two parent containers.
void ResolveSingleThroughParents(benchmark::State& state) {
    auto project = engine::DiContainer::Create("Project");
    project->Bind<IStorage>().To<Storage>().AsSingle();
    auto instance = project->CreateSubContainer("Scene")->CreateSubContainer("Template");
    for (auto _ : state) {
        benchmark::DoNotOptimize(instance->Resolve<IStorage>());
    }
}
BENCHMARK(ResolveSingleThroughParents);

// Goal: under 1 us for a signal with an id fired to 10 subscribers.
void FireToTenSubscribers(benchmark::State& state) {
    engine::SignalBus bus;
    bus.DeclareSignal<int>().WithId("OnProjectionPromptLook");
    int sum = 0;
    for (int i = 0; i < 10; ++i) {
        bus.Subscribe<int>("OnProjectionPromptLook", [&sum](const int& value) { sum += value; });
    }
    for (auto _ : state) {
        bus.Fire("OnProjectionPromptLook", 1);
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(FireToTenSubscribers);

} // namespace
